/*
 * Sends touches and keys into small arrangements of objects and checks who hears them, in which
 * order, and where they stop. Listeners write "name:phase" into the fixture's journal and return
 * whether they consume, which ends the event's journey. A touch is aimed by its position on every
 * phase, unless an object has taken the focus for that finger's id. Shapes are centred on their
 * position, so the usual 100 by 100 square at (480, 320) covers x 430 to 530 and y 270 to 370.
 */
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine {
namespace {

// Objects that write their name and the phase into one journal as touches reach them.
class TouchTest : public EngineTest {
 protected:
  Shape listening(Group parent, const std::string& name, bool consumes = false) {
    const Shape shape = newRect(parent, 100, 100).at(480, 320);
    listen(shape, name, consumes);
    return shape;
  }
  // Adds a listener next to those already on the object, so one object can have several names. A
  // phase other than began or moved is written as ended.
  void listen(Object object, const std::string& name, bool consumes = false) {
    object.onTouch([this, name, consumes](const TouchEvent& touch) {
      journal.push_back(name + (touch.began() ? ":began" : touch.moved() ? ":moved" : ":ended"));
      return consumes;
    });
  }

  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(TouchTest, TopmostFirstThenItsAncestorsThenWhatLiesBeneath) {
  listening(stage(), "floor");
  const Group panel = newGroup(stage());
  listen(panel, "panel");
  listening(panel, "button");
  newRect(stage(), 100, 100).at(480, 320);  // On top, but it does not listen, so it blocks nothing.
  touch(TouchPhase::Began, {480, 320});
  EXPECT_EQ(journal, (Journal{"button:began", "panel:began", "floor:began"}));

  journal.clear();
  // The panel now has two listeners, which run in the order they were added. The second consumes,
  // so the floor beneath hears nothing of the ending.
  listen(panel, "consumer", kConsume);
  touch(TouchPhase::Ended, {480, 320});
  EXPECT_EQ(journal, (Journal{"button:ended", "panel:ended", "consumer:ended"}));
}

TEST_F(TouchTest, WhatTakesATouch) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*prepare)(Shape);
    bool isHit;
  };
  // Being invisible and being out of reach are different things: hidden shapes can opt back in,
  // and an alpha of 0.001 still counts while 0 does not. In the last row the square shrinks to 10
  // by 10, so a touch 40 from its centre misses even its turned corners.
  const Case cases[] = {
      {"shown", [](Shape) {}, true},
      {"hidden", [](Shape shape) { shape.hide(); }, false},
      {"hidden but hit-testable", [](Shape shape) { shape.hide(), shape.setHitTestable(true); }, true},
      {"nearly clear", [](Shape shape) { shape.setAlpha(0.001); }, true},
      {"wholly clear", [](Shape shape) { shape.setAlpha(0); }, false},
      {"in a hidden group", [](Shape shape) { shape.parent().hide(); }, false},
      {"untouchable group", [](Shape shape) { shape.parent().setTouchable(false); }, false},
      {"turned away", [](Shape shape) { shape.setRotation(45), shape.setScale(0.1); }, false},
  };
  for (const Case& each : cases) {
    // A fresh layer for each row, because some rows change the parent. It is removed at the end so
    // that its shape cannot answer for the next row.
    const Group layer = newGroup(stage());
    const Shape shape = listening(layer, each.what);
    each.prepare(shape);
    journal.clear();
    touch(TouchPhase::Began, {520, 320});
    EXPECT_EQ(journal.size(), each.isHit ? 1u : 0u) << each.what;
    layer.remove();
  }
}

TEST_F(TouchTest, AGroupIsHitThroughItsChildrenNeverByItsBox) {
  const Group group = newGroup(stage());
  listen(group, "group");
  newRect(group, 10, 10).at(100, 100);
  newRect(group, 10, 10).at(300, 300);
  touch(TouchPhase::Began, {200, 200});  // Inside the group's box, between its children.
  EXPECT_TRUE(journal.empty());
  // The child is hit and has no listener; the group hears the touch as its ancestor.
  touch(TouchPhase::Began, {300, 300});
  EXPECT_EQ(journal, (Journal{"group:began"}));
}

TEST_F(TouchTest, EachPhaseIsHitTestedAfreshUnlessFocusWasTaken) {
  const Shape left = listening(stage(), "left").at(100, 320);
  const Shape right = listening(stage(), "right").at(800, 320);
  touch(TouchPhase::Began, {100, 320});
  touch(TouchPhase::Moved, {800, 320});
  touch(TouchPhase::Ended, {800, 320});
  EXPECT_EQ(journal, (Journal{"left:began", "right:moved", "right:ended"}));

  journal.clear();
  // The listener that writes the journal stays in place; this one adds the focus. From then on
  // finger 7 is reported to the left shape even at x 800, where the right one lies.
  left.onTouch([left](const TouchEvent& touch) {
    if (touch.began()) left.takeFocus(touch.id);
    return kPassOn;
  });
  touch(TouchPhase::Began, {100, 320}, 7);
  touch(TouchPhase::Moved, {800, 320}, 7);
  touch(TouchPhase::Ended, {800, 320}, 7);
  touch(TouchPhase::Began, {800, 320}, 7);  // The focus ended with that finger.
  EXPECT_EQ(journal, (Journal{"left:began", "left:moved", "left:ended", "right:began"}));
  // The handle is not read anywhere else, and the cast marks that as intended.
  static_cast<void>(right);
}

