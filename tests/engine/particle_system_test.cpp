/*
 * Flies particles in fixed steps of a sixtieth of a second and compares them with motion worked
 * out by hand. Many tests keep a single particle alive, so one position, size or colour can be
 * checked exactly. The emitter's place is passed in at each step, and the random numbers come from
 * a fixed seed, so a run can be repeated. The last part draws one particle from each of many seeds
 * to measure how far each variance reaches. The y axis points down throughout.
 */
#include "engine/particles/particle_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Expected values count on this step: 30 frames are half a second.
constexpr double kFrame = 1.0 / 60;

// One particle at a time, born on the first frame.
ParticleParams single(ParticleParams params = {}) {
  // Overrides whatever the caller gave, so that index 0 cannot mean a different particle of
  // several.
  params.maxParticles = 1;
  return params;
}

// Bundles an emitter with its source and random numbers. A test may change the source between
// frames, and the next step uses the new one.
struct Flight {
  explicit Flight(const ParticleParams& params, Transform source = {}, std::uint64_t seed = 7)
      : system(params), source(source), random(seed) {}

  void frames(int count) {
    for (int i = 0; i < count; ++i) system.step(kFrame, source, random);
  }
  // The access is checked: asking when no particle is alive throws instead of reading past the
  // end.
  const Particle& only() const { return system.particles().at(0); }

  ParticleSystem system;
  Transform source;
  Random random;
};

TEST(ParticleSystem, FliesAtItsSpeedAndFallsUnderGravity) {
  // The life of 2 s keeps the particle from dying at the end of the second that is measured.
  Flight run(single({.particleLifespan = 2, .angle = 0, .speed = 120, .gravityy = 300}));
  run.frames(60);
  EXPECT_NEAR(run.only().position.x, 120, 1e-9);
  // The exact value is 300 / 2 = 150. Summing 60 steps gives 152.5 if the speed is updated before
  // the position and 147.5 if after, so the margin of 3 allows both.
  EXPECT_NEAR(run.only().position.y, 150, 3);  // Half of g t squared, give or take the step.
}

TEST(ParticleSystem, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  Flight run(single({.particleLifespan = 2}), Transform{.tx = 100, .ty = 50});
  run.frames(1);
  run.source = Transform{.tx = 400, .ty = 300};
  run.frames(10);
  // With no speed or gravity given, any change would come from the moved source.
  EXPECT_EQ(run.only().position, (Vec2{100, 50}));
}

TEST(ParticleSystem, EmitterTypeOneCirclesFromTheOuterRadiusToTheInner) {
  Flight run(single({.emitterType = 1,
                     .particleLifespan = 1,
                     .angle = 0,
                     .maxRadius = 200,
                     .minRadius = 40,
                     .rotatePerSecond = 90}),
             Transform{.tx = 500, .ty = 300});
  run.frames(30);
  const Vec2 fromSource = run.only().position - Vec2{500, 300};
  // The radius shrinks evenly over the life: 200 - (200 - 40) / 2 = 120.
  EXPECT_NEAR(fromSource.length(), 120, 1e-6);  // Half way in, half a life on.
  // Both parts are negated because the particle stands opposite its angle. At 45 degrees it is up
  // and to the left of the source, about 85 units each way.
  EXPECT_NEAR(degrees(std::atan2(-fromSource.y, -fromSource.x)), 45, 1e-6);
}

TEST(ParticleSystem, KeepsAStreamOfMaxParticlesAndNeverMore) {
  Flight run({.maxParticles = 60, .particleLifespan = 1});
  run.frames(30);
  // Births are spread over one lifespan, here 60 a second or one a frame, and not released in a
  // burst. Nothing has died yet after 30 frames.
  EXPECT_NEAR(run.system.particles().size(), 30, 1);
  int most = 0;
  for (int i = 0; i < 120; ++i) {
    run.frames(1);
    most = std::max(most, static_cast<int>(run.system.particles().size()));
  }
  EXPECT_EQ(most, 60);
}

// Births end after 30 frames, but the last particle lives for about 60 more. At frame 40 all are
// still alive, at 80 the oldest have gone, and at 100 none is left. The state stays Playing until
// that last death.
TEST(ParticleSystem, ADurationEndsInStoppedOnceTheLastParticleHasDied) {
  Flight run({.maxParticles = 30, .duration = 0.5, .particleLifespan = 1});
  run.frames(40);
  const std::size_t afterTheDuration = run.system.particles().size();
  EXPECT_EQ(run.system.state(), EmitterState::Playing);
  run.frames(40);
  EXPECT_LT(run.system.particles().size(), afterTheDuration);  // None were born meanwhile.
  EXPECT_EQ(run.system.state(), EmitterState::Playing);
  run.frames(20);
  EXPECT_TRUE(run.system.particles().empty());
  EXPECT_EQ(run.system.state(), EmitterState::Stopped);
}

