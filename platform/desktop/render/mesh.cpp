/*
 * Builds triangles for filled outlines, bands and textured quads, and can cut a finished mesh down
 * to a set of boxes. Fills and bands push points out along normals or miters, have Paint::at turn
 * each into a vertex with full, partial or zero coverage, and stitch neighbouring rows together
 * with quads; the blend between rows makes the soft edge. The functions append to the mesh they
 * are given, so each notes the vertex count first and offsets its indices by it. Indices are
 * stored in 16 bits, so a mesh has to stay within 65536 vertices.
 */
#include "platform/desktop/render/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {
namespace {

constexpr double kFringe = 0.5;      // Half the fringe, on each side of the true edge.
constexpr double kLongestMiter = 4;  // A sharper corner is cut at this many half-widths.

Vec normalized(Vec p) {
  const double length = std::hypot(p.x, p.y);
  // Two equal points give a zero vector instead of a division by zero, so a repeated point yields
  // a zero normal.
  return length > 1e-12 ? p * (1 / length) : Vec{};
}

// The unit normal to the left of a direction in a y-down frame turned so that a ring of positive area has it outside.
Vec normalOf(Vec from, Vec to, double orientation) {
  // For the top edge of a clockwise ring, from (0,0) to (1,0), this gives (0,-1), which is up and
  // outside. An orientation of -1 flips it for a ring that turns the other way.
  const Vec d = normalized(to - from);
  return Vec{d.y, -d.x} * orientation;
}

// The corner's offset direction, long enough that the offset edges stay `1` from the outline.
Vec miter(Vec before, Vec after) {
  // The mean of two unit normals gets shorter as the corner sharpens, and dividing by its squared
  // length makes up for that. For (0,-1) and (1,0) the mean is (0.5,-0.5), its square 0.5 and the
  // result (1,-1), which is 1 from both edges. The limit applies to the factor and takes hold for
  // turns beyond 120 degrees.
  const Vec mean = (before + after) * 0.5;
  const double squared = dot(mean, mean);
  // The path doubles back on itself and the normals cancel out, leaving no direction to scale.
  if (squared < 1e-12) return before;
  return mean * std::min(1 / squared, kLongestMiter);
}

std::vector<Vec> ringMiters(std::span<const Vec> ring) {
  const double orientation = signedArea(ring) >= 0 ? 1 : -1;
  const std::size_t count = ring.size();
  std::vector<Vec> miters(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Adding `count` before subtracting keeps the unsigned index from wrapping: with 4 points, the
    // one before 0 is (0 + 4 - 1) % 4 = 3.
    const Vec previous = ring[(i + count - 1) % count], next = ring[(i + 1) % count];
    miters[i] = miter(normalOf(previous, ring[i], orientation), normalOf(ring[i], next, orientation));
  }
  return miters;
}

// Adds the four vertices of a band's cross-section at `centre`: outer fade, outer core, inner core, inner fade.
void crossSection(Mesh& mesh, Vec centre, Vec normal, double halfWidth, double coverage, const Paint& paint) {
  // bandWidth() keeps the half-width at 0.5 or more, so the core is never negative. At exactly 0.5
  // the two core vertices coincide, and the band is just its two fades.
  const double core = halfWidth - kFringe, edge = halfWidth + kFringe;
  mesh.vertices.push_back(paint.at(centre + normal * edge, 0));
  mesh.vertices.push_back(paint.at(centre + normal * core, coverage));
  mesh.vertices.push_back(paint.at(centre - normal * core, coverage));
  mesh.vertices.push_back(paint.at(centre - normal * edge, 0));
}

// Both arguments are the index of a section's first vertex. The three quads are the outer fade,
// the core and the inner fade, which relies on the vertex order of crossSection().
void joinSections(Mesh& mesh, std::uint32_t first, std::uint32_t second) {
  for (std::uint32_t band = 0; band < 3; ++band) {
    mesh.quad(first + band, second + band, second + band + 1, first + band + 1);
  }
}

// A band thinner than a pixel is drawn one pixel wide and fainter.
void bandWidth(double width, double& halfWidth, double& coverage) {
  // A width of 0.25 becomes a half-width of 0.5 with coverage 0.25; a width of 3 becomes 1.5 with
  // coverage 1.
  halfWidth = std::max(width, 1.0) / 2;
  coverage = std::clamp(width, 0.0, 1.0);
}

}  // namespace

