#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/render/culling.hpp"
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

// Draws lists with OpenGL ES 2 into the current context: into a framebuffer object of the screen's size, which can be
// read back, or straight into a window's own framebuffer, which saves a window copying a whole screen out each frame.
// Both are eight bits a channel, and blending reads only the source's alpha, so the two give the same colours.
class Renderer final : public Graphics {
 public:
  // Needs a current GL context; says in words what is missing otherwise (a font, a working shader compiler).
  static std::variant<std::unique_ptr<Renderer>, std::string> make(const RendererOptions& options);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  enum class Target { Framebuffer, Window };
  // The screen's size in pixels and where it is drawn. False, said on the console, when no framebuffer of that size
  // can be had.
  bool setScreen(int width, int height, Target target = Target::Framebuffer);
  png::Pixels readScreen() const;  // What the last `draw` left, top row first; before a window presents it.
  int lastDrawCalls() const { return drawCalls_; }
  double lastFilledPixels() const { return filledPixels_; }  // Overdraw of the last `draw`, in pixels.
  // What each item of the last list drawn filled, in pixels, in the list's order: where the overdraw goes.
  std::span<const double> lastItemFill() const { return itemFill_; }
  double lastBackdropFill() const { return backdropFill_; }  // Of the backdrop copied in for the still items.

  std::optional<Extent> imageSize(std::string_view path) override;
  Extent measureText(std::string_view text, const TextStyle& style) override;
  bool registerEffect(const FillEffect& effect) override;
  void draw(const DrawList& list) override;
  bool capture(const DrawList& list, Area area, double pixelsPerUnit, const std::string& file) override;
  std::size_t textureBytes() const override;

 private:
  Renderer(std::unique_ptr<Fonts> fonts, std::unique_ptr<Kit> kit, Console console);
  // Into the current target of `width` by `height` pixels; the screen's own frames keep a backdrop.
  void render(const DrawList& list, Area area, int width, int height, bool isScreen);
  void chooseBackdrop(const DrawList& list, int width, int height, std::size_t& from, std::size_t& keep);
  void keepBackdrop(std::size_t count, int width, int height, const Color& background);
  void drawBackdrop(int width, int height, std::span<const PixelBox> parts, const Veil& veil);
  // Which veils of the items from `from` on are not drawn, the items under them drawn as the veils would show them
  // instead, and what lies under all of them: the same pixels for less fill.
  Veil foldVeils(const DrawList& list, std::size_t from, std::size_t keep, const Frame& frame, bool isScreen);
  // What the frames before left freed, given back to the system once they have been shown, so that no frame waits for
  // it: a software GL builds pictures and programs in the heap, whose freed pages the allocator keeps unless asked.
  void giveBackMemory();

  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Kit> kit_;
  Console console_;
  int width_ = 1, height_ = 1;
  Target target_ = Target::Framebuffer;
  gl::Texture screen_;
  gl::Framebuffer framebuffer_;
  int drawCalls_ = 0;
  double filledPixels_ = 0;
  bool isScreenDense_ = false;  // Whether the screen's last frame drew the "@2x" pictures.
  std::chrono::steady_clock::time_point lastScreenFrame_;
  // What the items drawn hide of each other, and what the kept backdrop's items hide of each other.
  Culling culling_, keptCulling_;
  std::vector<double> itemFill_;
  double backdropFill_ = 0;
  std::vector<Veil> veils_;     // What each item is drawn under.
  std::vector<bool> isFolded_;  // The veils not drawn.

  // The screen as its bottom items left it, and their signs.
  struct Backdrop {
    gl::Texture texture;
    std::vector<std::uint64_t> signs;
    int width = 0, height = 0;
    Color background;
  } backdrop_;
  std::vector<std::uint64_t> signs_, lastSigns_;  // Of the still-looking items at the bottom, this frame and the last.
  std::size_t lastStill_ = 0;                     // How many of them stayed the same in the last frame.
  std::vector<double> knownFill_;                 // What each item filled when last drawn.
};

}  // namespace platform::render
