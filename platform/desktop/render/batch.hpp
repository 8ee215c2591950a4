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

// How a run of triangles is drawn; the batch draws all it holds whenever this changes.
struct DrawState {
  const Program* program = nullptr;
  GLuint texture = 0, second = 0;
  float mode = 0;
  GLenum source = GL_ONE, destination = GL_ONE_MINUS_SRC_ALPHA;
  Scissor scissor;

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
