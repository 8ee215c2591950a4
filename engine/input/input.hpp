#pragma once

#include <map>
#include <vector>

#include "engine/input/events.hpp"

namespace engine {

// Listeners that last as long as their owners.
template <class Signature>
class OwnedListeners {
 public:
  void add(Object owner, std::function<Signature> listener) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
    entries_.push_back({owner, std::move(listener)});
  }

  // Hands each listener to `deliver` until that returns true, those of `first` before the rest. Listeners may add
  // and remove others meanwhile.
  // Hands `owner`'s listeners alone to `deliver`, until that returns true.
  template <class Deliver>
  bool untilOf(Object owner, Deliver deliver) const {
    for (const Entry& entry : std::vector(entries_)) {
      if (entry.owner && entry.owner == owner && deliver(entry.listener)) return true;
    }
    return false;
  }

  template <class Deliver>
  bool until(Deliver deliver, Object first = {}) const {
    const std::vector entries(entries_);
    if (first) {
      for (const Entry& entry : entries) {
        if (entry.owner == first && deliver(entry.listener)) return true;
      }
    }
    for (const Entry& entry : entries) {
      if (entry.owner && !(first && entry.owner == first) && deliver(entry.listener)) return true;
    }
    return false;
  }

 private:
  struct Entry {
    Object owner;
    std::function<Signature> listener;
  };

  std::vector<Entry> entries_;
};

// Brings each touch to the objects it is meant for, and keeps the listeners of the other events.
class Input {
 public:
  void touch(const Node& root, TouchPhase phase, Vec2 position, int id);
  void cancelTouches(const Node& root);  // Every finger that is down gets "cancelled".
  // To the wheel listeners of the objects a touch there would reach, in the same order, until one consumes it.
  void wheel(const Node& root, Vec2 position, double lines);

  // The objects a touch at this point goes to, in order: each hit leaf from the top, then its listening ancestors.
  static std::vector<Object> hitList(const Node& root, Vec2 position);

  void takeFocus(Object object, std::optional<int> finger);
  void releaseFocus(Object object);

  bool isMultitouch = false;
  Object keyboardFocus;  // Whose key listeners hear a key first: a text field that is being edited.
  OwnedListeners<bool(const KeyEvent&)> keyListeners;
  OwnedListeners<void(std::string_view)> textListeners;
  OwnedListeners<void(ApplicationEvent)> applicationListeners;
  OwnedListeners<bool(const WheelEvent&)> wheelListeners;

 private:
  struct Finger {
    Vec2 start;
    Vec2 position;
    Object focus;
  };

  static void deliver(const std::vector<Object>& targets, TouchEvent event);

  std::map<int, Finger> fingers_;  // Those that are down.
  Object focusOfAll_;
};

}  // namespace engine
