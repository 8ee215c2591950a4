/*
 * Places points on or beyond the visible screen's edges, either by pushing a given point past the
 * nearer edge or by turning a compass angle into an edge point.
 */
#include "qox/globals/fun/screen_edges.hpp"

#include <cmath>

#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"

namespace qox {

Vec2 f_screenEdgeOutside(Vec2 point, double distance, Orientation orientation) {
  if (orientation == Orientation::Horizontal) {
    point.x = point.x <= centerX ? screenLeft - distance : screenRight + distance;
  } else {
    point.y = point.y <= centerY ? screenTop - distance : screenBottom + distance;
  }
  return point;
}

Vec2 f_screenEdgeVertices(double compassDegrees, double margin) {
  // Adding 360 before the second `fmod` brings negative angles into range: -90 becomes 270.
  const double angle = std::fmod(std::fmod(std::round(compassDegrees), 360) + 360, 360);
  const Vec2 middle{centerX, centerY};
  const Vec2 half = Vec2{actualW, actualH} / 2;
  // The point starts on a circle around the corners, and the edge tests below replace one
  // coordinate and keep the other. With halves of 300 and 400 and no margin, 30 degrees gives a
  // radius of 500, so x stays 250 right of the middle and y moves to the top edge.
  Vec2 point = middle + f_angle2Vec(angle) * ((half.length() * 2 + margin) / 2);

  // The compass angles of the corners split the directions into the four edges; a corner's own angle is on both.
  const auto cornerAngle = [&](Vec2 corner) { return f_twoPointRotation(middle, middle + corner) + 90; };
  const double topRight = cornerAngle({half.x, -half.y});
  const double bottomRight = cornerAngle({half.x, half.y});
  const double bottomLeft = cornerAngle({-half.x, half.y});
  const double topLeft = cornerAngle({-half.x, -half.y}) + 360;
  if (angle >= bottomRight && angle <= bottomLeft) point.y = middle.y + half.y + margin;
  // The top edge spans the wrap at 0 degrees, hence the 360 added to `topLeft` and the "or" in
  // this test.
  if (angle >= topLeft || angle <= topRight) point.y = middle.y - half.y - margin;
  if (angle >= topRight && angle <= bottomRight) point.x = middle.x + half.x + margin;
  if (angle >= bottomLeft && angle <= topLeft) point.x = middle.x - half.x - margin;
  return point;
}

}  // namespace qox
