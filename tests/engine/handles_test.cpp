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

TEST_F(HandlesTest, TwoStaleExtrasAreEachTheirOwn) {
  struct Place {
    double x = 0;
  };
  const Group gone = newGroup(stage());
  gone.remove();
  Place& first = gone.extra<Place>();
  first.x = 5;
  const Place& second = gone.extra<Place>();
  EXPECT_EQ(second.x, 0);  // Nothing a stale handle wrote is read back.
  EXPECT_EQ(first.x, 5);   // Nor does a later call take the first one's away.
  EXPECT_NE(&first, &second);
  frames(1);
}

// Setters and actions through a handle that has gone are counted, in the checked builds; asking is not.
TEST_F(HandlesTest, CallsThroughAGoneHandleAreCounted) {
  const std::vector<std::pair<const char*, std::function<void(Shape)>>> cases = {
      {"setPosition", [](Shape gone) { gone.setPosition(1, 2); }},
      {"setAlpha", [](Shape gone) { gone.setAlpha(0.5); }},
      {"setFillColor", [](Shape gone) { gone.setFillColor(Color::grey(0.5)); }},
      {"onTouch", [](Shape gone) { gone.onTouch([](const TouchEvent&) { return kConsume; }); }},
      {"after", [](Shape gone) { gone.after(1s, [] {}); }},
      {"insert", [](Shape gone) { newGroup(stage()).insert(gone); }},
      {"extra", [](Shape gone) { gone.extra<int>() = 1; }},
  };
  for (const auto& [name, call] : cases) {
    const Shape card = newRect(stage(), 10, 10);
    card.remove();
    const int before = engine.staleCallCount();
    call(card);
    EXPECT_EQ(engine.staleCallCount() - before, Engine::kCountsStaleCalls ? 1 : 0) << name;
  }
  const int before = engine.staleCallCount();
  const Shape gone = newRect(stage(), 10, 10);
  gone.remove();
  EXPECT_FALSE(gone);
  EXPECT_EQ(gone.x(), 0);
  gone.remove();
  Shape().setPosition(1, 2);  // Never set: not one that has gone.
  EXPECT_EQ(engine.staleCallCount(), before);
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
  const Group layer = newGroup(stage());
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
