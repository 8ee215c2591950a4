/*
 * Checks how partly filled particle settings are laid over complete ones or over each other, and
 * that the field table reaches the parameters by name.
 */
#include "engine/particles/particle_params.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(ParticleOverrides, GiveTheirOwnValuesAndKeepTheRest) {
  // An alpha of 0 is a value that was given, not a gap. maxParticles is not given, so the 12
  // beneath shows through.
  const ParticleOverrides overrides{.textureFileName = "particle/star.png", .gravityy = -50, .finishColorAlpha = 0};
  const ParticleParams params = overrides.over(ParticleParams{.maxParticles = 12, .gravityy = 300});
  EXPECT_EQ(params.textureFileName, "particle/star.png");
  EXPECT_EQ(params.gravityy, -50);
  EXPECT_EQ(params.finishColorAlpha, 0);
  EXPECT_EQ(params.maxParticles, 12);
  EXPECT_EQ(params.blendFuncSource, 770);
}

TEST(ParticleOverrides, LaidOverOthersTheyWinAndTheOthersFillTheGaps) {
  const ParticleOverrides caller{.speed = 10};
  const ParticleOverrides preset{.textureFileName = "particle/snow.png", .angle = 90, .speed = 200};
  const ParticleOverrides merged = caller.over(preset);
  EXPECT_EQ(merged.speed, 10);
  EXPECT_EQ(merged.angle, 90);
  EXPECT_EQ(merged.textureFileName, "particle/snow.png");
  // Neither side gives a duration, so it stays empty and a later base can still fill it.
  EXPECT_FALSE(merged.duration.has_value());
}

TEST(ParticleFields, NameEveryNumberInTheFilesOrderAndReachIt) {
  const auto fields = particleFields();
  ASSERT_EQ(fields.size(), 50u);
  EXPECT_EQ(fields.front().name, "emitterType");
  EXPECT_EQ(fields.back().name, "yCoordFlipped");
  ParticleParams params;
  const auto gravity = std::ranges::find(fields, "gravityy", &ParticleField::name);
  ASSERT_NE(gravity, fields.end());
  // The arrow binds first: the entry yields a pointer to a member, which is then applied to
  // params.
  params.*gravity->value = 42;
  EXPECT_EQ(params.gravityy, 42);
}

}  // namespace
}  // namespace engine
