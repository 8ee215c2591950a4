#pragma once

#include <string>

#include "engine/display/object.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;            // In stage coordinates.
  Vec2 start;               // Where this finger came down.
  int id = 0;               // Tells fingers apart.
  Object target;            // The object whose listener is running.
  bool hasPosition = true;  // False for a press that the back key makes.

  bool began() const { return phase == TouchPhase::Began; }
  bool moved() const { return phase == TouchPhase::Moved; }
  bool ended() const { return phase == TouchPhase::Ended; }
  bool isOver() const { return ended() || phase == TouchPhase::Cancelled; }
};

// A turn of the mouse wheel over a point: `lines` is positive for reading on (the content moves up or left), negative
// for going back. Only listeners whose owners a touch at that point would reach hear it, the topmost first.
struct WheelEvent {
  Vec2 position;  // In stage coordinates.
  double lines = 0;
};

// What a touch listener returns.
inline constexpr bool kConsume = true;
inline constexpr bool kPassOn = false;

enum class KeyPhase { Down, Up };

struct KeyEvent {
  KeyPhase phase = KeyPhase::Down;
  std::string keyName;  // "back", "a", "1", "space", "enter", "up", "leftShift", "deleteBack", "f1" ...
  bool isShiftDown = false;
  bool isCtrlDown = false;
  bool isAltDown = false;
};

enum class ApplicationEvent { Start, Exit, Suspend, Resume, Open };

// Listeners run in the order they were added, until one consumes the key. They last as long as their owner; with
// `stage()` as the owner, for the whole run.
void onKey(Object owner, std::function<bool(const KeyEvent&)> listener);
void onTextInput(Object owner, std::function<void(std::string_view)> listener);
void onApplicationEvent(Object owner, std::function<void(ApplicationEvent)> listener);
// Returns kConsume to keep the turn from the objects below.
void onWheel(Object owner, std::function<bool(const WheelEvent&)> listener);

// Without multitouch, fingers that come down beside the first are ignored.
void setMultitouch(bool isOn);

}  // namespace engine
