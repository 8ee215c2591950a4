#pragma once

#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 for the length of a test. Each request gets the raw reply listed for its path; a path
// not listed is never answered, and its connection is held open until the server stops.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string, std::less<>> replies);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(std::string_view path) const;

  // A whole reply with a declared length, or, without one, ended by closing the connection.
  static std::string reply(int status, std::string_view body, bool isLengthDeclared = true);

 private:
  void serve();

  std::map<std::string, std::string, std::less<>> replies_;
  int listener_ = -1;
  int port_ = 0;
  int stopPipe_[2] = {-1, -1};
  std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on: bound for a moment to learn a free number, then let go.
int closedLoopbackPort();

}  // namespace testing_support
