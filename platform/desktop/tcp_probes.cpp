/*
 * Checks whether hosts accept TCP connections without blocking the caller. `start` gives each
 * probe a deadline and a thread, which resolves the name, tries the addresses in turn and stores
 * an atomic outcome. `takeFinished` polls those outcomes, reports each probe once, and joins
 * threads that are done.
 */
#include "platform/desktop/tcp_probes.hpp"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/desktop/descriptor.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

int millisUntil(Clock::time_point deadline) {
  // Rounded up, so that 0.3 ms left waits 1 ms and 0 means the deadline has passed. The lower
  // bound also keeps `poll` from getting a negative wait, which would be endless.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1 << 30));
}

bool connectsBefore(const addrinfo& address, Clock::time_point deadline) {
  const Descriptor socket(
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
  if (!socket.isOpen()) return false;
  if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS) return false;
  for (;;) {
    const int waitMs = millisUntil(deadline);
    if (waitMs == 0) return false;
    pollfd watched{.fd = socket.get(), .events = POLLOUT};
    const int ready = ::poll(&watched, 1, waitMs);
    if (ready < 0 && errno != EINTR) return false;
    // A timeout or a signal goes round again, with the wait worked out afresh.
    if (ready <= 0) continue;
    int error = 0;
    socklen_t length = sizeof error;
    // A refused connection also makes the socket writable; only SO_ERROR tells it from success.
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
}

bool reaches(const std::string& host, int port, Clock::time_point deadline) {
  addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  // All addresses share the one deadline.
  for (const addrinfo* address = found; address && Clock::now() < deadline; address = address->ai_next) {
    if (connectsBefore(*address, deadline)) return true;
  }
  return false;
}

Clock::time_point deadlineAfter(double seconds) {
  // A day at most keeps the conversion to clock ticks from overflowing; NaN and infinity become a
  // deadline of now.
  const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 86400.0) : 0.0;
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
}

}  // namespace

TcpProbes::~TcpProbes() {
  for (const auto& probe : probes_) {
    if (probe->thread.joinable()) probe->thread.join();
  }
}

void TcpProbes::start(std::uint64_t id, const std::string& host, int port, double timeoutSeconds) {
  auto& probe = *probes_.emplace_back(std::make_unique<Probe>());
  probe.id = id;
  probe.deadline = deadlineAfter(timeoutSeconds);
  if (host.empty() || port < 1 || port > 65535) {
    probe.outcome = kFailed;
    return;
  }
  // The reference stays good as `probes_` grows, since each probe has its own heap allocation;
  // host and port are copied.
  probe.thread =
      std::thread([&probe, host, port] { probe.outcome = reaches(host, port, probe.deadline) ? kReached : kFailed; });
}

std::vector<std::pair<std::uint64_t, bool>> TcpProbes::takeFinished() {
  std::vector<std::pair<std::uint64_t, bool>> answers;
  const auto now = Clock::now();
  for (const auto& probe : probes_) {
    const Outcome outcome = probe->outcome;
    if (probe->isAnswered || (outcome == kPending && now < probe->deadline)) continue;
    probe->isAnswered = true;
    answers.emplace_back(probe->id, outcome == kReached);
  }
  std::erase_if(probes_, [](const std::unique_ptr<Probe>& probe) {
    // A timed-out probe stays here, already answered, until its thread stores an outcome, so this
    // join does not wait for a look-up.
    if (!probe->isAnswered || probe->outcome == kPending) return false;
    if (probe->thread.joinable()) probe->thread.join();
    return true;
  });
  return answers;
}

}  // namespace platform
