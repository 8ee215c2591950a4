/*
 * Checks the privacy panel from first showing to recorded consent. The player must scroll the
 * policy to its end before Agree appears, tick the box and then tap Agree, which calls fun_agree
 * and writes the consent file. The fixture opens the second form of the panel and notes in the
 * hook whether the file already existed. The remaining tests cover the policy link, touches behind
 * either form and the text itself.
 */
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "qox/extensions/io.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class ConsentPanelTest : public KitTest {
 protected:
  ConsentPanelTest() {
    panel = sia_show_privacyPolicy_2({.addresses = {.contact = "hello@example.com", .web = "https://example.org"}});
    panel->fun_agree = [this] {
      ++agreed;
      // Reads the file while the hook is running, which lets a test check the order of hook and
      // write.
      wasWrittenBeforeHook = consent().has_value();
    };
  }

  std::optional<std::string> consent() const {
    const ReadResult read = readFile(kConsentFile, Folder::Support);
    // Any failed read counts as no consent, a file that does not exist included.
    if (read.status != ReadResult::Status::Ok) return std::nullopt;
    return read.bytes;
  }
  // A finger pushing the column up, then letting it coast and settle.
  void pushColumn(double distance, bool holdFirst = false) {
    const Vec2 from{centerX, centerY + 200};
    engine.touch(TouchPhase::Began, from);
    for (int step = 1; step <= 10; ++step) {
      engine.touch(TouchPhase::Moved, from + Vec2{0, -distance * step / 10});
      frames(1);
    }
    if (holdFirst) frames(20);  // The finger rests before it lifts, so the column does not coast on.
    engine.touch(TouchPhase::Ended, from + Vec2{0, -distance});
    wait(1500ms);
  }
  void readToTheEnd() {
    // Stops as soon as Agree shows. The limit of 20 pushes makes a button that stays hidden fail
    // the test instead of hanging it.
    for (int push = 0; push < 20 && !isShown(agreeButton()); ++push) pushColumn(300);
  }
  // Unlike the text helper, this finds the label while it is still hidden, so a test can ask
  // whether it is shown. It gives the label, whose parent is the button.
  Object agreeButton() const {
    Object found;
    walk(stage(), [&](Object object) {
      if (Text(*object.node()).text() == "Agree") found = object;
    });
    return found;
  }

  Ref<ConsentPanel> panel;
  int agreed = 0;
  bool wasWrittenBeforeHook = false;
};

TEST_F(ConsentPanelTest, AgreeAppearsOnlyOnceThePolicyHasBeenReadToItsEndAndStays) {
  EXPECT_FALSE(isShown(agreeButton()));
  pushColumn(40, /*holdFirst=*/true);  // Not yet at the end.
  EXPECT_FALSE(isShown(agreeButton()));
  readToTheEnd();
  ASSERT_TRUE(isShown(agreeButton()));
  pushColumn(-2000);
  EXPECT_TRUE(isShown(agreeButton()));
}

TEST_F(ConsentPanelTest, AgreeWithoutTheTickIsRefusedAndWritesNothing) {
  readToTheEnd();
  tap(text("Agree"));
  EXPECT_EQ(agreed, 0);
  EXPECT_FALSE(consent());
}

TEST_F(ConsentPanelTest, TickingTwiceOverThenAgreeingCallsTheHookOnceAndThenRecordsTheConsent) {
  readToTheEnd();
  // The tick box lies to the left of the button, 0.8 of its width from its origin: for a width of
  // 300 that is 240 units. The point is taken after scrolling, once the button is in place.
  const Vec2 box = agreeButton().parent().localToContent({-agreeButton().parent().width() * 0.8, 0});
  // Three taps go on, off and on again, so the box ends up ticked.
  for (int tick = 0; tick < 3; ++tick) tapAt(box);
  EXPECT_TRUE(panel->isTicked());
  tap(text("Agree"));
  // A second tap must not call the hook again.
  tap(text("Agree"));
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(wasWrittenBeforeHook);
  EXPECT_EQ(consent(), "agree");

  tapAt(box);  // Unticked after agreeing: only the refusal again.
  tap(text("Agree"));
  EXPECT_EQ(agreed, 1);
}

TEST_F(ConsentPanelTest, TheHeadingOpensThePolicyPageOnlyForATouchThatEndsOnIt) {
  const Object heading = text("PRIVACY POLICY");
  tap(heading);
  EXPECT_EQ(fake.device.openedUrls, std::vector<std::string>{"https://example.org/privacy"});
  const Bounds box = heading.contentBounds();
  // The press lands just inside the heading and the release far away, so the page must not open.
  // The count of 1 below comes from the full tap before it.
  engine.touch(TouchPhase::Began, {box.xMin + 4, box.yMin + 4});
  engine.touch(TouchPhase::Ended, {centerX, centerY});
  tapAt({centerX, centerY});
  EXPECT_EQ(fake.device.openedUrls.size(), 1u);
}

TEST_F(ConsentPanelTest, NothingBehindThePanelIsReached) {
  int behind = 0;
  const Shape under = newRect(stage(), actualW, actualH).at(centerX, centerY);
  under.toBack();
  under.onTouch([&](const TouchEvent&) { return ++behind, kConsume; });
  // Tries both sides as well as the middle, since the panel has to hold back touches beyond its
  // own frame too.
  for (const Vec2 at : {Vec2{screenLeft + 3, screenTop + 3}, Vec2{centerX, centerY}, Vec2{screenRight - 3, 600}}) {
    tapAt(at);
  }
  readToTheEnd();
  EXPECT_EQ(behind, 0);
}

TEST_F(ConsentPanelTest, TheFirstFormRecordsConsentTooButLetsTouchesThrough) {
  // The fixture has already opened the second form, which would hold back the touches meant to
  // pass through the first.
  panel.remove();
  int behind = 0;
  const Shape under = newRect(stage(), actualW, actualH).at(centerX, centerY);
  under.onTouch([&](const TouchEvent&) { return ++behind, kConsume; });
  panel = sia_show_privacyPolicy();
  tapAt({screenLeft + 3, screenTop + 3});
  EXPECT_EQ(behind, 2);
  readToTheEnd();
  const Vec2 box = agreeButton().parent().localToContent({-agreeButton().parent().width() * 0.8, 0});
  tapAt(box);
  tap(text("Agree"));
  EXPECT_EQ(consent(), "agree");
}

TEST_F(ConsentPanelTest, ThePolicyNamesTheAddressesItWasGiven) {
  const auto blocks = privacyPolicyBlocks({.contact = "a@example.net", .web = "https://example.net"});
  // Stops the test here if the count is wrong, because back() on an empty list is undefined.
  ASSERT_EQ(blocks.size(), 7u);
  EXPECT_NE(blocks.back().find("a@example.net"), std::string::npos);
  EXPECT_NE(blocks.back().find("https://example.net"), std::string::npos);
}

}  // namespace
}  // namespace qox
