// Round trips from the base scene to every other one: what stays alive at the base, and the live heap, come back.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "endurance/round_trips.hpp"

namespace {

TEST(RoundTrips, TwentyTripsLeaveNothingBehind) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("fablewick-trips-{}", ::getpid());
  const endurance::TripReport report =
      endurance::playRoundTrips({.trips = 20, .folder = folder, .resources = std::getenv("FABLEWICK_RESOURCES")});
  std::filesystem::remove_all(folder);
  if (report.base.empty()) GTEST_SKIP() << "the scene table has no scene to start from";
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault << "\nreplay: " << report.replay;
}

TEST(RoundTrips, NoiseIsSmallAndAnyLeakOfATripIsNot) {
  EXPECT_TRUE(endurance::withinNoise(300, 306));
  EXPECT_FALSE(endurance::withinNoise(300, 320));  // One object a trip over twenty trips.
  EXPECT_FALSE(endurance::withinNoise(0, 20));
  EXPECT_TRUE(endurance::withinNoise(40, 12));  // Fewer is no leak.
}

}  // namespace
