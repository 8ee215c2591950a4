/*
 * Gives the tests a fresh engine on a fake platform, with helpers that stand in for time and
 * fingers. Time passes by stepping frames, never by waiting for a clock, so results don't depend
 * on the machine's speed.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/api.hpp"
#include "engine/engine.hpp"
#include "support/fake_platform.hpp"

namespace engine {

// A fresh engine on the fake platform, with a picture or two the tests may load.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    fake.graphics.images["images/card.png"] = {200, 100};
    fake.graphics.images["images/dot.png"] = {10, 10};
  }

  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.step();
  }
  // Rounds to the nearest whole frame, so a quotient a hair below 6 still gives 6 steps.
  void wait(Millis time) { frames(static_cast<int>(time / kFrameTime + 0.5)); }

  void touch(TouchPhase phase, Vec2 at, int id = 0) { engine.touch(phase, at, id); }
  void tap(Vec2 at, int id = 0) {
    touch(TouchPhase::Began, at, id);
    touch(TouchPhase::Ended, at, id);
  }

  // Declared before the engine, which is built from it and so is also destroyed before it.
  testing_support::FakePlatform fake;
  Engine engine{fake.platform(), {}};
};

// Bounds compared within a small tolerance, with a readable failure.
inline ::testing::AssertionResult near(const Bounds& actual, const Bounds& expected, double tolerance = 1e-9) {
  // A NAN on either side fails the comparison, so it counts as not near.
  const bool isNear =
      std::abs(actual.xMin - expected.xMin) <= tolerance && std::abs(actual.yMin - expected.yMin) <= tolerance &&
      std::abs(actual.xMax - expected.xMax) <= tolerance && std::abs(actual.yMax - expected.yMax) <= tolerance;
  if (isNear) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got {" << actual.xMin << ", " << actual.yMin << ", " << actual.xMax << ", "
                                       << actual.yMax << "}, wanted {" << expected.xMin << ", " << expected.yMin << ", "
                                       << expected.xMax << ", " << expected.yMax << "}";
}

}  // namespace engine