TEST(ParticleSystem, WithoutADurationItPlaysOn) {
  Flight run({.maxParticles = 10, .particleLifespan = 0.1});
  // Ten seconds are a hundred lifespans, so births must have gone on long after the first
  // particles died.
  run.frames(600);
  EXPECT_EQ(run.system.state(), EmitterState::Playing);
}

TEST(ParticleSystem, PauseFreezesStartResumesAndStopLetsTheLastOnesLive) {
  Flight run(single({.particleLifespan = 1, .speed = 60}));
  run.frames(10);
  run.system.pause();
  const Vec2 frozen = run.only().position;
  // More frames than a whole life, so the particle's age has to stand still along with its
  // position.
  run.frames(100);
  EXPECT_EQ(run.only().position, frozen);
  EXPECT_EQ(run.system.state(), EmitterState::Paused);

  run.system.start();
  run.frames(1);
  EXPECT_GT(run.only().position.x, frozen.x);

  run.system.stop();
  // Stopping by hand changes the state at once, while a particle is still in flight; a duration
  // that runs out waits for the last one.
  EXPECT_EQ(run.system.state(), EmitterState::Stopped);
  // The particle has now lived 10 + 1 + 20 = 31 of its 60 frames. The paused ones do not count.
  run.frames(20);
  EXPECT_EQ(run.system.particles().size(), 1u);  // Still the first, flying on.
  run.frames(40);
  EXPECT_TRUE(run.system.particles().empty());
  // Another full life without a birth shows that a stopped emitter does not replace its dead.
  run.frames(60);
  EXPECT_TRUE(run.system.particles().empty());
}

TEST(ParticleSystem, SizeTurnAndColourGoFromStartToFinishOverALife) {
  Flight run(single({.particleLifespan = 1,
                     .startParticleSize = 80,
                     .finishParticleSize = 20,
                     .rotationStart = 0,
                     .rotationEnd = 360,
                     .startColorRed = 1,
                     .startColorAlpha = 1,
                     .finishColorRed = 0,
                     .finishColorAlpha = 0}));
  run.frames(30);
  // Half a life gives the midpoint of each pair: (80 + 20) / 2 = 50, and half of the 360 degree
  // turn.
  EXPECT_NEAR(run.only().size, 50, 1e-9);
  EXPECT_NEAR(run.only().rotation, 180, 1e-9);
  EXPECT_NEAR(run.only().color.r, 0.5, 1e-9);
  EXPECT_NEAR(run.only().color.a, 0.5, 1e-9);
}

TEST(ParticleSystem, YCoordFlippedTurnsTheMotionUpsideDown) {
  for (const double flipped : {-1.0, 1.0}) {
    Flight run(single({.particleLifespan = 1,
                       .angle = 90,
                       .speed = 60,
                       .rotationStart = 30,
                       .rotationEnd = 30,
                       .yCoordFlipped = flipped}),
               Transform{.ty = 300});
    run.frames(30);
    // The particle covers 60 * 0.5 = 30 units. With -1 it ends at 330, which is down, and with 1
    // at 270, which is up.
    EXPECT_NEAR(run.only().position.y, 300 - flipped * 30, 1e-9) << flipped;
    // The sprite's own turn changes sign together with the motion: 30 degrees for -1 and -30 for
    // 1.
    EXPECT_NEAR(run.only().rotation, -flipped * 30, 1e-9) << flipped;
  }
}

TEST(ParticleSystem, TheEmittersTurnAndScaleCarryOverToItsParticles) {
  const Transform turnedAndDoubled{.a = 0, .b = 2, .c = -2, .d = 0, .tx = 100};  // 90 degrees clockwise, scale 2.
  Flight run(
      single({.particleLifespan = 1, .angle = 0, .speed = 60, .startParticleSize = 10, .finishParticleSize = 10}),
      turnedAndDoubled);
  run.frames(30);
  // In the emitter's own frame the particle has flown 30 to the right. The transform turns that to
  // down and doubles it, so x stays at 100 and y becomes 60.
  EXPECT_NEAR(run.only().position.x, 100, 1e-9);
  EXPECT_NEAR(run.only().position.y, 60, 1e-9);
  EXPECT_NEAR(run.only().size, 20, 1e-9);
  EXPECT_NEAR(run.only().rotation, 90, 1e-9);
}

