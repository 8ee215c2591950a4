#pragma once

#include <vector>

#include "qox/qox.hpp"

// The library's small vector arithmetic. Two conventions of angle meet here, and each function keeps to one:
// compass degrees (0 up, 90 right, clockwise on the screen) for directions, display degrees (0 right, 90 down, the
// engine's rotation) for rotations. A compass angle is the display angle plus 90.
namespace qox {

Vec2 f_angle2Vec(double compassDegrees);  // The unit vector: (sin a, -cos a).
Vec2 f_vecScale(Vec2 vector, double factor);
double f_twoPointLength(Vec2 from, Vec2 to);
double f_twoPointRotation(Vec2 from, Vec2 to);  // Display degrees, -180 to 180.
double f_angleFromCenter(Vec2 point);           // Display degrees from the content's centre.
Vec2 f_twoPointMiddle(Vec2 a, Vec2 b);

// The points `gap` apart along the segment, from the first point on; the second is among them only when the length
// is a whole number of gaps. Equal points, or a gap that is not above 0, give the first point alone.
std::vector<Vec2> f_everyPointBetweenTwoPoints(Vec2 from, Vec2 to, double gap = 9);

}  // namespace qox
