/*
 * Answers from two sources: iOS reads a flag on the stage that `networkListener` keeps up to date,
 * while the other platforms start a new probe for each question.
 */
#include "qox/globals/fun/check_network.hpp"

#include "config.hpp"
#include "engine/engine.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// On the stage, so that a fresh app starts as reachable again.
struct Reachability {
  bool isReachable = true;
};

}  // namespace

void networkListener(bool isReachable) { stage().extra<Reachability>().isReachable = isReachable; }

void f_checkNetwork(Object owner, std::function<void(bool isReachable)> onAnswer) {
  if (oniOS) {
    // This runs before `f_checkNetwork` returns, whereas a probe answers later, so callers must be
    // ready for both orders.
    if (owner && onAnswer) onAnswer(stage().extra<Reachability>().isReachable);
    return;
  }
  Engine::running().platform.network.probe(config::settings().probeHost, kProbePort, kProbeSeconds,
                                           owner.whileAlive([onAnswer = std::move(onAnswer)](bool isReached) {
                                             if (onAnswer) onAnswer(isReached);
                                           }));
}

}  // namespace qox