double signedArea(std::span<const Vec> ring) {
  double area = 0;
  // `j` trails `i` and starts at the last point, so the closing edge is counted too. For an empty
  // ring its start value wraps round, but the loop never runs.
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) area += cross(ring[j], ring[i]);
  return area / 2;
}

Affine compose(const Affine& o, const Affine& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

bool invert(const Affine& m, Affine& inverse) {
  const double determinant = m.a * m.d - m.b * m.c;
  // `inverse` is left untouched in this case, so the result has to be checked before it is used.
  if (std::abs(determinant) < 1e-18) return false;
  const double s = 1 / determinant;
  inverse = {m.d * s, -m.b * s, -m.c * s, m.a * s, (m.c * m.ty - m.d * m.tx) * s, (m.b * m.tx - m.a * m.ty) * s};
  return true;
}

// The determinant is the change in area, so its root is the mean stretch: scaling by 2 and 8 gives
// 4. The absolute value lets mirrored transforms through.
double lengthScale(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Rgba premultiply(const Color& color, double coverage) {
  // Coverage isn't clamped and must lie within 0 to 1. Since it scales alpha before the channels
  // are multiplied, no channel can exceed alpha: red 1 at alpha 0.5 and coverage 0.5 gives 64 for
  // both.
  const double alpha = std::clamp(color.a, 0.0, 1.0) * coverage;
  const auto byte = [alpha](double channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * alpha * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), static_cast<std::uint8_t>(std::lround(alpha * 255))};
}

void Mesh::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  for (const std::uint32_t index : {a, b, c, a, c, d}) indices.push_back(static_cast<std::uint16_t>(index));
}

Vertex Paint::at(Vec pixel, double coverage) const {
  const Vec local = apply(toLocal, pixel);
  // The origin is the box's centre, so with a width of 10, x from -5 to 5 maps to 0 to 1. The
  // lower bound avoids dividing by zero for a flat box.
  const double u = local.x / std::max(width, 1e-9) + 0.5, v = local.y / std::max(height, 1e-9) + 0.5;
  double along = 0;
  switch (direction) {
    case Direction::Down: along = v; break;
    case Direction::Up: along = 1 - v; break;
    case Direction::Right: along = u; break;
    case Direction::Left: along = 1 - u; break;
  }
  // Fringe vertices can lie just outside the box, so the position along the gradient is clamped to
  // the end colours.
  const Color color = from == to ? from : mix(from, to, std::clamp(along, 0.0, 1.0));
  return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u), static_cast<float>(v),
          premultiply(color, coverage)};
}

void fillRing(Mesh& mesh, std::span<const Vec> ring, std::span<const std::uint16_t> triangles, const Paint& paint) {
  if (ring.size() < 3) return;
  const auto miters = ringMiters(ring);
  const auto inner = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto count = static_cast<std::uint32_t>(ring.size());
  // The first row lies half a pixel inside the outline at full coverage and the second half a
  // pixel outside at none. Point `i` of the outer row is therefore always `count` vertices after
  // its partner.
  for (std::uint32_t i = 0; i < count; ++i) mesh.vertices.push_back(paint.at(ring[i] - miters[i] * kFringe, 1));
  for (std::uint32_t i = 0; i < count; ++i) mesh.vertices.push_back(paint.at(ring[i] + miters[i] * kFringe, 0));
  for (const auto index : triangles) mesh.indices.push_back(static_cast<std::uint16_t>(inner + index));
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    mesh.quad(inner + i, inner + next, inner + count + next, inner + count + i);
  }
}

