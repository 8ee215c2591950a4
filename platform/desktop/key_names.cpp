/*
 * Turns an SDL key code into the app's own key name, by a table first and by ranges of codes after
 * it.
 */
#include "platform/desktop/key_names.hpp"

#include <SDL2/SDL_keycode.h>

#include <array>
#include <utility>

namespace platform {

std::string keyName(std::int32_t keycode) {
  static constexpr std::array<std::pair<SDL_Keycode, const char*>, 32> kNamed{{
      {SDLK_ESCAPE, "back"},
      {SDLK_AC_BACK, "back"},
      {SDLK_RETURN, "enter"},
      {SDLK_KP_ENTER, "enter"},
      {SDLK_SPACE, "space"},
      {SDLK_TAB, "tab"},
      {SDLK_BACKSPACE, "deleteBack"},
      {SDLK_DELETE, "deleteForward"},
      {SDLK_UP, "up"},
      {SDLK_DOWN, "down"},
      {SDLK_LEFT, "left"},
      {SDLK_RIGHT, "right"},
      {SDLK_LSHIFT, "leftShift"},
      {SDLK_RSHIFT, "rightShift"},
      {SDLK_LCTRL, "leftControl"},
      {SDLK_RCTRL, "rightControl"},
      {SDLK_LALT, "leftAlt"},
      {SDLK_RALT, "rightAlt"},
      {SDLK_LGUI, "leftCommand"},
      {SDLK_RGUI, "rightCommand"},
      {SDLK_HOME, "home"},
      {SDLK_END, "end"},
      {SDLK_PAGEUP, "pageUp"},
      {SDLK_PAGEDOWN, "pageDown"},
      {SDLK_INSERT, "insert"},
      {SDLK_MENU, "menu"},
      {SDLK_CAPSLOCK, "capsLock"},
      {SDLK_PRINTSCREEN, "printScreen"},
      {SDLK_PAUSE, "pause"},
      {SDLK_VOLUMEUP, "volumeUp"},
      {SDLK_VOLUMEDOWN, "volumeDown"},
      {SDLK_AC_SEARCH, "search"},
  }};
  // The table goes first because space, escape and return would otherwise fall to the character
  // rule at the end or get no name.
  for (const auto& [code, name] : kNamed) {
    if (code == keycode) return name;
  }
  // SDL numbers F1 to F12 in a row, so F5 lies 4 above F1 and gives "f5".
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return "f" + std::to_string(keycode - SDLK_F1 + 1);
  // Keypad digits get the same names as the main row. SDL puts keypad 0 after 9, not before 1, so
  // it needs a line of its own.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return std::to_string(keycode - SDLK_KP_1 + 1);
  if (keycode == SDLK_KP_0) return "0";
  if (keycode > ' ' && keycode < 0x7f) return std::string(1, static_cast<char>(keycode));  // Letters are lower case.
  return {};
}

}  // namespace platform
