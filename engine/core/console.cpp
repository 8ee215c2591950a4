/*
 * Sends a line to the running engine's console when the platform has one, and otherwise to
 * standard error.
 */
#include "engine/core/console.hpp"

#include <cstdio>

#include "engine/engine.hpp"

namespace engine {

void printLine(std::string_view line) {
  if (Engine::isRunning() && Engine::running().platform.console) {
    Engine::running().platform.console(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
