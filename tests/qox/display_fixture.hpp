#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "qox_fixture.hpp"

namespace qox {

// The library on the fake platform, with pictures of known sizes and a finger to touch with.
class DisplayTest : public QoxTest {
 protected:
  DisplayTest() {
    fake.graphics.images["images/tall.png"] = {300, 400};
    fake.graphics.images["images/wide.png"] = {200, 100};
    fake.graphics.images["images/square.png"] = {100, 100};
  }

  void touch(TouchPhase phase, Vec2 at, int finger = 0) { engine.touch(phase, at, finger); }
  void tap(Vec2 at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
  }
  // Down at `from`, through each point, and up at the last.
  void stroke(Vec2 from, std::initializer_list<Vec2> through) {
    touch(TouchPhase::Began, from);
    Vec2 last = from;
    for (const Vec2 point : through) touch(TouchPhase::Moved, last = point);
    touch(TouchPhase::Ended, last);
  }
};

inline ::testing::AssertionResult near(Vec2 actual, Vec2 expected, double tolerance = 1e-6) {
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), wanted (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace qox
