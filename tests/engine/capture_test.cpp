/*
 * Saves a group, a group as the screen shows it, or the whole screen to a picture, and reads back
 * what the fake graphics recorded: the area, the item count and the file. Shapes are placed by
 * their centres, so the expected areas follow from position and half the size. A refused save
 * returns false.
 */
#include "engine/display/capture.hpp"

#include "engine_fixture.hpp"

namespace engine {
namespace {

using CaptureTest = EngineTest;

TEST_F(CaptureTest, AGroupIsDrawnWholeWhereItStandsEvenBeyondTheScreen) {
  Group layer = newGroup(stage()).at(100, 50);
  Group card = newGroup(layer).at(900, 0);
  newRect(card, 200, 100);
  newRect(card, 20, 20).at(0, 60);
  newRect(stage(), 960, 640).at(480, 320);  // Not in the group: not drawn.

  ASSERT_TRUE(saveGroup(card, "card.png"));
  ASSERT_EQ(fake.graphics.captures.size(), 1u);
  const auto& capture = fake.graphics.captures[0];
  EXPECT_EQ(capture.itemCount, 2u);
  // The card stands at 100 + 900 = 1000, 50, so the large rect spans 900 to 1100 and 0 to 100. The
  // small one is centred at y 110 and takes the bottom to 120.
  EXPECT_TRUE(
      near(Bounds{capture.area.xMin, capture.area.yMin, capture.area.xMax, capture.area.yMax}, {900, 0, 1100, 120}));
  EXPECT_EQ(capture.file, (fake.folder / "documents" / "card.png").string());
  EXPECT_DOUBLE_EQ(capture.pixelsPerUnit, 1);
}

TEST_F(CaptureTest, NothingIsWrittenForAGoneGroupOrANameOutsideTheDocuments) {
  Group gone = newGroup(stage());
  newRect(gone, 10, 10);
  gone.remove();
  EXPECT_FALSE(saveGroup(gone, "gone.png"));
  EXPECT_FALSE(saveGroup(newGroup(stage()), "empty.png"));  // Nothing in it to draw.
  Group card = newGroup(stage());
  newRect(card, 10, 10);
  EXPECT_FALSE(saveGroup(card, "../outside.png"));
  EXPECT_TRUE(fake.graphics.captures.empty());
}

TEST_F(CaptureTest, AGroupAsSeenOnTheScreenIsCutToItAndLaidOnBlack) {
  Group card = newGroup(stage()).at(900, 100);
  newRect(card, 200, 100);  // Reaches 100 beyond the right edge.
  ASSERT_TRUE(saveGroupOnScreen(card, "seen.png"));
  const auto& capture = fake.graphics.captures.at(0);
  EXPECT_TRUE(near(Bounds{capture.area.xMin, capture.area.yMin, capture.area.xMax, capture.area.yMax},
                   {800, 50, engine.screenBounds.xMax, 150}));
  EXPECT_EQ(capture.itemCount, 2u);  // The black backing and the card.
  // The card now spans 1900 to 2100, wholly past the right edge.
  card.setPosition(2000, 100);
  EXPECT_FALSE(saveGroupOnScreen(card, "unseen.png")) << "nothing of it on the screen";
}

TEST_F(CaptureTest, TheScreenIsDrawnWithItsMargins) {
  newRect(stage(), 960, 640).at(480, 320);
  ASSERT_TRUE(saveScreen("screen.png"));
  const auto& capture = fake.graphics.captures.at(0);
  EXPECT_EQ(capture.area.xMin, engine.screenBounds.xMin);
  EXPECT_EQ(capture.area.xMax, engine.screenBounds.xMax);
  EXPECT_EQ(capture.itemCount, 1u);
}

}  // namespace
}  // namespace engine
