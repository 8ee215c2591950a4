#pragma once

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;

namespace platform {

struct GlWindowOptions {
  std::string title = "Fablewick";
  int width = 960;  // In pixels.
  int height = 640;
  bool isHeadless = false;  // No display: SDL's offscreen driver, hidden, drawn into a framebuffer object.
};

// An SDL window with an OpenGL ES 2 context current on the calling thread. Either it is whole or it was never made:
// `open` says in words why not.
class GlWindow {
 public:
  static std::variant<std::unique_ptr<GlWindow>, std::string> open(const GlWindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  bool hasVsync() const { return hasVsync_; }
  void pixelSize(int& width, int& height) const;
  void present() const;

 private:
  GlWindow(SDL_Window* window, void* context, bool hasVsync)
      : window_(window), context_(context), hasVsync_(hasVsync) {}

  SDL_Window* window_;
  void* context_;
  bool hasVsync_;
};

}  // namespace platform
