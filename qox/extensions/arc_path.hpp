#pragma once

#include <vector>

#include "qox/qox.hpp"

// The circles that the arc moves travel on. Angles here are compass degrees: 0 straight up from the centre, growing
// clockwise on the screen.
namespace qox::arc {

Vec2 compassPoint(Vec2 center, double radius, double angle);

// The compass angle, in tenths from 0.1 to 359.9, of the circle's point nearest to `point` by |dx| + |dy| taken to
// one decimal; among equals the smallest angle wins.
double nearestAngle(Vec2 center, double radius, Vec2 point);

struct Path {
  Vec2 center;
  double radius = 0;
  std::vector<Vec2> points;
};

// The centre of `arcMove::to`: `centerOffset` tenths of the half chord from the chord's midpoint, square to it, as the
// angle search finds the chord's ends; for a move from left to right a positive offset puts it above. Not clamped.
Vec2 stepCenter(Vec2 start, Vec2 end, int centerOffset);

// The path of `arcMove::to`: from one step past `start` to the first step within `rangeDegree` of `end`'s angle, at
// most 361 points. The centre lies `centerOffset` tenths of the half chord square to the chord, which is clamped to
// -16..16; for a move from left to right a positive offset puts it above.
Path stepPath(Vec2 start, Vec2 end, double rangeDegree, bool isClockwise, int centerOffset);

// The path of `arcMove::toV2`: a point every half degree from `start` up to `end` or the last one short of it. The
// centre lies `centerOffset` units from the chord's midpoint, below it for a move from left to right.
Path halfDegreePath(Vec2 start, Vec2 end, bool isClockwise, double centerOffset);

}  // namespace qox::arc
