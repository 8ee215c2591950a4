/*
 * Files listeners with the running engine's input, each under the object that owns it, and sets
 * the multitouch switch. An engine must be running.
 */
#include "engine/input/events.hpp"

#include "engine/engine.hpp"

namespace engine {

void onKey(Object owner, std::function<bool(const KeyEvent&)> listener) {
  Engine::running().input.keyListeners.add(owner, std::move(listener));
}

void onTextInput(Object owner, std::function<void(std::string_view)> listener) {
  Engine::running().input.textListeners.add(owner, std::move(listener));
}

void onApplicationEvent(Object owner, std::function<void(ApplicationEvent)> listener) {
  Engine::running().input.applicationListeners.add(owner, std::move(listener));
}

void onWheel(Object owner, std::function<bool(const WheelEvent&)> listener) {
  Engine::running().input.wheelListeners.add(owner, std::move(listener));
}

// Fingers already down are still followed after this is turned off, as the flag is read only for a
// finger not yet known.
void setMultitouch(bool isOn) { Engine::running().input.isMultitouch = isOn; }

}  // namespace engine
