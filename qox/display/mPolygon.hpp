#pragma once

#include <optional>
#include <vector>

#include "qox/qox.hpp"

// Filled polygons of named shapes, for the lessons on shapes, the fly-in effects, the finger guide's pointer and the
// logo's hearts. Each is made on the stage at (0, 0) in the default fill; like every polygon it is placed by the
// centre of its box. Angles are compass degrees.
namespace qox {

struct EquilateralOptions {
  int vertices = 3;
  double radius = 300;  // The circle's diameter, despite its name: corners lie half of it from the centre.
};
Shape shapeEquilateral(const EquilateralOptions& options = {});

struct TriangleOptions {
  double radius = 300;  // A diameter, as above.
  double angle = 90;    // At the apex, held to 1..170.
};
Shape shapeTriangle(const TriangleOptions& options = {});

struct TrapezoidOptions {
  double top = 200;
  double bottom = 300;
  double twoSide = 300;  // The height.
};
Shape shapeTrapezoid(const TrapezoidOptions& options = {});

struct RhombusOptions {
  double width = 200;
  double height = 400;
};
Shape shapeRhombus(const RhombusOptions& options = {});

struct ParallelogramOptions {
  double width = 300;
  double height = 300;
  double displacement = 150;  // Of the top edge, to the right.
};
Shape shapeParallelogram(const ParallelogramOptions& options = {});

struct OvalOptions {
  double width = 200;
  double height = 300;
};
Shape shapeOval(const OvalOptions& options = {});

struct StarOptions {
  double radius = 200;
};
Shape shapeStar(const StarOptions& options = {});  // Five points, from a fixed drawing.

struct PointedStarOptions {
  double radius = 100;
  double radius_2_rate = 0.2;
  std::optional<double> radius_2;  // `radius` times the rate without it; 0 or less gives a tenth of `radius`.
  int pointed = 3;
  std::optional<double> angle_1;  // Between points: 360 / `pointed` without it.
  std::optional<double> angle_2;  // From a point to the next inner corner: 180 / `pointed` without it.
};
Shape shapePointedStar(const PointedStarOptions& options = {});

struct ArcShapeOptions {
  double startAngle = 0;
  double endAngle = 90;
  double radius = 150;
};
Shape shapeArc(const ArcShapeOptions& options = {});  // A pie slice.

struct HeartOptions {
  double pixelSize = 150;  // 10 or less gives 20.
  bool isArc = false;      // Round lobes.
};
Shape shapeHeart(const HeartOptions& options = {});

struct Heart2Options {
  double sizeRate = 1;
  bool isArc = false;
};
Shape shapeHeart_2(const Heart2Options& options = {});

// The outlines the builders fill, about the shape's own centre.
std::vector<Vec2> triangleVertices(const TriangleOptions& options);
std::vector<Vec2> trapezoidVertices(const TrapezoidOptions& options);
std::vector<Vec2> pointedStarVertices(const PointedStarOptions& options);
std::vector<Vec2> heartVertices(double scale, std::optional<double> arcOffset);  // Lobes rounded with an offset.

}  // namespace qox
