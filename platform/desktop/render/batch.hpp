#pragma once

#include "platform/desktop/render/gl.hpp"
#include "platform/desktop/render/mesh.hpp"
#include "platform/desktop/render/shaders.hpp"

namespace platform::render {

struct Scissor {
  bool isOn = false;
  int x = 0, y = 0, width = 0, height = 0;  // In GL's frame, y up.

  friend bool operator==(const Scissor&, const Scissor&) = default;
};

// What the translucent veils of one colour over the whole screen make of every colour drawn under them: they keep
// `keep` of it and add their colours, premultiplied. Drawn with a veiled program, what lies under them looks as it
// would under the veils, and they need not be drawn: the same pixels for the cost of none.
struct Veil {
  float keep = 1, r = 0, g = 0, b = 0;

  bool isNone() const { return keep == 1 && r == 0 && g == 0 && b == 0; }
  // Under `over` as well, which lies above this one.
  Veil under(const Veil& over) const {
    return {over.keep * keep, over.keep * r + over.r, over.keep * g + over.g, over.keep * b + over.b};
  }
  friend bool operator==(const Veil&, const Veil&) = default;
};

// Whether what is drawn with these factors can be taken under a veil by its own colour alone: blending that covers by
// the source's alpha, or that replaces what is there, passes the veil's colour through unchanged. Adding light does
// not: where it would reach white the veil dims it, which the colour of what is added cannot say.
bool isVeilable(GLenum source, GLenum destination);

// How a run of triangles is drawn; the batch draws all it holds whenever this changes.
struct DrawState {
  const Program* program = nullptr;
  GLuint texture = 0, second = 0;
  float mode = 0;
  GLenum source = GL_ONE, destination = GL_ONE_MINUS_SRC_ALPHA;
  Scissor scissor;
  Veil veil;  // For a veiled program.

  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// Gathers triangles that share a state into one draw call.
class Batch {
 public:
  Batch();

  // Starts a target of this size in pixels; `seconds` is the running time given to timed effects.
  void begin(int width, int height, double seconds);
  // Adds a mesh drawn with `state`. A mesh of more vertices than 16-bit indices reach is left out.
  void add(const DrawState& state, const Mesh& mesh);
  void flush();

  int drawCalls() const { return drawCalls_; }
  // The pixels covered by the triangles added since `begin`, counted once for each triangle over them and before any
  // scissor: a software rasteriser's cost grows with this, so it measures overdraw.
  double filledPixels() const { return filledPixels_; }

 private:
  gl::Buffer vertices_, indices_;
  Mesh pending_;
  DrawState state_;
  int width_ = 1, height_ = 1;
  float seconds_ = 0;
  int drawCalls_ = 0;
  double filledPixels_ = 0;
};

}  // namespace platform::render
