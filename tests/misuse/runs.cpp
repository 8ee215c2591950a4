// Forms that compile but would reach what has gone, each run as a screen might write it: each is caught (the app
// stops, or the call is counted and does nothing) or harmless, and none reads or writes freed memory.
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

using MisuseRuns = EngineTest;

// A widget that keeps a Ref to itself, reached through it once the widget has gone: the app stops.
TEST_F(MisuseRuns, AWidgetsRefToItselfStopsOnceItHasGone) {
  struct Loop : Widget {
    Ref<Loop> self;
    int taps = 0;
  };
  const Ref<Loop> loop = make<Loop>(stage());
  loop->self = loop;
  const Ref<Loop> kept = loop->self;
  loop.remove();
  ++kept->taps;  // Within the event that removed it, it is still there.
  frames(1);
  EXPECT_DEATH(++kept->taps, "");
}

// A child that touches its parent as it goes: the parent widget is still whole, and a call through the parent's
// view, which has gone, is counted and does nothing.
TEST_F(MisuseRuns, AChildTouchingItsParentInItsDestructorIsHarmless) {
  struct Shop : Widget {
    std::string name = "the shop";
  };
  struct Shelf : Widget {
    explicit Shelf(Ref<Shop> shop, std::string& told) : shop_(shop), told_(told) {}
    ~Shelf() override {
      told_ = "left " + shop_->name;
      shop_.setAlpha(0.5);
    }
    Ref<Shop> shop_;
    std::string& told_;
  };
  std::string told;
  const Ref<Shop> shop = make<Shop>(stage());
  make<Shelf>(shop, shop, told);
  const int before = engine.staleCallCount();
  shop.remove();
  frames(1);
  EXPECT_EQ(told, "left the shop");
  EXPECT_EQ(engine.staleCallCount() - before, Engine::kCountsStaleCalls ? 1 : 0);
}

// Two records asked of a gone handle, both written after more calls and new objects: each stays its own, no other
// object's record is touched, and both last, as a removed object's would, until the event is over.
TEST_F(MisuseRuns, TwoStaleExtrasWrittenAfterLaterCallsAreHarmless) {
  struct Count {
    int value = 0;
  };
  const Shape gone = newRect(stage(), 10, 10);
  gone.extra<Count>().value = 7;
  gone.remove();
  Count& first = gone.extra<Count>();
  Count& second = gone.extra<Count>();
  gone.extra<Count>().value = 3;
  std::vector<Shape> later;
  for (int i = 0; i < 64; ++i) later.push_back(newRect(stage(), 1, 1));
  first.value = 1;
  second.value = 2;
  EXPECT_EQ(first.value, 1);
  EXPECT_EQ(second.value, 2);
  for (const Shape& shape : later) EXPECT_EQ(shape.extra<Count>().value, 0);
  frames(1);
}

}  // namespace
}  // namespace engine