void strokeRing(Mesh& mesh, std::span<const Vec> ring, double width, const Paint& paint) {
  if (ring.size() < 2 || width <= 0) return;
  double halfWidth = 0, coverage = 0;
  bandWidth(width, halfWidth, coverage);
  const auto miters = ringMiters(ring);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto count = static_cast<std::uint32_t>(ring.size());
  for (std::uint32_t i = 0; i < count; ++i) crossSection(mesh, ring[i], miters[i], halfWidth, coverage, paint);
  // Each section takes four vertices, and the modulo joins the last one back to the first to close
  // the band.
  for (std::uint32_t i = 0; i < count; ++i) joinSections(mesh, first + 4 * i, first + 4 * ((i + 1) % count));
}

void strokePath(Mesh& mesh, std::span<const Vec> path, double width, const Paint& paint) {
  if (path.size() < 2 || width <= 0) return;
  double halfWidth = 0, coverage = 0;
  bandWidth(width, halfWidth, coverage);
  // Round joins sweep the normal from one segment's to the next in steps that stay within a quarter pixel.
  const double step = 2 * std::acos(std::clamp(1 - 0.25 / (halfWidth + kFringe), -1.0, 1.0));
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto normalAlong = [](Vec from, Vec to) { return normalOf(from, to, 1); };
  crossSection(mesh, path[0], normalAlong(path[0], path[1]), halfWidth, coverage, paint);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec incoming = normalAlong(path[i - 1], path[i]);
    // The last point has no next segment, so it reuses the incoming normal, giving no turn and a
    // single closing section.
    const Vec outgoing = i + 1 < path.size() ? normalAlong(path[i], path[i + 1]) : incoming;
    const double turn = std::atan2(cross(incoming, outgoing), dot(incoming, outgoing));
    // A width of 9 gives a step of about 0.635 radians, so a right angle of 1.571 takes 3 steps.
    // The floor of 0.05 bounds the count for very wide bands to 63 on a half turn.
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / std::max(step, 0.05)));
    for (int s = 0; s <= steps; ++s) {
      // A straight continuation has no steps but still adds one section; the test avoids 0 / 0.
      const double angle = steps ? turn * s / steps : 0;
      const Vec normal{incoming.x * std::cos(angle) - incoming.y * std::sin(angle),
                       incoming.x * std::sin(angle) + incoming.y * std::cos(angle)};
      crossSection(mesh, path[i], normal, halfWidth, coverage, paint);
    }
  }
  // Joins add a varying number of sections, so they are counted from the vertices. They lie in
  // path order, so linking neighbours covers segments and joins alike.
  const auto sections = (static_cast<std::uint32_t>(mesh.vertices.size()) - first) / 4;
  for (std::uint32_t s = 0; s + 1 < sections; ++s) joinSections(mesh, first + 4 * s, first + 4 * (s + 1));
}

void texturedQuad(Mesh& mesh, const Vec (&corners)[4], const Vec (&texCoords)[4], Rgba color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int i = 0; i < 4; ++i) {
    mesh.vertices.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y),
                             static_cast<float>(texCoords[i].x), static_cast<float>(texCoords[i].y), color});
  }
  mesh.quad(first, first + 1, first + 2, first + 3);
}

