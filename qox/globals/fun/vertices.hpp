#pragma once

#include <optional>
#include <vector>

#include "qox/qox.hpp"

// The outlines from which polygon shapes, star bursts and other drawings are built. Coordinates are about the
// shape's own centre unless two end points are given; angles are compass degrees (0 up, clockwise).
namespace qox {

// Keeps the first point, then each point at least `minDistance` from the last one kept, and always the last point.
std::vector<Vec2> f_getDistanceVertices(const std::vector<Vec2>& points, double minDistance = 30);

// A circular arc from `from` to `to`, one degree a sample, thinned. Its centre lies `offset` from the chord's middle,
// to the chord's left as seen on the screen; clockwise (the default) sweeps the long way round over that centre.
std::vector<Vec2> f_twoPointArcVertices(Vec2 from, Vec2 to, double offset = 100, bool isClockwise = true,
                                        double minDistance = 30);

// The ends and the control point of a quadratic curve; each one left out takes its own default.
struct CurvePoints {
  std::optional<double> x1;        // 99
  std::optional<double> y1;        // The content's centre
  std::optional<double> x2;        // 870
  std::optional<double> y2;        // The content's centre
  std::optional<double> controlX;  // The content's centre
  std::optional<double> controlY;  // 630
  double minDistance = 30;
};

// 99 samples strictly between the ends, each rounded to a tenth, thinned.
std::vector<Vec2> f_twoPointCurveVertices(const CurvePoints& points = {});

// `corners` corners on a circle `size` across, the first straight up, rounded to whole units.
std::vector<Vec2> f_shapeEquilateralVertices(int corners = 3, double size = 300);

// Outer and inner corners in turn, the first outer one straight up.
std::vector<Vec2> f_shapeStarVertices(int points = 5, double outerRadius = 30, double innerRadius = 15);

// The regular polygon closed by its first corner again, for a line.
std::vector<Vec2> f_lineEquilateralVertices(int corners = 3, double size = 300);

}  // namespace qox
