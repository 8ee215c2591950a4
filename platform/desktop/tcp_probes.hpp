#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// TCP probes, each on a thread of its own: a name look-up, then a connection that is closed at once. A probe counts
// as failed when its deadline passes, even while its look-up, which cannot be interrupted, is still under way.
class TcpProbes {
 public:
  TcpProbes() = default;
  ~TcpProbes();  // Joins every probe. One still in its look-up holds this up until the resolver gives up.
  TcpProbes(const TcpProbes&) = delete;
  TcpProbes& operator=(const TcpProbes&) = delete;

  void start(std::uint64_t id, const std::string& host, int port, double timeoutSeconds);

  // Each probe once: those that have connected or failed, and those past their deadline, as failed.
  std::vector<std::pair<std::uint64_t, bool>> takeFinished();

 private:
  enum Outcome { kPending, kReached, kFailed };
  struct Probe {
    std::uint64_t id = 0;
    std::chrono::steady_clock::time_point deadline;
    std::atomic<Outcome> outcome{kPending};  // Written by the probe's thread, read by the app's.
    bool isAnswered = false;
    std::thread thread;
  };

  std::vector<std::unique_ptr<Probe>> probes_;  // In the order they started.
};

}  // namespace platform