// Each triangle is clipped separately against every box it meets and added once per box, which is
// why overlapping boxes would draw the shared area twice. `cut` is appended to, not cleared.
void cutToBoxes(const Mesh& mesh, std::span<const PixelBox> boxes, Mesh& cut) {
  const auto between = [](const Vertex& a, const Vertex& b, double t) {
    const auto mixed = [t](double p, double q) { return p + (q - p) * t; };
    const auto channel = [&](std::uint8_t p, std::uint8_t q) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(mixed(p, q), 0.0, 255.0)));
    };
    return Vertex{static_cast<float>(mixed(a.x, b.x)),
                  static_cast<float>(mixed(a.y, b.y)),
                  static_cast<float>(mixed(a.u, b.u)),
                  static_cast<float>(mixed(a.v, b.v)),
                  {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
                   channel(a.color.a, b.color.a)}};
  };
  std::vector<Vertex> ring, kept;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex* corners[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                &mesh.vertices[mesh.indices[i + 2]]};
    PixelBox around{1e300, 1e300, -1e300, -1e300};
    for (const Vertex* p : corners) {
      around = {std::min(around.xMin, double(p->x)), std::min(around.yMin, double(p->y)),
                std::max(around.xMax, double(p->x)), std::max(around.yMax, double(p->y))};
    }
    const auto meets = [&](const PixelBox& box) {
      return box.xMin < around.xMax && box.xMax > around.xMin && box.yMin < around.yMax && box.yMax > around.yMin;
    };
    // A fringe, fading across a pixel, is left whole where it shows at all: cut, its new corners would round its
    // colours and the rasteriser set up its slopes afresh, changing the pixels along the cut by a level or two.
    if (corners[0]->color.a != corners[1]->color.a || corners[0]->color.a != corners[2]->color.a) {
      // Added once however many boxes it meets, so that its translucent pixels aren't blended
      // repeatedly.
      if (std::ranges::none_of(boxes, meets)) continue;
      const auto first = static_cast<std::uint32_t>(cut.vertices.size());
      for (const Vertex* p : corners) cut.vertices.push_back(*p);
      for (const std::uint32_t index : {first, first + 1, first + 2})
        cut.indices.push_back(static_cast<std::uint16_t>(index));
      continue;
    }
    for (const PixelBox& box : boxes) {
      if (!meets(box)) continue;
      // Every box starts again from the whole triangle, as the clipping below consumes `ring`.
      ring.assign({*corners[0], *corners[1], *corners[2]});
      // Each edge of the box in turn keeps the part of the ring on its inner side; a cut lands exactly on the edge.
      for (int edge = 0; edge < 4 && !ring.empty(); ++edge) {
        const bool isX = edge < 2;
        // Even edges are lower bounds and odd ones upper bounds, so the offset's sign is flipped
        // for the odd ones.
        const double at = edge == 0 ? box.xMin : edge == 1 ? box.xMax : edge == 2 ? box.yMin : box.yMax;
        const auto offset = [&](const Vertex& p) {
          const double d = (isX ? p.x : p.y) - at;
          return edge % 2 == 0 ? d : -d;  // At least 0 inside.
        };
        kept.clear();
        for (std::size_t k = 0; k < ring.size(); ++k) {
          const Vertex& a = ring[k];
          const Vertex& b = ring[(k + 1) % ring.size()];
          const double da = offset(a), db = offset(b);
          if (da >= 0) kept.push_back(a);
          // Exactly one end is inside, so the two offsets differ and the divisor can't be zero.
          // With offsets 3 and -1 the crossing lies 3 / 4 of the way from `a`, or 1 / 4 from `b`.
          if ((da >= 0) != (db >= 0)) {
            // From the same end whichever way round: two triangles that share the edge get the same new corner on
            // it, and no crack opens between them.
            const bool isForward = a.x < b.x || (a.x == b.x && a.y < b.y);
            Vertex crossing = isForward ? between(a, b, da / (da - db)) : between(b, a, db / (db - da));
            (isX ? crossing.x : crossing.y) = static_cast<float>(at);
            kept.push_back(crossing);
          }
        }
        std::swap(ring, kept);
      }
      // Nothing with an area is left inside this box.
      if (ring.size() < 3) continue;
      const auto first = static_cast<std::uint32_t>(cut.vertices.size());
      cut.vertices.insert(cut.vertices.end(), ring.begin(), ring.end());
      // Clipping a triangle to a box leaves a convex ring, so a fan from its first corner fills
      // it. Each edge adds at most one corner, so there are at most 7 corners and 5 triangles.
      for (std::uint32_t k = 1; k + 1 < ring.size(); ++k) {
        for (const std::uint32_t index : {first, first + k, first + k + 1})
          cut.indices.push_back(static_cast<std::uint16_t>(index));
      }
    }
  }
}

}  // namespace platform::render
