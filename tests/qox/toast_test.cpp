/*
 * Follows toasts through their queue by moving time on with wait() and looking at what the stage
 * shows. A toast stays for its time, then fades for 300 ms and leaves the count as the fade
 * begins; the next one appears 100 ms into that fade. Toast keeps its queue outside the objects it
 * returns, so the tests ask it for the length and the stage for the pills.
 */
#include "qox/interfaces/toast.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

class ToastTest : public QoxTest {
 protected:
  // The toasts on the stage that can be seen, by their text.
  std::vector<std::string> visible() const {
    std::vector<std::string> texts;
    for (const Object child : stage().children()) {
      const Group pill = asGroup(child);
      // A pill is known by its two children, the second being the text. Queued pills already exist
      // but are hidden, so they are skipped here.
      if (!pill || !pill.isVisible() || pill.numChildren() != 2) continue;
      texts.push_back(Text(*pill.child(1).node()).text());
    }
    return texts;
  }
};

TEST_F(ToastTest, ToastsShowOneAtATimeInTheOrderAsked) {
  const Group first = Toast::show("one");
  Toast::show("two");
  Toast::show("three");
  EXPECT_EQ(Toast::stackLength(), 3);
  EXPECT_EQ(visible(), std::vector<std::string>{"one"});

  wait(1200ms);
  EXPECT_EQ(Toast::stackLength(), 2) << "a fading toast no longer counts";
  EXPECT_EQ(visible(), std::vector<std::string>{"one"});
  wait(100ms);
  EXPECT_EQ(visible(), (std::vector<std::string>{"one", "two"})) << "the next shows while the last still fades";
  // The fade began at 1200 ms, so it ends at 1500; one more frame lets the removal happen.
  wait(200ms + kFrameTime);
  EXPECT_FALSE(first) << "gone 300 ms after its fade began";
  EXPECT_EQ(visible(), std::vector<std::string>{"two"});

  // "two" appeared at 1300 ms and fades from 2500, so "three" comes at 2600.
  wait(1100ms);
  EXPECT_EQ(visible(), (std::vector<std::string>{"two", "three"}));
  wait(1600ms);
  EXPECT_EQ(Toast::stackLength(), 0);
  EXPECT_TRUE(visible().empty());
  EXPECT_EQ(consoleLinesWith("Toast:\tthree\t1200"), 1);
}

TEST_F(ToastTest, AToastAskedForInTheGapAfterAFadeShowsOnceWhenTheGapEnds) {
  Toast::show("first", 500ms);
  wait(500ms + kFrameTime);
  EXPECT_EQ(Toast::stackLength(), 0);
  // The count is 0, but the gap runs until 600 ms, so the new toast must wait and not show at
  // once.
  Toast::show("second");
  EXPECT_EQ(Toast::stackLength(), 1);
  EXPECT_EQ(visible(), std::vector<std::string>{"first"});
  wait(100ms);
  EXPECT_EQ(visible(), (std::vector<std::string>{"first", "second"}));
  wait(3s);
  // A second line would mean that both the request and the end of the gap had shown it.
  EXPECT_EQ(consoleLinesWith("Toast:\tsecond"), 1);
}

TEST_F(ToastTest, PlacesAreThePillsCentre) {
  const Group bottom = Toast::show(5);
  const double height = bottom.height();
  EXPECT_EQ(Text(*bottom.child(1).node()).text(), "5");
  EXPECT_EQ(bottom.position(), (Vec2{centerX, h - height}));
  EXPECT_EQ(Toast::show("m", 1200ms, Toast::Place::Middle).position(), (Vec2{centerX, centerY}));
  EXPECT_EQ(Toast::show("t", 1200ms, Toast::Place::Top).position(), (Vec2{centerX, screenTop + 2 * height}));
  // Only x is given, so y stays that of the default place.
  EXPECT_EQ(Toast::show("x", 1200ms, Toast::At{.x = 500}).position(), (Vec2{500, h - height}));
}

}  // namespace
}  // namespace qox
