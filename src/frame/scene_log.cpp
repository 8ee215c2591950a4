/*
 * Joins a scene's name and phase into one line and hands it to f_print.
 */
#include "src/frame/scene_log.hpp"

#include <string>

#include "qox/globals/fun/print.hpp"
#include "src/names.hpp"

namespace app {

void logScene(std::string_view name, std::string_view phase) {
  f_print(std::string("| ") + std::string(name) + " | " + std::string(phase) + " --");
}

}  // namespace app