TEST(ParticleSystem, RadialAndTangentialAccelerationPushAwayFromAndAroundTheSource) {
  // The small speed matters: it carries the particle off the source, and until then there is no
  // direction to push away from or around.
  Flight outward(single({.particleLifespan = 1, .angle = 0, .speed = 10, .radialAcceleration = 100}));
  Flight around(single({.particleLifespan = 1, .angle = 0, .speed = 10, .tangentialAcceleration = 100}));
  outward.frames(30);
  around.frames(30);
  // Its own speed gives 5, and the push adds about 100 * 0.5 * 0.5 / 2 = 12.5, so 15 is passed
  // with some room.
  EXPECT_GT(outward.only().position.x, 5 + 10);  // Faster than its own speed alone.
  EXPECT_NEAR(outward.only().position.y, 0, 1e-9);
  EXPECT_GT(around.only().position.y, 5);  // Clockwise: down, from the right of the source.
}

TEST(ParticleSystem, ChangedParamsConcernOnlyTheParticlesStillToCome) {
  Flight run(single({.particleLifespan = 1, .gravityy = 100}));
  run.frames(10);
  const double fallen = run.only().position.y;
  // A living particle has to keep the values it was born with. If it took up this gravity, it
  // would turn round within a few frames and end above where it was.
  run.system.params.gravityy = -1000;
  run.system.params.emitterType = 1;
  run.frames(10);
  EXPECT_GT(run.only().position.y, fallen);
}

TEST(ParticleSystem, AZeroLifespanEmitsNothingAndDoesNotStall) {
  // Births per second depend on maxParticles over the lifespan, which has no finite value here;
  // the step must still return.
  Flight run({.maxParticles = 50, .particleLifespan = 0});
  run.frames(10);
  EXPECT_TRUE(run.system.particles().empty());
}

// Each parameter's variance spreads its values over value ± variance, and no further. Every particle is read one
// frame after its birth.
struct Spread {
  const char* name;
  ParticleParams params;
  // Works back from a particle one frame old to the value drawn at its birth. A plain function
  // pointer is enough because the readers capture nothing.
  double (*read)(const Particle&);
  // The ends of the range, low being the smaller number even when the value is negative: -50 ± 10
  // runs from -60 to -40.
  double low, high;
};

class VarianceTest : public testing::TestWithParam<Spread> {};

TEST_P(VarianceTest, SpreadsOverTheWholeRangeAndNoFurther) {
  const Spread& spread = GetParam();
  double least = INFINITY, most = -INFINITY;
  // A new seed for each run gives 300 separate draws, and the same ones every time the test runs.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Flight run(single(spread.params), {}, seed);
    run.frames(1);
    least = std::min(least, spread.read(run.only()));
    most = std::max(most, spread.read(run.only()));
  }
  // Both extremes must come within 5 % of their ends: for lifespans of 15 to 25 that is below 15.5
  // and above 24.5. With even draws, the chance that 300 of them all miss one such strip is about
  // 2 in 10 million.
  const double margin = (spread.high - spread.low) * 0.05;
  EXPECT_GE(least, spread.low - 1e-9);
  EXPECT_LE(most, spread.high + 1e-9);
  EXPECT_LT(least, spread.low + margin);
  EXPECT_GT(most, spread.high - margin);
}

