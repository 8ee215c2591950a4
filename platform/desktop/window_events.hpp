#pragma once

#include <string>
#include <variant>

namespace platform {

// What the window hands the app each frame, in content units where there is a place.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchInput {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;  // The mouse is finger 0; real fingers count from 1.
  double x = 0, y = 0;
};

struct KeyInput {
  std::string name;  // "back", "a", "1", "space", "enter", "up", "leftShift", "deleteBack", "f1", ...
  bool isDown = true;
};

struct TextInput {
  std::string text;  // UTF-8, as typed.
};

struct WheelInput {
  double x = 0, y = 0;  // Where the pointer is.
  double lines = 0;     // Notches turned: positive to read on, down a page; negative back up.
};

struct ResizeInput {
  int width = 0, height = 0;  // The new size in pixels.
};

struct QuitInput {};

struct SuspendInput {};  // The window was put away.
struct ResumeInput {};   // And brought back.

using WindowEvent =
    std::variant<TouchInput, KeyInput, TextInput, WheelInput, ResizeInput, QuitInput, SuspendInput, ResumeInput>;

}  // namespace platform
