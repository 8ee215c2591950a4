#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/render/gl.hpp"
#include "platform/desktop/render/png.hpp"
#include "platform/desktop/render/textures.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"

namespace platform::render {

struct Kit;
class Fonts;

struct RendererOptions {
  const Files& files;  // Pictures come from its resources; it outlives the renderer.
  Console console;
  // Pictures not drawn in the last frame go, the longest unseen first, while more than this is held; on a software
  // renderer they lie in main memory. The largest screen draws about 35 MiB, and a screen that turns through hundreds
  // of pictures, as the record book does, holds no more than one that shows them all.
  std::size_t textureBudget = std::size_t{40} << 20;
};

// Draws lists with OpenGL ES 2 into the current context. A frame is drawn into a framebuffer object of the screen's
// size, and a window copies it out when presenting, so that a window and a headless run give the same bytes.
class Renderer final : public Graphics {
 public:
  // Needs a current GL context; says in words what is missing otherwise (a font, a working shader compiler).
  static std::variant<std::unique_ptr<Renderer>, std::string> make(const RendererOptions& options);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The screen's size in pixels. False, said on the console, when no target of that size can be had.
  bool setScreen(int width, int height);
  png::Pixels readScreen() const;         // What the last `draw` left, top row first.
  void copyScreenTo(GLuint framebuffer);  // Unchanged, pixel for pixel.
  int lastDrawCalls() const { return drawCalls_; }
  double lastFilledPixels() const { return filledPixels_; }  // Overdraw of the last `draw`, in pixels.

  std::optional<Extent> imageSize(std::string_view path) override;
  Extent measureText(std::string_view text, const TextStyle& style) override;
  bool registerEffect(const FillEffect& effect) override;
  void draw(const DrawList& list) override;
  bool capture(const DrawList& list, Area area, double pixelsPerUnit, const std::string& file) override;
  std::size_t textureBytes() const override;

 private:
  Renderer(std::unique_ptr<Fonts> fonts, std::unique_ptr<Kit> kit, Console console);
  void render(const DrawList& list, Area area, int width, int height);

  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Kit> kit_;
  Console console_;
  int width_ = 1, height_ = 1;
  gl::Texture screen_;
  gl::Framebuffer framebuffer_;
  int drawCalls_ = 0;
  double filledPixels_ = 0;
  std::vector<bool> covered_;  // Of the items being drawn, those an opaque rectangle hides.
};

}  // namespace platform::render