// Start values have already moved for one frame, so their readers take that frame's change off
// again. Finish values are not stored at all; they are found by running the rate on over the
// seconds left. A lifespan drawn as 18 reads as 18 - 1/60, and adding the frame restores it.
// Changing when a newborn particle is first advanced would shift these sums.
INSTANTIATE_TEST_SUITE_P(
    Parameters, VarianceTest,
    testing::Values(
        Spread{"lifespan",
               {.particleLifespan = 20, .particleLifespanVariance = 5},
               [](const Particle& p) { return p.secondsLeft + kFrame; },
               15,
               25},
        Spread{"angle",
               {.angle = 90, .angleVariance = 30, .speed = 100},
               [](const Particle& p) { return degrees(std::atan2(p.velocity.y, p.velocity.x)); },
               60,
               120},
        Spread{"speed",
               {.speed = 100, .speedVariance = 20},
               [](const Particle& p) { return p.velocity.length(); },
               80,
               120},
        Spread{"source x", {.sourcePositionVariancex = 40}, [](const Particle& p) { return p.offset.x; }, -40, 40},
        Spread{"source y", {.sourcePositionVariancey = 25}, [](const Particle& p) { return p.offset.y; }, -25, 25},
        Spread{"radial",
               {.radialAcceleration = 50, .radialAccelVariance = 10},
               [](const Particle& p) { return p.radialAcceleration; },
               40,
               60},
        Spread{"tangential",
               {.tangentialAcceleration = -50, .tangentialAccelVariance = 10},
               [](const Particle& p) { return p.tangentialAcceleration; },
               -60,
               -40},
        Spread{"max radius",
               {.emitterType = 1, .maxRadius = 100, .maxRadiusVariance = 30},
               [](const Particle& p) { return p.radius - p.radiusPerSecond * kFrame; },
               70,
               130},
        Spread{"min radius",
               {.emitterType = 1, .maxRadius = 100, .minRadius = 50, .minRadiusVariance = 20},
               [](const Particle& p) { return p.radius + p.radiusPerSecond * p.secondsLeft; },
               30,
               70},
        Spread{"rotate per second",
               {.emitterType = 1, .rotatePerSecond = 90, .rotatePerSecondVariance = 45},
               [](const Particle& p) { return p.anglePerSecond; },
               45,
               135},
        Spread{"start size",
               {.startParticleSize = 40, .startParticleSizeVariance = 10},
               [](const Particle& p) { return p.size - p.sizePerSecond * kFrame; },
               30,
               50},
        Spread{"finish size",
               {.finishParticleSize = 40, .finishParticleSizeVariance = 10},
               [](const Particle& p) { return p.size + p.sizePerSecond * p.secondsLeft; },
               30,
               50},
        Spread{"rotation start",
               {.rotationStart = 90, .rotationStartVariance = 90},
               [](const Particle& p) { return p.rotation - p.rotationPerSecond * kFrame; },
               0,
               180},
        Spread{"rotation end",
               {.rotationEnd = 90, .rotationEndVariance = 90},
               [](const Particle& p) { return p.rotation + p.rotationPerSecond * p.secondsLeft; },
               0,
               180},
        Spread{"start red",
               {.startColorRed = 0.5, .startColorVarianceRed = 0.25},
               [](const Particle& p) { return p.color.r - p.colorPerSecond.r * kFrame; },
               0.25,
               0.75},
        Spread{"start green",
               {.startColorGreen = 0.5, .startColorVarianceGreen = 0.25},
               [](const Particle& p) { return p.color.g - p.colorPerSecond.g * kFrame; },
               0.25,
               0.75},
        Spread{"start blue",
               {.startColorBlue = 0.5, .startColorVarianceBlue = 0.25},
               [](const Particle& p) { return p.color.b - p.colorPerSecond.b * kFrame; },
               0.25,
               0.75},
        Spread{"start alpha",
               {.startColorAlpha = 0.5, .startColorVarianceAlpha = 0.25},
               [](const Particle& p) { return p.color.a - p.colorPerSecond.a * kFrame; },
               0.25,
               0.75},
        Spread{"finish red",
               {.finishColorRed = 0.5, .finishColorVarianceRed = 0.25},
               [](const Particle& p) { return p.color.r + p.colorPerSecond.r * p.secondsLeft; },
               0.25,
               0.75},
        Spread{"finish green",
               {.finishColorGreen = 0.5, .finishColorVarianceGreen = 0.25},
               [](const Particle& p) { return p.color.g + p.colorPerSecond.g * p.secondsLeft; },
               0.25,
               0.75},
        Spread{"finish blue",
               {.finishColorBlue = 0.5, .finishColorVarianceBlue = 0.25},
               [](const Particle& p) { return p.color.b + p.colorPerSecond.b * p.secondsLeft; },
               0.25,
               0.75},
        Spread{"finish alpha",
               {.finishColorAlpha = 0.5, .finishColorVarianceAlpha = 0.25},
               [](const Particle& p) { return p.color.a + p.colorPerSecond.a * p.secondsLeft; },
               0.25,
               0.75}),
    [](const testing::TestParamInfo<Spread>& info) {
      std::string name = info.param.name;
      // GoogleTest allows only letters, digits and underscores in these names, so "source x"
      // becomes source_x. They must also differ from each other.
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace engine
