/*
 * Checks where objects end up: order and parents, sizes, bounds, anchors, and the margins of
 * screens that differ in shape from the content. Positions are local to the parent, while content
 * bounds are in stage coordinates with y pointing down. Most of the expected numbers can be worked
 * out from a centred box and its parents' transforms. The last test makes an engine for each
 * screen size, because the screen's bounds are fixed by the platform an engine is given.
 */
#include "engine_fixture.hpp"

namespace engine {
namespace {

using GeometryTest = EngineTest;

TEST_F(GeometryTest, ANewObjectLiesOnTopOfTheStageCentredAndWhite) {
  const Group scene = scenes::currentView();
  const Shape first = newRect(stage(), 10, 10);
  const Text second = newText(stage(), "ab");
  EXPECT_EQ(stage().child(stage().numChildren() - 1), second);
  EXPECT_EQ(stage().child(stage().numChildren() - 2), first);
  EXPECT_EQ(first.anchor(), (Vec2{0.5, 0.5}));
  EXPECT_EQ(first.fillColor(), Color{});
  EXPECT_TRUE(near(first.contentBounds(), {-5, -5, 5, 5}));
  EXPECT_EQ(scene, stage());  // No scene yet.
}

TEST_F(GeometryTest, InsertingReparentsRaisesAndKeepsLocalCoordinates) {
  const Group layer = newGroup(stage()).at(100, 100);
  const Shape dot = newRect(stage(), 10, 10).at(5, 5);
  const Shape other = newRect(layer, 10, 10);
  layer.insert(dot);
  EXPECT_EQ(dot.parent(), layer);
  EXPECT_EQ(dot.position(), (Vec2{5, 5}));
  // The local position stays (5, 5), so on the stage the dot jumps by the layer's 100, 100.
  EXPECT_EQ(dot.localToContent(), (Vec2{105, 105}));
  layer.insert(other);
  EXPECT_EQ(layer.child(1), other);  // Raised above what came in after it.
  layer.insertAt(0, other);
  EXPECT_EQ(layer.child(0), other);
  layer.insert(layer);  // Into itself: refused.
  EXPECT_EQ(layer.parent(), stage());
  EXPECT_EQ(stage().parent(), Group());
  EXPECT_EQ(layer.localToContent(), (Vec2{100, 100}));
}

TEST_F(GeometryTest, AChildGivenToAGoneGroupIsRemoved) {
  const Group gone = newGroup(stage());
  gone.remove();
  const Shape dot = newRect(stage(), 1, 1);
  // The dot was alive on the stage; giving it to a group that has gone removes it rather than
  // leaving it where it was.
  gone.insert(dot);
  EXPECT_FALSE(dot);
  EXPECT_FALSE(newRect(gone, 1, 1));
}

TEST_F(GeometryTest, SizesLeaveOutOwnScaleAndGroupsTakeInTheirChildren) {
  const Group group = newGroup(stage()).scaled(3);
  newRect(group, 100, 50).scaled(2, 1).at(100, 0);
  newRect(group, 10, 10).rotated(45).hidden();
  const Shape flying = newRect(group, 10, 10).at(-1000, 0).floating();
  // The wide rect spans 0 to 200 and the turned square reaches 5 * sqrt(2) left of 0. Hidden
  // children count towards the size, floating ones don't, and the group's own scale of 3 is left
  // out.
  EXPECT_NEAR(group.width(), 200 + 5 * std::sqrt(2.0), 1e-9);  // From the hidden square's left corner to 200.
  EXPECT_NEAR(group.height(), 50, 1e-9);
  EXPECT_NEAR(group.scaledSize().x, group.width() * 3, 1e-9);
  flying.setFloating(false);
  // No longer floating, the far rect stretches the box from -1005 to 200.
  EXPECT_NEAR(group.width(), 1205, 1e-9);
  const Shape mirrored = newRect(stage(), 40, 20).scaled(-2, 1);
  EXPECT_EQ(mirrored.size(), (Vec2{40, 20}));
  // Mirroring by a negative scale still gives a positive size.
  EXPECT_EQ(mirrored.scaledSize(), (Vec2{80, 20}));
}

TEST_F(GeometryTest, ContentBoundsAreAxisAlignedInStageCoordinates) {
  const Group layer = newGroup(stage()).at(100, 0).scaled(2);
  const Shape square = newRect(layer, 10, 10).at(10, 10).rotated(45);
  const double half = 10 * std::sqrt(2.0);  // Half the diagonal, doubled by the layer.
  // The layer's doubling puts the centre at 100 + 2 * 10 = 120 across and 20 down.
  EXPECT_TRUE(near(square.contentBounds(), {120 - half, 20 - half, 120 + half, 20 + half}));
  EXPECT_EQ(square.contentToLocal(square.localToContent({3, -4})), (Vec2{3, -4}));
}

TEST_F(GeometryTest, AnAnchorMovesThePictureNotThePosition) {
  struct Case {
    Vec2 anchor;
    Bounds box;
  };
  const Case cases[] = {{{0.5, 0.5}, {-50, -25, 50, 25}},
                        {{0, 0}, {0, 0, 100, 50}},
                        {{1, 1}, {-100, -50, 0, 0}},
                        {{0.5, 1}, {-50, -50, 50, 0}}};
  for (const Case& each : cases) {
    const Shape card = newRect(stage(), 100, 50).anchored(each.anchor.x, each.anchor.y);
    EXPECT_EQ(card.position(), Vec2{});
    EXPECT_TRUE(near(card.contentBounds(), each.box)) << each.anchor.x << ", " << each.anchor.y;
  }
  // Turning and scaling go about the anchor.
  const Shape hinge = newRect(stage(), 100, 50).anchored(0, 0).rotated(90).scaled(2);
  // Scaled to 200 by 100 about its top left corner, then turned a quarter clockwise: the width now
  // runs down and the height runs left.
  EXPECT_TRUE(near(hinge.contentBounds(), {-100, 0, 0, 200}));
}

TEST_F(GeometryTest, APlainGroupIgnoresItsAnchorAndAnAnchoredOnePlacesItsChildren) {
  const Group plain = newGroup(stage()).anchored(0, 0);
  newRect(plain, 100, 100).at(50, 50);
  EXPECT_TRUE(near(plain.contentBounds(), {0, 0, 100, 100}));

  const Group anchored = newAnchoredGroup(stage()).at(480, 320);
  newRect(anchored, 100, 100).at(50, 50);
  newRect(anchored, 10, 10).at(500, 500).floating();  // A burst that must not drag the group about.
  // The default anchor is the middle, so the children's box of 100 by 100 is centred on (480, 320)
  // wherever they lie within the group.
  EXPECT_TRUE(near(anchored.contentBounds(), {430, 270, 530, 370}));
  anchored.setAnchor(0, 1);
  // The box's left bottom corner now sits on the group's position, which hasn't changed.
  EXPECT_TRUE(near(anchored.contentBounds(), {480, 220, 580, 320}));
  EXPECT_EQ(anchored.position(), (Vec2{480, 320}));
}

TEST_F(GeometryTest, APolygonIsPlacedByTheCentreOfItsBox) {
  // A concave arrow head whose points lie well away from the origin.
  const Shape arrow = newPolygon(stage(), {{100, 100}, {140, 120}, {100, 140}, {110, 120}}).at(0, 0);
  EXPECT_EQ(arrow.size(), (Vec2{40, 40}));
  // The points' box runs from 100 to 140 both ways, so its centre (120, 120) is what lands on the
  // position.
  EXPECT_TRUE(near(arrow.contentBounds(), {-20, -20, 20, 20}));
  arrow.setSize(80, 20);
  // The point (140, 120) is (20, 0) from the centre; doubling the width makes it (40, 0).
  EXPECT_EQ(arrow.node()->points[1], (Vec2{40, 0}));
}

TEST_F(GeometryTest, ALineStandsAtItsFirstPointAndGrowsInItsOwnCoordinates) {
  const Shape line = newLine(stage(), {{100, 100}, {200, 100}}).anchored(0, 0);
  EXPECT_EQ(line.position(), (Vec2{100, 100}));
  // Given in the same terms as the points at creation: it lands at (200, 150), not at that
  // distance from the line's position.
  line.append({200, 150});
  EXPECT_TRUE(near(line.contentBounds(), {100, 100, 200, 150}));
  EXPECT_EQ(line.strokeWidth(), 1);
}

TEST(ScreenTest, LetterboxMarginsHaveCoordinatesOfTheirOwn) {
  struct Case {
    platform::Extent pixels;
    Bounds screen;
  };
  // The content is scaled to fit and the spare room is split evenly. For 1024 by 768 the scale is
  // 1024 / 960, which makes the height 720 units: 80 to spare, 40 above and 40 below.
  const Case cases[] = {{{960, 640}, {0, 0, 960, 640}},
                        {{1920, 1080}, {-(1137.7777777777778 - 960) / 2, 0, 960 + (1137.7777777777778 - 960) / 2, 640}},
                        {{1024, 768}, {0, -40, 960, 680}}};
  for (const Case& each : cases) {
    testing_support::FakePlatform fake;
    platform::Platform platform = fake.platform();
    platform.screenPixels = each.pixels;
    const Engine engine(platform, {});
    EXPECT_TRUE(near(screenBounds(), each.screen, 1e-6)) << each.pixels.width << "x" << each.pixels.height;
    EXPECT_EQ(contentArea(), (Bounds{0, 0, 960, 640}));
  }
}

}  // namespace
}  // namespace engine
