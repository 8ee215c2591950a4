/*
 * Reaches the running engine's platform services and derives calendar time from them.
 */
#include "qox/globals/device.hpp"

#include "engine/engine.hpp"

namespace qox {

platform::Files& files() { return engine::Engine::running().platform.files; }

platform::Device& device() { return engine::Engine::running().platform.device; }

// The engine counts milliseconds: 1500 of them add 1.5 seconds.
double clockSeconds() { return device().launchSeconds() + engine::now().count() / 1000; }

}  // namespace qox
