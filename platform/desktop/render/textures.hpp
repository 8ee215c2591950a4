#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/render/gl.hpp"
#include "platform/desktop/render/mesh.hpp"
#include "platform/desktop/render/picture_shape.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"

namespace platform::render {

using Console = std::function<void(std::string_view line)>;

// A picture on the GPU, premultiplied, with its chain of halved copies. Each draw picks the one copy nearest its
// size on screen and filters within it: clean when drawn small and never trilinear. Picking per draw rather than per
// pixel keeps a software rasteriser on its plain bilinear path, which costs half as much.
struct Picture {
  std::vector<gl::Texture> levels;  // The full size first.
  int width = 0, height = 0;        // In pixels.
  std::size_t bytes = 0;
  // The part that is not fully transparent, with a texel to spare, from 0 to 1 across the picture. Drawing only this
  // part saves fill rate: most sprites and particles are mostly margin.
  double uMin = 0, vMin = 0, uMax = 1, vMax = 1;
  bool isOpaque = false;  // Every texel fully opaque: whatever it is drawn over cannot show through.
  // For a picture that is not opaque, a ring of a few sides by the copy, as `visibleHull` finds it around what the
  // copy can show and past it by the soft edge that a filled shape is drawn with: empty where it would save too
  // little. A draw fills by the ring or the box, whichever costs less at its size.
  std::vector<Ring> outlines;
  // Where a large picture that is not opaque throughout is opaque across bands of rows, in texels: what it hides.
  std::vector<TexelBox> opaqueBands;
  // For a small picture that is not opaque, such as a particle's, a few-sided ring around what each copy can show,
  // by the copy, as `visibleHull` finds it: empty where it would save too little.
  std::vector<Ring> visibleHulls;
  static constexpr int kHullSide = 256;          // The largest side of a picture that has them.
  static constexpr std::size_t kHullPoints = 8;  // Each costs a triangle a draw.
  std::uint64_t lastFrame = 0;                   // Drawn in, or handed to the GPU in while not yet drawn.
  bool isDrawn = false;

  // The copy for drawing with this many of the picture's pixels to a pixel of the screen, and how many halvings
  // down it is.
  GLuint texture(double texelsPerPixel) const { return levels[level(texelsPerPixel)].get(); }
  std::size_t level(double texelsPerPixel) const;
};

// A picture made ready on the CPU, all but its copies on the GPU: that part may be done on any thread.
struct Prepared {
  Picture picture;                                // With no copies yet.
  std::vector<std::vector<std::uint8_t>> levels;  // The texels of each copy, the full size first.
};

// Premultiplies and looks over straight RGBA pixels, and halves them down to one texel.
Prepared prepare(int width, int height, std::uint8_t* rgba);
// Hands the copies to the GPU.
Picture finish(Prepared prepared);

class PictureLoader;

// The pictures among the resources, decoded when first drawn and dropped, those drawn longest ago first, when they
// hold more than the budget. A picture that cannot be read is reported once and then left out. A picture whose size
// is asked for, as an image is made, is read and prepared at once on other threads, ahead of its first draw.
class Textures {
 public:
  Textures(const Files& files, Console console, std::size_t budget);
  Textures(Textures&&) noexcept;
  ~Textures();

  // The natural size, from the header of the plain file (or half that of the "@2x" one when only that exists).
  std::optional<Extent> naturalSize(std::string_view path);
  // Begins to read and prepare what `get` will give for the path, unless it is at hand or cannot be had.
  void expect(std::string_view path, bool isDense);

  // The picture to draw, its "@2x" sibling when `isDense` and there is one; null when it cannot be had.
  Picture* get(std::string_view path, bool isDense);

  // Hands the GPU, for a while, what the loader has made ready, so that the frame that first draws it need not, and
  // drops what is over the budget among the pictures not drawn since `beginFrame`.
  void beginFrame() { ++frame_; }
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  // Whether pictures were made or let go since the last call.
  bool takeChanges() { return std::exchange(isChanged_, false); }

 private:
  std::optional<Extent> readNaturalSize(std::string_view path);
  bool isShipped(const std::string& resource);  // Whether its plain file is among the resources: asked once.
  std::optional<std::string> denseSibling(const std::string& path);
  std::string fileFor(std::string_view path, bool isDense);
  Picture* load(const std::string& file);
  Picture& keep(const std::string& file, Prepared prepared);
  void handOverReady();
  void letGoUnshown();

  const Files& files_;
  Console console_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  bool isChanged_ = false;
  std::map<std::string, Picture, std::less<>> pictures_;                  // By resource path of the file drawn.
  std::map<std::string, std::optional<std::string>, std::less<>> dense_;  // Path to its "@2x" file, if any.
  std::map<std::string, Extent, std::less<>> sizes_;                      // The natural sizes of resources read.
  std::map<std::string, bool, std::less<>> shipped_;                      // What `isShipped` found.
  std::map<std::string, bool, std::less<>> failed_;                       // Files already reported.
  std::unique_ptr<PictureLoader> loader_;  // Its threads read the files, so it goes before they do.
};

// The name of the "@2x" file beside a picture: "a/b.png" gives "a/b@2x.png".
std::string denseName(std::string_view path);

// Uploads straight RGBA pixels as a premultiplied picture with its halved copies.
Picture upload(int width, int height, std::uint8_t* rgba);

}  // namespace platform::render
