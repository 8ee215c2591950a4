/*
 * Gathers triangles in memory and hands them to OpenGL in as few draw calls as their states allow.
 * `begin` sets the target's size, which both the area count and the pixel mapping depend on, so it
 * comes before any mesh is added. `add` draws what is pending when the state changes or the 16-bit
 * indices would run out, and otherwise just appends. The last run stays in memory until the caller
 * flushes it.
 */
#include "platform/desktop/render/batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform::render {
namespace {

struct Point {
  double x, y;
};

// The area of a triangle's part inside the target of `width` by `height` pixels: the rasteriser fills no more.
double areaOnTarget(const Vertex& p, const Vertex& q, const Vertex& r, int width, int height) {
  // Clipping a convex ring by one edge adds at most one corner, so a triangle cut by four edges
  // has at most 3 + 4 = 7, within the nine places.
  Point ring[9] = {{p.x, p.y}, {q.x, q.y}, {r.x, r.y}};
  Point cut[9];
  int count = 3;
  // Each edge of the target in turn keeps the part of the ring on its inner side.
  for (int edge = 0; edge < 4 && count > 0; ++edge) {
    const auto inside = [&](Point a) {
      switch (edge) {
        case 0: return a.x >= 0;
        case 1: return a.x <= width;
        case 2: return a.y >= 0;
        default: return a.y <= height;
      }
    };
    const auto crossing = [&](Point a, Point b) {
      const double at = edge < 2 ? (edge == 0 ? 0 : width) : (edge == 2 ? 0 : height);
      // Called just for ends on opposite sides of the edge, so the divisor is not zero. From x =
      // -10 to x = 30 across the left edge, t = 10 / 40 = 0.25.
      const double t = edge < 2 ? (at - a.x) / (b.x - a.x) : (at - a.y) / (b.y - a.y);
      return Point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const Point a = ring[i], b = ring[(i + 1) % count];
      if (inside(a)) cut[kept++] = a;
      // The crossing follows its starting corner, which keeps the ring in order around its
      // outline; the area sum below relies on that.
      if (inside(a) != inside(b)) cut[kept++] = crossing(a, b);
    }
    std::copy(cut, cut + kept, ring);
    count = kept;
  }
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const Point a = ring[i], b = ring[(i + 1) % count];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sum's sign depends on the winding, and either is accepted. Corners (0,0), (10,0), (0,10)
  // sum to 100, an area of 50; a ring clipped away entirely gives 0.
  return std::abs(twice) / 2;
}

}  // namespace

bool isVeilable(GLenum source, GLenum destination) {
  return (source == GL_ONE && (destination == GL_ONE_MINUS_SRC_ALPHA || destination == GL_ZERO)) ||
         (source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA);
}

Batch::Batch() : vertices_(gl::newBuffer()), indices_(gl::newBuffer()) {}

void Batch::begin(int width, int height, double seconds) {
  width_ = width, height_ = height;
  seconds_ = static_cast<float>(seconds);
  drawCalls_ = 0;
  filledPixels_ = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glViewport(0, 0, width, height);
}

void Batch::add(const DrawState& state, const Mesh& mesh) {
  constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();
  if (mesh.vertices.size() > kMostVertices || mesh.indices.empty()) return;
  // With 65000 vertices pending, a mesh of 600 would make 65600, past 65535, so the pending ones
  // are drawn first. The flush must precede the assignment, because it draws with the old
  // `state_`.
  if (!(state == state_) || pending_.vertices.size() + mesh.vertices.size() > kMostVertices) {
    flush();
    state_ = state;
  }
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // Indices are used unchecked: each must be below the mesh's own vertex count.
    const Vertex& p = mesh.vertices[mesh.indices[i]];
    const Vertex& q = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& r = mesh.vertices[mesh.indices[i + 2]];
    filledPixels_ += areaOnTarget(p, q, r, width_, height_);
  }
  // Taken before the vertices are appended, this shifts the mesh's indices to where its vertices
  // land: with 4 pending, index 2 becomes 6. The limit above keeps the sum within 16 bits.
  const auto base = static_cast<std::uint16_t>(pending_.vertices.size());
  pending_.vertices.insert(pending_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (const auto index : mesh.indices) pending_.indices.push_back(static_cast<std::uint16_t>(base + index));
}

void Batch::flush() {
  // Without a program there is nothing to draw with, so the pending triangles are dropped, though
  // their area stays counted.
  if (pending_.indices.empty() || !state_.program) {
    pending_.clear();
    return;
  }
  const Program& program = *state_.program;
  glUseProgram(program.name.get());
  // Scale, then offset, from pixels to clip space: at width 960, x = 480 gives 480 * 2 / 960 - 1 =
  // 0. The negative y scale puts row 0 at the top.
  glUniform4f(program.view, 2.0f / width_, -2.0f / height_, -1, 1);
  // A negative location means that the program has no such uniform.
  if (program.time >= 0) glUniform1f(program.time, seconds_);
  if (program.mode >= 0) glUniform1f(program.mode, state_.mode);
  if (program.veil >= 0) {
    // A premultiplied source that covers by its alpha takes the veil's colour weighed by that alpha; a straight one
    // or one that replaces what is there takes it whole.
    const Veil& veil = state_.veil;
    glUniform4f(program.veil, veil.keep, veil.r, veil.g, veil.b);
    glUniform1f(program.veilByAlpha,
                state_.source == GL_ONE && state_.destination == GL_ONE_MINUS_SRC_ALPHA ? 1.0f : 0.0f);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, state_.second);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state_.texture);
  glBlendFunc(state_.source, state_.destination);
  if (state_.scissor.isOn) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(state_.scissor.x, state_.scissor.y, state_.scissor.width, state_.scissor.height);
  } else {
    // GL keeps the scissor test from one draw to the next, so a run without one must turn it off.
    glDisable(GL_SCISSOR_TEST);
  }

  // This binding must be in place before the attribute pointers are set, since each records the
  // buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.vertices.size() * sizeof(Vertex)),
               pending_.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.indices.size() * sizeof(std::uint16_t)),
               pending_.indices.data(), GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kPosition);
  glEnableVertexAttribArray(kTexCoord);
  glEnableVertexAttribArray(kColor);
  // The attributes lie in the bound buffer: GL takes their offsets in the place of pointers.
  // NOLINTBEGIN(performance-no-int-to-ptr)
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised: a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  // NOLINTEND(performance-no-int-to-ptr)
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pending_.indices.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
  // Empties the geometry but keeps `state_`, so a following mesh with the same state starts a new
  // run from index 0.
  pending_.clear();
}

}  // namespace platform::render
