#pragma once

#include <optional>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

// Angles are compass degrees: 0 up, clockwise.
struct ArcsPointOptions {
  std::optional<double> x, y;  // The circle's centre; by default `centerX`, `centerY`.
  double radius = 200;
  int pointLength = 10;
  double angle = 0;  // The middle of the run of points.
  double pointSpaceAngle = 15;
  bool isShowReferencePoint = false;  // Leaves marker circles on the stage.
};

struct ArcsPoints {
  Vec2 circle_centerP;
  std::vector<Vec2> t_LtoR_P;        // All, by growing angle.
  std::vector<Vec2> t_L_half_P;      // The first half, from the middle outwards.
  std::vector<Vec2> t_R_half_P;      // The second half, from the middle outwards.
  std::vector<Vec2> t_arcs_centerP;  // The middle point of an odd count; empty for an even one.
};

// Points evenly spaced on an arc, symmetric about `angle`.
ArcsPoints fst_getArcsPoint(const ArcsPointOptions& options = {});

}  // namespace qox
