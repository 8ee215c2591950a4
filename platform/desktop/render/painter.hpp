#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/render/batch.hpp"
#include "platform/desktop/render/glyph_atlas.hpp"
#include "platform/desktop/render/text_layout.hpp"
#include "platform/desktop/render/textures.hpp"
#include "platform/draw_list.hpp"

namespace platform::render {

// What the renderer owns and every item is drawn with.
struct Kit {
  Batch batch;
  ProgramStore programs;
  Textures textures;
  Fonts& fonts;
  GlyphAtlas atlas;
  Program basic;
  LazyProgram veiledBasic;  // The plain kernels, for their veiled twin, built when first drawn with.
  LazyProgram composite;
  std::map<std::string, LazyProgram, std::less<>> effects;
  gl::Texture white;
};

// One list's drawing target.
struct Frame {
  Affine toPixels;  // From content units to the target's pixels.
  int width = 0, height = 0;
  bool isDense = false;  // Enough pixels per unit to want "@2x" pictures.
  std::vector<Scissor> clips;
};

// Where an item lies in its own coordinates: its box, or around its points.
Area localBox(const DrawItem& item);

// How many of the picture's pixels fall on one of the screen's, along the axis that shrinks it most.
double texelsPerPixel(const Picture& picture, const DrawItem& item, const Affine& toPixels);

// The blend factors that particles are drawn with, from their codes.
GLenum sourceFactor(int code);
GLenum destinationFactor(int code);

// Turns items into triangles for the batch.
class Painter {
 public:
  Painter(Kit& kit, const Frame& frame) : kit_(kit), frame_(frame) {}

  // A shape is drawn only within `parts` when there are any, boxes of whole pixels that do not overlap.
  void paint(const DrawItem& item, std::span<const PixelBox> parts = {});
  // What the items painted from now on lie under; only blending that `isVeilable` may be painted under a veil.
  void setVeil(const Veil& veil) { veil_ = veil; }

 private:
  struct FillSetup {
    DrawState state;
    Paint paint;
    const Picture* picture = nullptr;  // Of an image fill, whose transparent margin need not be drawn.
  };
  bool setUpFill(const DrawItem& item, const Affine& toPixels, const Affine& toLocal, FillSetup& setup);
  void paintShape(const DrawItem& item, const Affine& toPixels, const Affine& toLocal);
  void paintLine(const DrawItem& item, const Affine& toPixels, const Affine& toLocal);
  void paintText(const DrawItem& item, const Affine& toPixels);
  void paintParticles(const DrawItem& item, const Affine& toPixels);
  // Whether the local box, widened by `margin` pixels, reaches into the target and its clip.
  bool isOnTarget(const Area& box, const Affine& toPixels, double margin) const;
  DrawState plainState(GLuint texture) const;
  // The program for these kernels under the veil, or the plain one should a veiled one not build.
  const Program* program(LazyProgram& kernels) const;
  const Program* basicProgram() const;
  void add(const DrawState& state);  // The mesh, cut to the parts.

  Kit& kit_;
  const Frame& frame_;
  const Scissor* scissor_ = nullptr;
  std::span<const PixelBox> parts_;
  Veil veil_;
  Mesh mesh_, cut_;
};

}  // namespace platform::render