TEST_F(TouchTest, ListenersKeepTheirOrderAndTheFirstCanBeCalledWithoutAPosition) {
  const Shape button = listening(stage(), "first");
  listen(button, "second", kConsume);
  listen(button, "third");
  tap({480, 320});
  // The second listener consumes both phases, so the third never appears.
  EXPECT_EQ(journal, (Journal{"first:began", "second:began", "first:ended", "second:ended"}));

  journal.clear();
  // Starts as true so that the false expected below must have come from the event.
  bool hadPosition = true;
  Object target;
  const Shape back = newRect(stage(), 10, 10);
  back.onTouch([&](const TouchEvent& touch) { return hadPosition = touch.hasPosition, target = touch.target, true; });
  EXPECT_TRUE(back.callFirstTouchListener({.phase = TouchPhase::Began, .hasPosition = false}));
  EXPECT_FALSE(hadPosition);
  EXPECT_EQ(target, back);
  // With no listener to call, the answer is false.
  EXPECT_FALSE(newRect(stage(), 1, 1).callFirstTouchListener({}));
}

TEST_F(TouchTest, AClippedGroupClipsTouches) {
  const Group window = newGroup(stage()).at(480, 320);
  window.setClip({100, 100});
  const Shape content = listening(window, "content").at(0, 0);
  // The content now spans x 280 to 680, so the touch at 600 is on it and only the window's clip
  // keeps it out.
  content.setSize(400, 100);
  touch(TouchPhase::Began, {500, 320});
  touch(TouchPhase::Began, {600, 320});  // On the content, outside the clip.
  EXPECT_EQ(journal, (Journal{"content:began"}));
}

// A stretched circle set so takes a touch inside its oval only; in its box's corners the touch goes beneath.
TEST_F(TouchTest, ACircleHitInsideItsOutlineLeavesItsCornersToWhatLiesBeneath) {
  // Large enough to lie beneath both touch points. The oval consumes, so the floor is heard just
  // when the oval is missed.
  listening(stage(), "floor").setSize(400, 400);
  const Shape oval = newCircle(stage(), 50).at(480, 320).scaled(2, 1);  // 200 across, 100 down.
  listen(oval, "oval", true);
  oval.setHitInsideOutline(true);
  // The radii are 100 and 50. This point is 90 from the centre along the long axis, 0.9 squared =
  // 0.81, inside. The next one is also 40 down: 0.81 + 0.64 = 1.45, above 1 and so outside, though
  // within the box.
  touch(TouchPhase::Began, {570, 320});  // Near its right end.
  touch(TouchPhase::Began, {570, 360});  // In the box's lower right corner, outside the oval.
  oval.setHitInsideOutline(false);
  touch(TouchPhase::Began, {570, 360});
  EXPECT_EQ(journal, (Journal{"oval:began", "floor:began", "oval:began"}));
}

// A plain TEST, since it needs an engine of its own on a wider screen than the fixture's tests
// use.
TEST(LetterboxTest, TheMarginsAreTouchable) {
  testing_support::FakePlatform wide;
  platform::Platform platform = wide.platform();
  platform.screenPixels = {1920, 1080};
  Engine engine(platform, {});
  bool isTouched = false;
  // Spans x -80 to -40, wholly left of the content's edge at 0, and the touch at -70 must still
  // find it.
  newRect(stage(), 40, 40).at(-60, 320).onTouch([&](const TouchEvent&) { return isTouched = true; });
  engine.touch(TouchPhase::Began, {-70, 320});
  EXPECT_TRUE(isTouched);
}

TEST_F(TouchTest, WithoutMultitouchOnlyTheFirstFingerCounts) {
  listening(stage(), "pad");
  touch(TouchPhase::Began, {480, 320}, 1);
  touch(TouchPhase::Began, {480, 320}, 2);
  touch(TouchPhase::Ended, {480, 320}, 2);
  touch(TouchPhase::Ended, {480, 320}, 1);
  // Finger 2 is ignored from beginning to end, so its lifting does not end the touch of finger 1.
  EXPECT_EQ(journal, (Journal{"pad:began", "pad:ended"}));

  journal.clear();
  setMultitouch(true);
  touch(TouchPhase::Began, {480, 320}, 1);
  touch(TouchPhase::Began, {480, 320}, 2);
  EXPECT_EQ(journal, (Journal{"pad:began", "pad:began"}));
}

TEST_F(TouchTest, AnEventCarriesWhereItsFingerCameDown) {
  Vec2 start, position;
  newRect(stage(), 960, 640).anchored(0, 0).onTouch([&](const TouchEvent& touch) {
    return start = touch.start, position = touch.position, kConsume;
  });
  touch(TouchPhase::Began, {10, 20});
  touch(TouchPhase::Moved, {30, 40});
  // The start stays where the finger came down while the position follows the move.
  EXPECT_EQ(start, (Vec2{10, 20}));
  EXPECT_EQ(position, (Vec2{30, 40}));
}

TEST_F(TouchTest, KeyListenersRunInOrderUntilOneConsumesAndDieWithTheirOwner) {
  std::vector<std::string> heard;
  const Group owner = newGroup(stage());
  onKey(owner, [&](const KeyEvent& key) { return heard.push_back("owned " + key.keyName), false; });
  onKey(stage(), [&](const KeyEvent& key) { return heard.push_back("stage " + key.keyName), key.keyName == "back"; });
  onKey(stage(), [&](const KeyEvent&) { return heard.push_back("last"), true; });
  // "back" is consumed by the second listener, so the last is not reached. For "a" the owned
  // listener is gone, the second passes it on and the last consumes it; key returns true both
  // times.
  EXPECT_TRUE(engine.key({.keyName = "back"}));
  owner.remove();
  EXPECT_TRUE(engine.key({.keyName = "a"}));
  EXPECT_EQ(heard, (Journal{"owned back", "stage back", "stage a", "last"}));
}

}  // namespace
}  // namespace engine
