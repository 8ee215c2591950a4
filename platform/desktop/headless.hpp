#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/render/renderer.hpp"

namespace platform {

// The renderer with no display, through SDL's offscreen driver. It draws the same pixels as a window does.
class HeadlessScreen {
 public:
  static std::variant<std::unique_ptr<HeadlessScreen>, std::string> open(const Files& files, render::Console console,
                                                                         int width, int height);
  ~HeadlessScreen() = default;
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  render::Renderer& graphics() { return *renderer_; }

  // Draws the list as a frame of the screen and writes it to a PNG file. Says why not, or gives an empty string.
  std::string shot(const DrawList& list, const std::string& file);

 private:
  HeadlessScreen() = default;

  // Destroyed in reverse: the renderer's GL objects before the context they live in.
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<render::Renderer> renderer_;
};

}  // namespace platform
