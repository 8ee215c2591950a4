#pragma once

#include <functional>
#include <string>

namespace platform {

struct HttpResponse {
  bool ok = false;  // A whole answer arrived: any status, within the time and the size limit.
  int status = 0;
  std::string body;
};

// Answers come back on the app's thread, from `poll`, never during the call that asked.
class Network {
 public:
  virtual ~Network() = default;

  // Certificates are checked; an answer larger than `maxBytes` or slower than `timeoutSeconds` fails.
  virtual void get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
                   std::function<void(const HttpResponse&)> onDone) = 0;

  // Opens a TCP connection and closes it; the time-out covers the name look-up too.
  virtual void probe(const std::string& host, int port, double timeoutSeconds, std::function<void(bool)> onDone) = 0;

  virtual void poll() = 0;
};

}  // namespace platform
