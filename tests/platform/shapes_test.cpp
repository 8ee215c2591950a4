#include <gtest/gtest.h>

#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::DrawItem;
using platform::ItemKind;

class ShapesTest : public RenderTest {};

TEST_F(ShapesTest, SolidRectCoversExactlyItsPixels) {
  auto list = screenList();
  list.items.push_back(rectItem(10, 20, 30, 10, Color::hex(0xff8000)));
  draw(list);
  EXPECT_EQ(at(10, 20).r, 255);
  EXPECT_EQ(at(10, 20).g, 128);
  EXPECT_EQ(at(39, 29).r, 255);
  EXPECT_EQ(at(9, 20).r, 0);
  EXPECT_EQ(at(40, 20).r, 0);
  EXPECT_EQ(at(10, 30).r, 0);
}

}  // namespace
}  // namespace testing_support
