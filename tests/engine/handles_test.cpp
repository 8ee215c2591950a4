#include "engine_fixture.hpp"

namespace engine {
namespace {

using HandlesTest = EngineTest;

TEST_F(HandlesTest, StaleHandlesDoNothingAndReadZeros) {
  const Shape card = newRect(stage(), 100, 50).at(10, 20);
  const Shape copy = card;
  card.remove();
  EXPECT_FALSE(copy);
  copy.setPosition(5, 5);
  copy.setFillColor(Color::grey(0.5));
  EXPECT_EQ(copy.position(), Vec2{});
  EXPECT_EQ(copy.width(), 0);
  EXPECT_FALSE(copy.isVisible());
  EXPECT_FALSE(copy.after(0ms, [] { FAIL(); }));
  frames(2);
}

TEST_F(HandlesTest, ASlotUsedAgainDoesNotRevivePastHandles) {
  const Shape gone = newRect(stage(), 1, 1);
  gone.remove();
  frames(1);
  const Shape fresh = newRect(stage(), 2, 2);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(gone == fresh);
  EXPECT_FALSE(Tag(gone).matches(Tag(fresh)));
}

TEST_F(HandlesTest, MemoryLastsUntilTheEventIsOver) {
  const Shape below = newRect(stage(), 100, 100).at(480, 320);
  const Group layer = newGroup();
  const Shape button = newRect(layer, 100, 100).at(480, 320);
  const Node* memory = button.node();
  int belowRuns = 0;
  below.onTouch([&](const TouchEvent&) { return ++belowRuns, kConsume; });
  button.onTouch([&](const TouchEvent& touch) {
    layer.remove();  // Its own ancestor, while its listener runs.
    EXPECT_FALSE(touch.target);
    EXPECT_EQ(memory->kind, NodeKind::Rect);  // Still there to read.
    return kPassOn;
  });
  const int before = engine.objectCount();
  touch(TouchPhase::Began, {480, 320});
  EXPECT_EQ(engine.objectCount(), before - 2);
  EXPECT_EQ(belowRuns, 1);  // The list was fixed: what lay beneath still hears it.
}

}  // namespace
}  // namespace engine
