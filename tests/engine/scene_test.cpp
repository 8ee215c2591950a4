/*
 * Drives scene changes through scenes::go and compares a journal of lifecycle steps with the exact
 * order expected. A scene made by the shared factory appends a line when it is created, shown,
 * hidden or destroyed, and the tests advance the clock between comparisons. What happens inside
 * the call to go is thus told apart from what waits for the change to finish. The journal is a
 * global that outlives each test, so the fixture's constructor has to empty it.
 */
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine {
namespace {

// Global because the factory in to() captures nothing and a scene also writes here from its
// destructor, when no fixture pointer is at hand.
std::vector<std::string> journal;

// A scene that writes each step of its life into the journal.
class Logged : public Scene {
 public:
  // The name is read in the initializer list, so it is the one in force during construction, not
  // one looked up later.
  Logged() : constructedAs_(scenes::currentName()) {
    journal.push_back(name() + " create");
    // A group is hit only through its children, so this rectangle is what lets a touch at {0, 0}
    // reach listeners on the scene's view.
    card = newRect(view(), 10, 10);
  }
  ~Logged() override { journal.push_back(name() + " destroy"); }

  void willShow() override { journal.push_back(name() + " willShow"); }
  void didShow() override { journal.push_back(name() + " didShow"); }
  void willHide() override { journal.push_back(name() + " willHide"); }
  // Removal asked for here is put off: the journal shows the other scene's didShow before this
  // one's destroy.
  void didHide() override {
    journal.push_back(name() + " didHide");
    if (removesItselfWhenHidden) scenes::remove(name());
  }

  const std::string& constructedAs() const { return constructedAs_; }
  // Tests that want to come back to a scene, or go on using its view after the change, set this to
  // false while the scene is current.
  bool removesItselfWhenHidden = true;
  Shape card;

 private:
  std::string constructedAs_;
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() { journal.clear(); }

  // The default time equals the 500ms the tests wait, so one such wait completes a change. With
  // 0ms a single frame is enough.
  static SceneChange to(const std::string& name, Millis time = 500ms) {
    return {.name = name, .create = [] { return Ref<Scene>(make<Logged>(stage())); }, .time = time};
  }
};

using Journal = std::vector<std::string>;

TEST_F(SceneTest, AChangeHidesTheOldBeforeCreatingTheNewAndReturnsBeforeDestroyingIt) {
  scenes::go(to("hub"));
  wait(500ms);
  widgetOf<Logged>(scenes::currentView())->removesItselfWhenHidden = false;
  journal.clear();

  // No time passes before the next check, so these three entries come from inside go itself. The
  // didHide and didShow entries need the wait.
  scenes::go(to("lesson"));
  EXPECT_EQ(journal, (Journal{"hub willHide", "lesson create", "lesson willShow"}));
  EXPECT_EQ(scenes::currentName(), "lesson");
  EXPECT_EQ(scenes::previousName(), "hub");
  wait(500ms);
  EXPECT_EQ(journal, (Journal{"hub willHide", "lesson create", "lesson willShow", "hub didHide", "lesson didShow"}));

  journal.clear();
  scenes::go(to("hub"));  // Still in memory: shown again, not made again.
  wait(500ms);
  EXPECT_EQ(journal, (Journal{"lesson willHide", "hub willShow", "lesson didHide", "hub didShow", "lesson destroy"}));
  EXPECT_EQ(scenes::previousName(), "lesson");
}

// Each frame of a change fills the screen: neither scene is drawn smaller than the screen, so no black shows around
// it, and one of them is always wholly opaque, so the screen is never dimmed; at the end the new one stands alone.
TEST_F(SceneTest, EveryFrameOfAChangeIsAWholeScreen) {
  scenes::go(to("hub"));
  wait(500ms);
  // Without this the hub would be removed at the end of the change, and its handle could not be
  // asked about visibility after the loop.
  widgetOf<Logged>(scenes::currentView())->removesItselfWhenHidden = false;
  const Group hub = scenes::currentView();
  scenes::go(to("lesson"));
  const Group lesson = scenes::currentView();
  // Forty frames are about 667 ms at 60 a second, so the loop covers the whole 500 ms change and
  // some frames after it. The check comes before the wait, so frame 0 is the state go leaves
  // behind.
  for (int frame = 0; frame < 40; ++frame) {
    bool opaque = false;
    for (const Group view : {hub, lesson}) {
      if (!view.isVisible() || view.alpha() <= 0) continue;
      EXPECT_GE(view.xScale(), 1) << "frame " << frame;
      EXPECT_GE(view.yScale(), 1) << "frame " << frame;
      opaque = opaque || view.alpha() >= 1;
    }
    EXPECT_TRUE(opaque) << "frame " << frame;
    wait(kFrameTime);
  }
  EXPECT_FALSE(hub.isVisible());
  EXPECT_EQ(lesson.xScale(), 1);
  EXPECT_EQ(lesson.alpha(), 1);
}

TEST_F(SceneTest, TheCurrentNameIsTheNewOneWhileTheSceneIsConstructed) {
  scenes::go(to("first"));
  const Ref<Logged> first = widgetOf<Logged>(scenes::currentView());
  EXPECT_EQ(first->constructedAs(), "first");
  EXPECT_EQ(first->name(), "first");
  EXPECT_EQ(first->view().parent().parent(), stage());  // In the scenes' layer, at the bottom of the stage.
}

TEST_F(SceneTest, RemovingASceneDiscardsItsStateOnceTheEventIsOver) {
  scenes::go(to("lesson"));
  wait(500ms);
  const Group view = scenes::currentView();
  int timerRuns = 0;
  // A 0ms timer is due on the very next frame, so a count of 0 at the end shows that it went away
  // with the view.
  view.every(0ms, [&] { ++timerRuns; });
  journal.clear();

  view.onTouch([&](const TouchEvent&) {
    scenes::remove("lesson");  // From a listener of its own.
    // Still empty inside the listener: the scene must outlive the event that is running its code,
    // and is destroyed before touch returns.
    EXPECT_EQ(journal, Journal{});
    return kConsume;
  });
  touch(TouchPhase::Began, {0, 0});
  EXPECT_EQ(journal, (Journal{"lesson destroy"}));
  EXPECT_FALSE(view);
  // With no scene left, the current view falls back to the stage.
  EXPECT_EQ(scenes::currentView(), stage());
  frames(2);
  EXPECT_EQ(timerRuns, 0);
}

TEST_F(SceneTest, ASceneWhoseViewWasRemovedByHandIsMadeAfresh) {
  scenes::go(to("lesson", 0ms));
  frames(1);
  scenes::currentView().remove();
  frames(1);
  scenes::go(to("other", 0ms));
  frames(1);
  journal.clear();
  // The name was used before, but its view is gone, so the factory runs again. A scene still in
  // memory would give willShow without create.
  scenes::go(to("lesson", 0ms));
  EXPECT_EQ(journal, (Journal{"other willHide", "lesson create", "lesson willShow"}));
}

TEST_F(SceneTest, TheOldSceneTakesNoTouchesDuringTheChange) {
  scenes::go(to("hub", 0ms));
  frames(1);
  int touches = 0;
  const Group hub = scenes::currentView();
  hub.onTouch([&](const TouchEvent&) { return ++touches, kConsume; });
  scenes::go(to("lesson"));
  touch(TouchPhase::Began, {0, 0});
  EXPECT_EQ(touches, 0);
}

TEST_F(SceneTest, AChangeAskedForInsideALifecycleStepWaitsForIt) {
  struct Bouncer : Scene {
    void willShow() override {
      // Asked for in the middle of the bouncer's own change, yet carried out before the outer go
      // returns: the names below are checked without a frame in between. A Bouncer writes nothing
      // to the journal, so just the steps of "next" appear.
      scenes::go({.name = "next", .create = [] { return Ref<Scene>(make<Logged>(stage())); }});
    }
  };
  scenes::go({.name = "bouncer", .create = [] { return Ref<Scene>(make<Bouncer>(stage())); }});
  EXPECT_EQ(scenes::currentName(), "next");
  EXPECT_EQ(scenes::previousName(), "bouncer");
  wait(500ms);
  EXPECT_EQ(journal, (Journal{"next create", "next willShow", "next didShow"}));
}

TEST_F(SceneTest, TheAppsCatalogueMakesScenesAndAnUnknownNameChangesNothing) {
  int made = 0;
  scenes::setCatalog([&](std::string_view name) -> SceneFactory {
    // An empty factory is how the catalogue says it does not know a name. Asking exists runs the
    // catalogue but not the factory, which is why made is still 1 after the first go.
    if (name != "known") return {};
    return [&] { return ++made, Ref<Scene>(make<Logged>(stage())); };
  });
  EXPECT_TRUE(scenes::exists("known"));
  EXPECT_FALSE(scenes::exists("unknown"));
  scenes::go({.name = "known"});
  EXPECT_EQ(made, 1);
  scenes::go({.name = "unknown"});
  EXPECT_EQ(scenes::currentName(), "known");
  EXPECT_EQ(fake.console.back(), "There is no scene named \"unknown\".");
}

TEST_F(SceneTest, AFactoryThatMakesNoSceneLeavesTheOldOneWorking) {
  scenes::go(to("hub", 0ms));
  frames(1);
  int touches = 0;
  scenes::currentView().onTouch([&](const TouchEvent&) { return ++touches, kConsume; });
  // The factory exists but returns a null scene. The hub must then remain current and be touchable
  // again, unlike during a real change.
  scenes::go({.name = "broken", .create = [] { return Ref<Scene>(); }});
  EXPECT_EQ(scenes::currentName(), "hub");
  touch(TouchPhase::Began, {0, 0});
  EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace engine
