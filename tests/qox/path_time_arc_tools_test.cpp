/*
 * Checks several small tools: time stamps, points spread along an arc, and the Android lookups of
 * the SD folder and storage cards. The clock, system folders and system files come from the fake
 * device, while the onAndroid flag decides whether the storage lookups do anything. Angles are
 * compass angles, 0 pointing up and growing clockwise, on a screen whose y grows downwards.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "qox/extensions/arc_path.hpp"
#include "qox/globals/fun_simple_tool/arcs_point.hpp"
#include "qox/globals/fun_simple_tool/storage_paths.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/globals/var.hpp"
#include "qox_fixture.hpp"

namespace qox {
namespace {

using ToolsTest = QoxTest;

TEST(TimeStr, WritesEachNumberWithTwoDigitsInThreeLayouts) {
  // std::tm counts months from 0 and years from 1900, so 11 and 120 mean December 2020.
  const std::tm morning{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 8, .tm_mon = 11, .tm_year = 120};
  const struct {
    int mode;
    const char* text;
  } cases[] = {{1, "20201208_090503"},
               {2, "2020_1208_090503"},
               {3, "2020_12_08_090503"},
               {0, "20201208_090503"},
               {7, "20201208_090503"}};
  // Modes outside 1 to 3, here 0 and 7, fall back to the first layout.
  for (const auto& [mode, text] : cases) EXPECT_EQ(timeStr(morning, mode), text) << mode;
}

TEST_F(ToolsTest, TheTimeStampIsTheDevicesClockNow) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // The zone was set to UTC just before because the stamp is in local time; 1700000000 is 22:13:20
  // there, and the two seconds waited below make it 22:13:22.
  EXPECT_EQ(fst_getTimeStr(3), "2023_11_14_221320");  // The fake device launched at 1700000000.
  wait(2s);
  EXPECT_EQ(fst_getTimeStr(), "20231114_221322");
}

// The compass angle of a point seen from a centre, -180 to 180.
double angleOf(Vec2 center, Vec2 point) { return degrees(std::atan2(point.x - center.x, center.y - point.y)); }

TEST_F(ToolsTest, ArcsPointsLieSymmetricallyAboutTheirAngle) {
  const ArcsPoints points = fst_getArcsPoint();
  EXPECT_EQ(points.circle_centerP, (Vec2{480, 320}));
  ASSERT_EQ(points.t_LtoR_P.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    // Ten points 15 degrees apart span 9 * 15 = 135 degrees, so they run from -67.5 to 67.5 about
    // the default angle of 0.
    EXPECT_NEAR(angleOf({480, 320}, points.t_LtoR_P[i]), -67.5 + 15 * i, 1e-9);
    EXPECT_NEAR((points.t_LtoR_P[i] - Vec2{480, 320}).length(), 200, 1e-9);
  }
  EXPECT_TRUE(points.t_arcs_centerP.empty());
  // Both halves are ordered from the middle outwards, so the left one is the reverse of its part
  // of t_LtoR_P. An even count has no centre point.
  EXPECT_EQ(points.t_L_half_P, (std::vector<Vec2>{points.t_LtoR_P[4], points.t_LtoR_P[3], points.t_LtoR_P[2],
                                                  points.t_LtoR_P[1], points.t_LtoR_P[0]}));
  EXPECT_EQ(points.t_R_half_P.front(), points.t_LtoR_P[5]);
  EXPECT_EQ(points.t_R_half_P.size(), 5u);
}

TEST_F(ToolsTest, AnOddCountHasAMiddlePointAndHalvesGoingOutwards) {
  // Five points put the middle at index 2, exactly on the angle; compass 90 points right, hence x
  // = 100.
  const ArcsPoints points = fst_getArcsPoint({.x = 0, .y = 0, .radius = 100, .pointLength = 5, .angle = 90});
  const auto& all = points.t_LtoR_P;
  EXPECT_EQ(points.t_arcs_centerP, std::vector<Vec2>{all[2]});
  EXPECT_NEAR(all[2].x, 100, 1e-9);
  EXPECT_EQ(points.t_L_half_P, (std::vector<Vec2>{all[1], all[0]}));
  EXPECT_EQ(points.t_R_half_P, (std::vector<Vec2>{all[3], all[4]}));
}

TEST_F(ToolsTest, TwentyEightPointsCloseAFullRing) {
  const ArcsPoints points = fst_getArcsPoint({.radius = 100, .pointLength = 28, .pointSpaceAngle = 360.0 / 28});
  // One more step past the last point has to land on the first, or the ring would have a gap or an
  // overlap.
  const Vec2 afterLast = arc::compassPoint({480, 320}, 100, angleOf({480, 320}, points.t_LtoR_P.back()) + 360.0 / 28);
  EXPECT_NEAR(afterLast.x, points.t_LtoR_P.front().x, 1e-9);
  EXPECT_NEAR(afterLast.y, points.t_LtoR_P.front().y, 1e-9);
}

TEST_F(ToolsTest, TheSdPathIsTheFirstFolderThatOpensOnAndroidOnly) {
  fake.device.systemFolders = {"storage/sdcard1", "/mnt/extsd"};
  // Folders are listed, but off Android the answer is still nothing, with a console line giving
  // the reason.
  EXPECT_EQ(fst_getSdPath(), std::nullopt);
  EXPECT_EQ(fake.console.back(), "fst_getSdPath only run on Android!!!");
  onAndroid = true;
  // The path comes back with a closing slash that the listed folder does not have.
  EXPECT_EQ(fst_getSdPath(), "/mnt/extsd/");
  EXPECT_EQ(fake.console.back(), "fst_getSdPath path >>> /mnt/extsd/");
  fake.device.systemFolders.clear();
  EXPECT_EQ(fst_getSdPath(), std::nullopt);
}

TEST_F(ToolsTest, StorageCardsTellMoreThanOneFieldWithoutLineEnds) {
  fake.device.systemFiles = {{"/sys/block/mmcblk0/device/name", "SD32G\n"},
                             {"/sys/block/mmcblk0/device/serial", "0x1234\r\n"},
                             {"/sys/block/mmcblk0/device/oemid", "\n"},
                             {"/sys/block/mmcblk2/device/cid", "0350"}};
  EXPECT_TRUE(fst_getCatSysBlock().empty());  // Not on Android.
  onAndroid = true;
  // The oemid file holds only a line end, so its field is dropped. The mmcblk2 card has a single
  // field, too few to be reported.
  EXPECT_EQ(fst_getCatSysBlock(), (std::vector<StorageCard>{{{"name", "SD32G"}, {"serial", "0x1234"}}}));
}

}  // namespace
}  // namespace qox
