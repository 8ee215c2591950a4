#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/desktop/http_worker.hpp"
#include "platform/desktop/tcp_probes.hpp"
#include "platform/network.hpp"

namespace platform {

// The desktop's network: HTTP through one worker, probes on threads of their own. The callbacks stay here, on the
// app's thread, and run only from `poll`.
class DesktopNetwork final : public Network {
 public:
  void get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
           std::function<void(const HttpResponse&)> onDone) override;
  void probe(const std::string& host, int port, double timeoutSeconds, std::function<void(bool)> onDone) override;
  void poll() override;

 private:
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::function<void(const HttpResponse&)>> pages_;
  std::map<std::uint64_t, std::function<void(bool)>> probes_;
  // Last, so that their threads are joined before the callbacks go.
  HttpWorker http_;
  TcpProbes tcp_;
};

}  // namespace platform
