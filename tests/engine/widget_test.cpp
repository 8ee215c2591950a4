/*
 * Checks how long a widget lives compared with its view, and how a fill colour reaches it. The
 * small widgets here write to a flag or a log that belongs to the test, so the test can still see
 * what happened once the widget is gone. A test removes a view, lets a frame or a touch go by,
 * then reads that flag or log. Since the widgets hold plain references, the flag or log must
 * outlive them.
 */
#include "engine_fixture.hpp"

namespace engine {
namespace {

using WidgetTest = EngineTest;

// A balloon that pops when touched and goes by itself after a while, written as a screen would write it.
class Balloon : public Widget {
 public:
  Balloon(Callback onPopped, bool& isAlive) : isAlive_(isAlive) {
    isAlive_ = true;
    newImage(view(), "images/dot.png").scaled(0.5).tinted(Color::hex(0xff80c0));
    view().onTouch([this, onPopped](const TouchEvent& touch) {
      if (touch.began()) tween::to(view(), {.time = 200ms, .scale = 2, .alpha = 0, .onComplete = onPopped});
      return kConsume;
    });
    // Counted from construction, whether or not the balloon was popped, so a popped one stays in
    // its layer, clear, until this runs.
    after(9s, [this] { view().remove(); });
  }
  ~Balloon() override { isAlive_ = false; }

 private:
  bool& isAlive_;
};

TEST_F(WidgetTest, AWidgetLivesAsLongAsItsView) {
  const Group layer = newGroup(stage());
  int pops = 0;
  bool isAlive = false;
  make<Balloon>(
      layer, [&] { ++pops; }, isAlive)
      .at(100, 100);
  touch(TouchPhase::Began, {100, 100});
  wait(200ms);
  // The tween has ended, but the view is only clear and not yet removed. The next wait brings the
  // total to 9.2 s, past the 9 s timer.
  EXPECT_EQ(pops, 1);
  EXPECT_EQ(layer.child(0).alpha(), 0);
  wait(9s);
  EXPECT_FALSE(isAlive);
  EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(WidgetTest, ARefFindsTheWidgetButDoesNotKeepIt) {
  bool isAlive = false;
  const Ref<Balloon> balloon = make<Balloon>(
      stage(), [] {}, isAlive);
  balloon.remove();
  frames(1);
  EXPECT_FALSE(isAlive);
  EXPECT_FALSE(balloon);
  EXPECT_FALSE(widgetOf<Balloon>(balloon));
  const Ref<Widget> other = widgetOf<Widget>(make<Balloon>(
      newGroup(stage()), [] {}, isAlive));
  EXPECT_TRUE(other);
  other.remove();  // Before `isAlive` goes.
  frames(1);
}

// If `self` counted as an owner, the widget would keep itself alive and the flag would stay true.
TEST_F(WidgetTest, AWidgetHoldingARefToItselfGoesWithItsView) {
  struct Loop : Widget {
    explicit Loop(bool& isAlive) : isAlive_(isAlive) { isAlive_ = true; }
    ~Loop() override { isAlive_ = false; }
    Ref<Loop> self;
    bool& isAlive_;
  };
  bool isAlive = false;
  const Ref<Loop> loop = make<Loop>(stage(), isAlive);
  loop->self = loop;
  loop.remove();
  frames(1);
  EXPECT_FALSE(isAlive);
}

TEST_F(WidgetTest, AChildMayUseItsParentUntilItGoes) {
  std::vector<std::string> log;
  struct Shop : Widget {
    explicit Shop(std::vector<std::string>& log) : log_(log) {}
    ~Shop() override { log_.push_back("shop goes"); }
    std::string name = "the shop";
    std::vector<std::string>& log_;
  };
  struct Shelf : Widget {
    explicit Shelf(Shop& shop) : shop_(shop) {}
    // Reads both the name and the log through the parent, so the shelf has to be destroyed while
    // the shop's members still exist. The expected log order proves it.
    ~Shelf() override { shop_.log_.push_back("shelf leaves " + shop_.name); }
    Shop& shop_;
  };
  const Ref<Shop> shop = make<Shop>(stage(), log);
  make<Shelf>(shop, *shop);
  shop.remove();
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"shelf leaves the shop", "shop goes"}));
}

TEST_F(WidgetTest, AWidgetOutlivesTheEventThatRemovedItsView) {
  struct Card : Widget {
    explicit Card(bool& isAlive) : isAlive_(isAlive) { isAlive_ = true; }
    ~Card() override { isAlive_ = false; }
    bool& isAlive_;
  };
  bool isAlive = false;
  const Group layer = newGroup(stage());
  make<Card>(layer, isAlive).onTouch([&](const TouchEvent&) {
    layer.remove();
    EXPECT_TRUE(isAlive);
    return kConsume;
  });
  // Gives the card something at (0, 0) for the touch to land on.
  newRect(asGroup(layer.child(0)), 10, 10);
  touch(TouchPhase::Began, {0, 0});
  // No frame is run here: the card outlasts its handler but is gone once the touch has been dealt
  // with.
  EXPECT_FALSE(isAlive);
}

TEST_F(WidgetTest, AGroupPassesItsFillColourOnAndAWidgetChoosesHow) {
  struct Badge : Widget {
    Badge() : face(newRect(view(), 1, 1)), rim(newRect(view(), 1, 1)) {}
    // Only the face takes the colour, so the rim must still have the default one at the end.
    void applyFillColor(const Color& color) override { face.setFillColor(color); }
    Shape face, rim;
  };
  const Group group = newGroup(stage());
  const Shape plain = newRect(group, 1, 1);
  const Ref<Badge> badge = make<Badge>(group);
  group.setFillColor(Color::grey(0.5, 0.8));
  EXPECT_EQ(plain.fillColor(), Color::grey(0.5, 0.8));
  EXPECT_EQ(badge->face.fillColor(), Color::grey(0.5, 0.8));
  EXPECT_EQ(badge->rim.fillColor(), Color{});
}

}  // namespace
}  // namespace engine
