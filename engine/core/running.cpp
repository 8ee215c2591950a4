// What the core headers ask of the running engine.
#include "engine/core/basics.hpp"
#include "engine/core/random.hpp"
#include "engine/engine.hpp"

namespace engine {

Millis now() { return Engine::isRunning() ? Engine::running().now() : Millis{}; }

Random& randomSource() {
  // Code that runs without an engine (a rule under test, a tool) still gets a fixed sequence.
  static Random withoutEngine(1);
  return Engine::isRunning() ? Engine::running().random : withoutEngine;
}

}  // namespace engine
