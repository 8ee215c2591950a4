/*
 * Gives each request a number, keeps its callback under that number, and hands the work to the
 * HTTP worker or the TCP probes. `poll` collects the finished answers and runs the matching
 * callbacks.
 */
#include "platform/desktop/network.hpp"

namespace platform {

void DesktopNetwork::get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
                         std::function<void(const HttpResponse&)> onDone) {
  // One counter serves both maps, so a number is not shared between a page and a probe.
  const std::uint64_t id = nextId_++;
  pages_.emplace(id, std::move(onDone));
  http_.start({.id = id, .url = url, .timeoutSeconds = timeoutSeconds, .maxBytes = maxBytes});
}

void DesktopNetwork::probe(const std::string& host, int port, double timeoutSeconds, std::function<void(bool)> onDone) {
  const std::uint64_t id = nextId_++;
  probes_.emplace(id, std::move(onDone));
  tcp_.start(id, host, port, timeoutSeconds);
}

void DesktopNetwork::poll() {
  // Each callback leaves its map before it runs, so that it may ask again.
  for (const auto& [id, response] : http_.takeFinished()) {
    auto page = pages_.extract(id);
    // An empty callback is allowed: its answer is dropped.
    if (page && page.mapped()) page.mapped()(response);
  }
  for (const auto& [id, isReached] : tcp_.takeFinished()) {
    auto probe = probes_.extract(id);
    if (probe && probe.mapped()) probe.mapped()(isReached);
  }
}

}  // namespace platform
