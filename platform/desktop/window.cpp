/*
 * Opens the desktop window and runs its side of each frame: `poll` turns SDL's queue into the
 * app's events, and `present` shows what was drawn and holds the pace. Mouse, wheel and finger
 * places all pass through `toContent`, which relies on the pixel size that `resized` last stored.
 * Mouse input goes through `mouse_`, which is given the same event list to add to, while real
 * fingers get small ids from `fingers_`.
 */
#include "platform/desktop/window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>

#include "platform/desktop/key_names.hpp"
#include "platform/desktop/letterbox.hpp"

namespace platform {

std::variant<std::unique_ptr<Window>, std::string> Window::open(const Files& files, render::Console console,
                                                                const WindowOptions& options) {
  // The window comes first because the renderer's GL objects need its context.
  auto window = GlWindow::open({.title = "Fablewick", .width = options.width, .height = options.height});
  if (auto* problem = std::get_if<std::string>(&window)) return *problem;
  auto renderer = render::Renderer::make({.files = files, .console = std::move(console)});
  if (auto* problem = std::get_if<std::string>(&renderer)) return *problem;
  // The constructor is private, out of reach of `std::make_unique`.
  return std::unique_ptr<Window>(new Window(std::move(std::get<std::unique_ptr<GlWindow>>(window)),
                                            std::move(std::get<std::unique_ptr<render::Renderer>>(renderer)), options));
}

Window::Window(std::unique_ptr<GlWindow> window, std::unique_ptr<render::Renderer> renderer,
               const WindowOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      content_(options.content),
      frameTime_(std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / options.framesPerSecond))),
      nextFrame_(std::chrono::steady_clock::now()) {
  // SDL sends SDL_TEXTINPUT only while text input is on.
  SDL_StartTextInput();
  // Gives `width_`, `height_` and the renderer their real size before the first frame, without
  // waiting for a resize event.
  resized();
}

Window::~Window() {
  renderer_.reset();  // Its GL objects go before the context.
  window_.reset();
}

Area Window::screen() const { return letterbox(pixels(), content_); }

void Window::resized() {
  window_->pixelSize(width_, height_);
  renderer_->setScreen(width_, height_, render::Renderer::Target::Window);
}

// Works by the fraction of the window crossed, so points and pixels may differ in density. If
// `screen()` runs from -160 to 1120 across and the window is 640 points wide, 160 gives -160 +
// 0.25 * 1280 = 160.
void Window::toContent(double windowX, double windowY, double& x, double& y) const {
  int pointsWide = 1, pointsHigh = 1;
  SDL_GetWindowSize(window_->sdl(), &pointsWide, &pointsHigh);
  const Area area = screen();
  x = area.xMin + windowX / std::max(1, pointsWide) * (area.xMax - area.xMin);
  y = area.yMin + windowY / std::max(1, pointsHigh) * (area.yMax - area.yMin);
}

// With 1 and 2 down, lifting 1 frees it, and the next new finger is 1 again while the other stays
// 2.
int Window::fingerId(std::int64_t sdlFinger) {
  const auto known = fingers_.find(sdlFinger);
  if (known != fingers_.end()) return known->second;
  int id = 1;  // The lowest that no finger down has.
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  return fingers_[sdlFinger] = id;
}

std::vector<WindowEvent> Window::poll() {
  std::vector<WindowEvent> events;
  SDL_Event event;
  double x = 0, y = 0;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: events.emplace_back(QuitInput{}); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // Before the event is added, so that it carries the new size and later places in this
          // queue are mapped by it.
          resized();
          events.emplace_back(ResizeInput{width_, height_});
        }
        // A window put away is the desktop's way of sending an app to the background.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) events.emplace_back(SuspendInput{});
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) events.emplace_back(ResumeInput{});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; taking those too would count each touch twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        toContent(event.button.x, event.button.y, x, y);
        event.type == SDL_MOUSEBUTTONDOWN ? mouse_.press(x, y, events) : mouse_.release(x, y, events);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        toContent(event.motion.x, event.motion.y, x, y);
        mouse_.move(x, y, events);
        break;
      case SDL_MOUSEWHEEL: {
        // A purely sideways turn has no lines to give.
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) break;
        int pointerX = 0, pointerY = 0;
        SDL_GetMouseState(&pointerX, &pointerY);
        toContent(pointerX, pointerY, x, y);
        // The wheel turned away from the user reads back up, unless the desktop flips it.
        const int away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        events.emplace_back(WheelInput{x, y, static_cast<double>(-away)});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int pointsWide = 1, pointsHigh = 1;
        SDL_GetWindowSize(window_->sdl(), &pointsWide, &pointsHigh);
        // SDL gives finger places as fractions of the window, so they are scaled to points, which
        // `toContent` expects.
        toContent(event.tfinger.x * pointsWide, event.tfinger.y * pointsHigh, x, y);
        const int id = fingerId(event.tfinger.fingerId);
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        // The id is already in hand for the Ended event; from here a new finger may take it.
        if (phase == TouchPhase::Ended) fingers_.erase(event.tfinger.fingerId);
        events.emplace_back(TouchInput{phase, id, x, y});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat) break;  // A held key is one press.
        // Keys without a name send no KeyInput.
        if (auto name = keyName(event.key.keysym.sym); !name.empty()) {
          events.emplace_back(KeyInput{std::move(name), event.type == SDL_KEYDOWN});
        }
        break;
      case SDL_TEXTINPUT: events.emplace_back(TextInput{event.text.text}); break;
      default: break;
    }
  }
  return events;
}

void Window::present() {
  window_->present();
  // Vsync may be missing (a virtual display has none), so never run ahead of the frame rate.
  const auto now = std::chrono::steady_clock::now();
  // Deadlines advance by whole frames, so a late wake-up shortens the next wait. After a stall the
  // debt is capped at one frame: with 10 ms frames, a deadline of 0 and now at 50, the next is 40,
  // not 10, and nothing is slept.
  nextFrame_ = std::max(nextFrame_ + frameTime_, now - frameTime_);
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

}  // namespace platform
