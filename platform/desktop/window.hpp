#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/mouse_finger.hpp"
#include "platform/desktop/render/renderer.hpp"
#include "platform/desktop/window_events.hpp"

namespace platform {

struct WindowOptions {
  int width = 960;  // In pixels.
  int height = 640;
  Extent content{960, 640};     // What is letterboxed into the window.
  double framesPerSecond = 60;  // The most `present` lets through, with or without vsync.
};

// The simulator's resizable window: it owns the GL context and the renderer that draws into it, and turns SDL's
// events into the app's, in content coordinates.
class Window {
 public:
  // Says why not in words: no display, no OpenGL ES 2, no fonts.
  static std::variant<std::unique_ptr<Window>, std::string> open(const Files& files, render::Console console,
                                                                 const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  render::Renderer& graphics() { return *renderer_; }
  Extent pixels() const { return {double(width_), double(height_)}; }
  Area screen() const;  // The content area the whole window shows, margins included.

  // Everything that happened since the last call.
  std::vector<WindowEvent> poll();

  // Shows the frame drawn, then waits out what is left of the frame's time, so the loop never spins.
  void present();

 private:
  Window(std::unique_ptr<GlWindow> window, std::unique_ptr<render::Renderer> renderer, const WindowOptions& options);
  void resized();
  void toContent(double windowX, double windowY, double& x, double& y) const;  // From SDL's window coordinates.
  int fingerId(std::int64_t sdlFinger);

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<render::Renderer> renderer_;
  Extent content_;
  std::chrono::nanoseconds frameTime_;
  std::chrono::steady_clock::time_point nextFrame_;
  int width_ = 0, height_ = 0;
  MouseFinger mouse_;
  std::map<std::int64_t, int> fingers_;  // SDL's finger ids to ours, while down.
};

}  // namespace platform
