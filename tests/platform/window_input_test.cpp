/*
 * Checks the window's input helpers without a window: fitting the content into a screen of another
 * shape, turning a mouse into a finger, and naming keys. The mouse test feeds one MouseFinger a
 * series of calls that append to a single event list, then reads that list as touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/key_names.hpp"
#include "platform/desktop/letterbox.hpp"
#include "platform/desktop/mouse_finger.hpp"

namespace testing_support {
namespace {

using platform::TouchInput;
using platform::TouchPhase;

// The areas are in content units. 1386 by 640 pixels shows the content at scale 1 with 426 to
// spare, 213 on each side, so x runs from -213 to 1173. 1920 by 1280 is scale 2 with nothing to
// spare.
TEST(Letterbox, MarginsGoOnTheLongerSide) {
  struct Case {
    platform::Extent pixels;
    platform::Area expected;
  };
  const Case cases[] = {{{960, 640}, {0, 0, 960, 640}},
                        {{1386, 640}, {-213, 0, 1173, 640}},
                        {{960, 720}, {0, -40, 960, 680}},
                        {{1920, 1280}, {0, 0, 960, 640}}};
  for (const auto& c : cases) {
    const auto area = platform::letterbox(c.pixels, {960, 640});
    EXPECT_DOUBLE_EQ(area.xMin, c.expected.xMin) << c.pixels.width;
    EXPECT_DOUBLE_EQ(area.yMin, c.expected.yMin) << c.pixels.width;
    EXPECT_DOUBLE_EQ(area.xMax, c.expected.xMax) << c.pixels.width;
    EXPECT_DOUBLE_EQ(area.yMax, c.expected.yMax) << c.pixels.width;
  }
}

std::vector<TouchInput> touches(const std::vector<platform::WindowEvent>& events) {
  std::vector<TouchInput> found;
  found.reserve(events.size());
  // An event of another kind makes std::get throw, which fails the test.
  for (const auto& event : events) found.push_back(std::get<TouchInput>(event));
  return found;
}

TEST(MouseFinger, FastDragArrivesInShortSteps) {
  platform::MouseFinger mouse;
  std::vector<platform::WindowEvent> events;
  mouse.move(5, 5, events);
  EXPECT_TRUE(events.empty()) << "no finger while the button is up";
  mouse.press(0, 0, events);
  mouse.move(100, 0, events);
  // The release is 60 away from the last move, so steps must be filled in here as well, not just
  // between moves.
  mouse.release(100, 60, events);
  const auto all = touches(events);
  // Guards front(), back() and the index size() - 2 below.
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all.front().phase, TouchPhase::Began);
  EXPECT_EQ(all.back().phase, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(all.back().x, 100);
  EXPECT_DOUBLE_EQ(all.back().y, 60);
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_EQ(all[i].id, 0);
    // The tiny extra allows for rounding in steps of exactly 8.
    EXPECT_LE(std::hypot(all[i].x - all[i - 1].x, all[i].y - all[i - 1].y), 8 + 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(all[all.size() - 2].y, 60) << "the last move reaches the release";
  EXPECT_FALSE(mouse.isDown());
}

TEST(KeyNames, KeysHaveTheAppsNames) {
  // SDL's codes: letters and digits are their characters, the rest as SDL numbers them.
  const std::pair<std::int32_t, const char*> cases[] = {{27, "back"},
                                                        {'a', "a"},
                                                        {'1', "1"},
                                                        {' ', "space"},
                                                        {'\r', "enter"},
                                                        {'\b', "deleteBack"},
                                                        {(1 << 30) | 82, "up"},
                                                        {(1 << 30) | 225, "leftShift"},
                                                        {(1 << 30) | 58, "f1"},
                                                        {(1 << 30) | 270, "back"}};
  // Codes with bit 30 set are SDL scancodes turned into key codes. Escape, 27, and the back key,
  // 270, share one name.
  for (const auto& [code, name] : cases) EXPECT_EQ(platform::keyName(code), name) << code;
  // A code without a name gives an empty text.
  EXPECT_EQ(platform::keyName(0), "");
}

}  // namespace
}  // namespace testing_support
