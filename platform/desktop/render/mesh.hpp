#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/draw_list.hpp"

namespace platform::render {

struct Vec {
  double x = 0, y = 0;
};

inline Vec operator+(Vec p, Vec q) { return {p.x + q.x, p.y + q.y}; }
inline Vec operator-(Vec p, Vec q) { return {p.x - q.x, p.y - q.y}; }
inline Vec operator*(Vec p, double s) { return {p.x * s, p.y * s}; }
inline double dot(Vec p, Vec q) { return p.x * q.x + p.y * q.y; }
inline double cross(Vec p, Vec q) { return p.x * q.y - p.y * q.x; }
double signedArea(std::span<const Vec> ring);  // Positive for a ring that turns clockwise on a y-down screen.

inline Vec apply(const Affine& m, Vec p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }
Affine compose(const Affine& outer, const Affine& inner);  // Applies `inner` first.
bool invert(const Affine& m, Affine& inverse);             // False when it flattens everything.
double lengthScale(const Affine& m);                       // How much it stretches lengths, on average.

// Premultiplied, 0 to 255.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Rgba premultiply(const Color& color, double coverage = 1);

// What the GL buffers hold: a position in pixels of the target, y down.
struct Vertex {
  float x, y, u, v;
  Rgba color;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  void clear() { vertices.clear(), indices.clear(); }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);  // Two triangles, a b c and a c d.
};

// Gives a vertex its texture coordinate and colour from where it lies in the item: the fill's box, width by height
// centred on the origin, runs from 0 to 1, and a gradient runs across it from `from` to `to`.
struct Paint {
  Affine toLocal;  // From target pixels to the item's coordinates.
  double width = 1, height = 1;
  Color from, to;  // Equal for one colour, not premultiplied.
  Direction direction = Direction::Down;

  Vertex at(Vec pixel, double coverage) const;
};

// A filled outline in pixels with a 1-pixel fringe that fades to nothing outside it. `triangles` index `ring`.
void fillRing(Mesh& mesh, std::span<const Vec> ring, std::span<const std::uint16_t> triangles, const Paint& paint);

// A band of `width` pixels centred on a closed outline, with mitred corners.
void strokeRing(Mesh& mesh, std::span<const Vec> ring, double width, const Paint& paint);

// A band of `width` pixels along an open path, with round joins.
void strokePath(Mesh& mesh, std::span<const Vec> path, double width, const Paint& paint);

// A box in the target's pixels, y down.
struct PixelBox {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  bool holds(const PixelBox& inner) const {
    return inner.xMin >= xMin && inner.yMin >= yMin && inner.xMax <= xMax && inner.yMax <= yMax;
  }
  double area() const { return std::max(0.0, xMax - xMin) * std::max(0.0, yMax - yMin); }
};

// The triangles of `mesh` cut to boxes that do not overlap, into `cut`: what lies inside a box is drawn as before,
// with its colours and texture coordinates, and what lies outside them all is not, but for the thin fringes along
// edges, which are kept whole where they reach a box. Boxes on whole pixels cut along pixels' edges.
void cutToBoxes(const Mesh& mesh, std::span<const PixelBox> boxes, Mesh& cut);

// A textured quad with no fringe; corners clockwise from the top left, texture corners likewise.
void texturedQuad(Mesh& mesh, const Vec (&corners)[4], const Vec (&texCoords)[4], Rgba color);

}  // namespace platform::render
