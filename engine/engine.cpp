#include "engine/engine.hpp"

#include <algorithm>

#include "engine/core/console.hpp"

namespace engine {

namespace {

// The visible screen in content units: the content fills it one way and the letterbox margins the other.
Bounds screenIn(const platform::Extent& pixels, Vec2 content) {
  if (pixels.width <= 0 || pixels.height <= 0) return {0, 0, content.x, content.y};
  const double pixelsPerUnit = std::min(pixels.width / content.x, pixels.height / content.y);
  const Vec2 seen{pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit};
  return Bounds::around(content / 2, seen);
}

}  // namespace

Engine::Registration::Registration(Engine* engine) : outer(std::exchange(running_, engine)) {}
Engine::Registration::~Registration() { running_ = outer; }

Engine::Dispatch::~Dispatch() {
  if (--engine_.dispatchDepth_ == 0) engine_.tree.sweep();
}

Engine::Engine(platform::Platform platform, const EngineOptions& options)
    : platform(std::move(platform)),
      contentArea{0, 0, options.contentSize.x, options.contentSize.y},
      screenBounds(screenIn(this->platform.screenPixels, options.contentSize)),
      random(options.seed) {}

Engine::~Engine() {
  // Widgets and callbacks may still reach for the engine while they go, so everything else is still here.
  scenes.clear();
  tree.removeAll();
  tree.sweep();
  timers.clear();
  frameListeners.clear();
  tweens.clear();
  tree.sweep();
}

void Engine::step() {
  const Dispatch dispatch(*this);
  ++frame_;
  timers.step();
  tweens.step();
  frameListeners.step();
  emitters.step(random);
  mixer.step();
}

void Engine::touch(TouchPhase phase, Vec2 position, int id) {
  const Dispatch dispatch(*this);
  input.touch(tree.root(), phase, position, id);
}

bool Engine::key(const KeyEvent& event) {
  const Dispatch dispatch(*this);
  if (alerts.key(event)) return true;
  return input.keyListeners.until([&](const auto& listener) { return listener(event); }, input.keyboardFocus);
}

void Engine::textInput(std::string_view text) {
  const Dispatch dispatch(*this);
  if (alerts.open()) return;  // Typing, like keys, is kept from what lies under an alert.
  input.textListeners.until([&](const auto& listener) { return listener(text), false; });
}

void Engine::wheel(Vec2 position, double lines) {
  const Dispatch dispatch(*this);
  if (alerts.open()) return;  // Like a touch, kept from what lies under an alert.
  input.wheel(tree.root(), position, lines);
}

void Engine::applicationEvent(ApplicationEvent event) {
  const Dispatch dispatch(*this);
  input.applicationListeners.until([&](const auto& listener) { return listener(event), false; });
}

void Engine::draw() { platform.graphics.draw(drawList()); }

void Engine::reportMissing(std::string_view path) {
  print("Missing resource: {}", path);
  missing_.emplace_back(path);
}

}  // namespace engine
