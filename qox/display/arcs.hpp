#pragma once

#include <vector>

#include "qox/globals/var_palette.hpp"

// Elliptical arcs drawn as a line or filled as a polygon, and circular pie slices. The elliptical ones take maths
// angles (degrees, 0 right, counter-clockwise on the screen, so 90 is up); pie slices take compass degrees.
namespace qox {

struct ArcOptions {
  double w = 99;  // The ellipse's width and height.
  double h = 69;
  double s = 0;  // From this angle up to `e`, in degrees.
  double e = 360;
  double rotation = 0;
  Color strokeColor = _RED_;
  double strokeWidth = 6;
  double increment = 0.02;  // Between samples, in radians.
  Color fillColor = _C_;    // Of `polygonArc`.
};

// The arc's points about the ellipse's centre, one every `increment` from `s` up to `e`, not beyond.
std::vector<Vec2> arcPoints(const ArcOptions& options);

// A line from the ellipse's centre to the arc's start and along the arc, in a group placed at `at`.
Group arcLine(Group parent, Vec2 at, const ArcOptions& options = {});

// The region between the arc and its chord. Like any polygon it is placed by the centre of its box, so for less than a
// full turn `at` is that centre, not the ellipse's.
Shape polygonArc(Group parent, Vec2 at, const ArcOptions& options = {});

// The slice's centre and then a point every degree from `startAngle` to `endAngle`, the end too when the difference
// is whole.
std::vector<Vec2> arcSliceVertices(double startAngle = 0, double endAngle = 90, double radius = 150);

// A pie slice on the stage at (0, 0); the caller places it, often by an anchor on the slice's centre.
Shape newArc(double startAngle = 0, double endAngle = 90, double radius = 150);

}  // namespace qox
