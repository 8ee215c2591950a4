/*
 * Builds small scenes and reads the draw list the engine makes of them: which items it holds, in
 * what order, and with what transform, colour, clip and outline. Groups don't become items; their
 * position, alpha and clip show up in the items beneath them. A node that would leave no visible
 * mark gets no item, though it may still take touches. Asking for the list again after a change
 * shows the new state, which several tests rely on.
 */
#include "engine_fixture.hpp"

namespace engine {
namespace {

using platform::ItemKind;

class DrawListTest : public EngineTest {
 protected:
  const platform::DrawList& list() { return engine.drawList(); }
};

TEST_F(DrawListTest, ItemsComeBottomFirstWithTheirOwnTransform) {
  const Group layer = newGroup(stage()).at(100, 100);
  newImage(layer, "images/card.png").at(10, 0).tinted(Color::hex(0xff0000));
  newText(layer, "word", {.size = 20}).at(0, 50);
  newCircle(stage(), 5).at(300, 300);
  ASSERT_EQ(list().items.size(), 3u);
  const platform::DrawItem& image = list().items[0];
  EXPECT_EQ(image.kind, ItemKind::Rect);
  EXPECT_EQ(std::get<ImageFill>(*image.fill).path, "images/card.png");
  EXPECT_EQ(image.color, Color::hex(0xff0000));  // Multiplies the picture.
  // The layer's 100 plus the image's own 10.
  EXPECT_EQ(image.toContent.tx, 110);
  EXPECT_EQ(image.width, 200);
  const platform::DrawItem& text = list().items[1];
  EXPECT_EQ(text.kind, ItemKind::Text);
  EXPECT_EQ(text.text, "word");
  EXPECT_EQ(text.width, 40);  // As the platform measured it.
  EXPECT_EQ(text.textStyle->size, 20);
  EXPECT_EQ(list().items[2].kind, ItemKind::Circle);
  EXPECT_EQ(list().screen.xMax, 960);

  engine.draw();
  EXPECT_EQ(fake.graphics.framesDrawn, 1);
  EXPECT_EQ(fake.graphics.lastItems.size(), 3u);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsLeftOut) {
  struct Case {
    const char* what;
    void (*prepare)(Shape);
    bool isDrawn;
  };
  // The rect is 10 wide, so at x -5 its right edge is at 0 and still counts, while at -6 it ends
  // at -1. A stroke of 6 reaches 3 beyond the edge: at -8 the rect ends at -3 and its stroke just
  // touches 0. For faintness the alphas along the tree are multiplied, so 0.1 in a group of 0.1
  // counts as 0.01 and is left out, while 0.011 is drawn.
  const Case cases[] = {
      {"on screen", [](Shape) {}, true},
      {"just touching the edge", [](Shape shape) { shape.setPosition(-5, 320); }, true},
      {"off the left", [](Shape shape) { shape.setPosition(-6, 320); }, false},
      {"off the bottom", [](Shape shape) { shape.setPosition(480, 700); }, false},
      {"its stroke reaching in", [](Shape shape) { shape.setPosition(-8, 320), shape.stroked(6, {}); }, true},
      {"hidden", [](Shape shape) { shape.hide(); }, false},
      {"clear", [](Shape shape) { shape.setAlpha(0); }, false},
      {"clear colour", [](Shape shape) { shape.setFillColor(Color::grey(1, 0)); }, false},
      {"faint as a touch blocker", [](Shape shape) { shape.setFillColor(Color::grey(0, 0.01)); }, false},
      {"faint in a faded group", [](Shape shape) { shape.setAlpha(0.1), shape.parent().setAlpha(0.1); }, false},
      {"faint, stroke and all", [](Shape shape) { shape.setAlpha(0.01), shape.stroked(2, {}); }, false},
      {"faint, and only just more", [](Shape shape) { shape.setAlpha(0.011); }, true},
      {"in a hidden group", [](Shape shape) { shape.parent().hide(); }, false},
      {"in a clear group", [](Shape shape) { shape.parent().setAlpha(0); }, false},
      {"hidden but touchable", [](Shape shape) { shape.hide(), shape.setHitTestable(true); }, false},
  };
  for (const Case& each : cases) {
    // A layer for each case, since some cases change the parent; it goes at the end so that the
    // next count starts from nothing.
    const Group layer = newGroup(stage());
    each.prepare(newRect(layer, 10, 10).at(480, 320));
    EXPECT_EQ(list().items.size(), each.isDrawn ? 1u : 0u) << each.what;
    layer.remove();
  }
}

TEST_F(DrawListTest, AFaintBlockerIsNotDrawnYetStillSwallowsTouches) {
  bool isPressed = false, isBlocked = false;
  newRect(stage(), 100, 60).at(480, 320).onTouch([&](const TouchEvent&) { return isPressed = true; });
  // Added after the button and covering the whole 960 by 640 content area, so it lies on top and
  // hears the touch first.
  newRect(stage(), 960, 640).anchored(0, 0).tinted(Color::grey(0, 0.01)).onTouch([&](const TouchEvent&) {
    return isBlocked = true, kConsume;
  });
  newCircle(stage(), 50).at(200, 200).tinted(Color::grey(1, 0.005)).stroked(4, Color::hex(0xff0000));
  ASSERT_EQ(list().items.size(), 2u);  // The button and the ring's outline.
  // The fill was 0.005, too faint to draw, so it becomes fully clear while the outline keeps the
  // item in the list.
  EXPECT_EQ(list().items[1].color.a, 0);
  EXPECT_EQ(list().items[1].strokeColor, Color::hex(0xff0000));
  touch(TouchPhase::Began, {480, 320});
  EXPECT_TRUE(isBlocked);
  EXPECT_FALSE(isPressed);
}

TEST_F(DrawListTest, TheLetterboxMarginsAreDrawn) {
  testing_support::FakePlatform wide;
  platform::Platform platform = wide.platform();
  platform.screenPixels = {1920, 1080};
  // Hides the fixture's engine; stage() now belongs to this newer one. At 1080 pixels for 640
  // units the screen is about 1137.8 units wide, which leaves a margin of some 88.9 on either
  // side, and the rect at -60 lies in it.
  Engine engine(platform, {});
  newRect(stage(), 40, 40).at(-60, 320);
  EXPECT_EQ(engine.drawList().items.size(), 1u);
  EXPECT_LT(engine.drawList().screen.xMin, -60);
}

TEST_F(DrawListTest, AlphaMultipliesDownTheTree) {
  const Group outer = newGroup(stage()).faded(0.5);
  const Group inner = newGroup(outer).faded(0.5);
  newRect(inner, 10, 10).at(100, 100).tinted(Color::grey(1, 0.8)).stroked(2, Color::grey(0, 0.5));
  ASSERT_EQ(list().items.size(), 1u);
  // 0.5 * 0.5 * 0.8 for the fill and 0.5 * 0.5 * 0.5 for the stroke: both take the groups' alpha,
  // but neither takes the other's.
  EXPECT_DOUBLE_EQ(list().items[0].color.a, 0.2);
  EXPECT_DOUBLE_EQ(list().items[0].strokeColor.a, 0.125);
}

TEST_F(DrawListTest, ClipsAreIntersectedAndCutAwayWhatLiesOutside) {
  const Group outer = newGroup(stage()).at(100, 100);
  outer.setClip({100, 100});  // 50..150
  newRect(outer, 10, 10);
  const Group inner = newGroup(outer).at(50, 0);
  inner.setClip({100, 100});  // 100..200, cut to 100..150
  newRect(inner, 10, 10);
  newRect(inner, 10, 10).at(200, 0);  // Inside the screen, outside both clips.
  ASSERT_EQ(list().items.size(), 2u);
  ASSERT_EQ(list().clips.size(), 2u);
  // An index into the list's clips; the inner group's entry is already cut to the outer one.
  EXPECT_EQ(list().items[0].clip, 0);
  EXPECT_EQ(list().items[1].clip, 1);
  const platform::Area cut = list().clips[1];
  EXPECT_EQ(cut.xMin, 100);
  EXPECT_EQ(cut.xMax, 150);
  EXPECT_EQ(cut.yMin, 50);
  EXPECT_EQ(cut.yMax, 150);

  // The outer clip now spans 1950 to 2050, off the screen, so neither group leaves a clip behind.
  outer.setPosition(2000, 0);
  EXPECT_TRUE(list().clips.empty());
}

TEST_F(DrawListTest, ShapesCarryTheirOutlinesAndClampedCorners) {
  newRoundedRect(stage(), 100, 40, 30).at(100, 100);
  newPolygon(stage(), {{0, 0}, {20, 0}, {10, 20}}).at(200, 100);
  newLine(stage(), {{300, 100}, {320, 110}});
  ASSERT_EQ(list().items.size(), 3u);
  // Asked for 30, held to half the shorter side, 40 / 2.
  EXPECT_EQ(list().items[0].cornerRadius, 20);
  const std::vector<double> outline(list().items[1].points.begin(), list().items[1].points.end());
  // Points are x and y in turn, measured from the middle of the polygon's box, here (10, 10).
  EXPECT_EQ(outline, (std::vector<double>{-10, -10, 10, -10, 0, 10}));
  const std::vector<double> way(list().items[2].points.begin(), list().items[2].points.end());
  // A line's points are measured from its first one instead.
  EXPECT_EQ(way, (std::vector<double>{0, 0, 20, 10}));
  EXPECT_EQ(list().items[2].kind, ItemKind::Line);
}

TEST_F(DrawListTest, EachNodeKeepsACacheSlotAndARevisionForTheRenderer) {
  const Text label = newText(stage(), "a").at(100, 100);
  // A copy, to compare with lists asked for after the changes.
  const platform::DrawItem first = list().items[0];
  label.setX(200);  // Moving keeps what the renderer derived.
  EXPECT_EQ(list().items[0].revision, first.revision);
  EXPECT_EQ(list().items[0].cache, first.cache);
  label.setText("ab");
  // A higher revision tells the renderer that what it derived from the old text no longer holds.
  EXPECT_GT(list().items[0].revision, first.revision);
}

}  // namespace
}  // namespace engine
