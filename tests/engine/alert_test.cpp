/*
 * Drives alerts through the engine's own touches and keys and checks which callbacks ran, which
 * alert is open and what reached the screen below. The fixture's question supplies an alert whose
 * buttons write to its answers, so a test can tell a button's answer from an alert that closed
 * unanswered.
 */
#include "engine/widgets/alert.hpp"

#include <gtest/gtest.h>

#include "engine/display/node.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

class AlertTest : public EngineTest {
 protected:
  // Sends the key down and up, but returns only whether the press was taken.
  bool press(std::string_view keyName) {
    const bool isTaken = engine.key({.keyName = std::string(keyName)});
    engine.key({.phase = KeyPhase::Up, .keyName = std::string(keyName)});
    return isTaken;
  }
  // The callbacks write to this fixture. The one for "Yes" also notes whether the alert had
  // already closed when it ran.
  Alert question(std::string title = "Exit App?") {
    return {.title = std::move(title),
            .message = "Do you want to leave?",
            .buttons = {{"Yes", [this] { answers.push_back("Yes"), closedBeforeAnswer = !openAlert(); }},
                        {"No", [this] { answers.push_back("No"); }}}};
  }
  // The centre of the button with this label, found as a player would: by what it says.
  Vec2 buttonAt(std::string_view label) const {
    // If several texts match, the last one visited wins. With no match the test fails but goes on
    // with a zero point.
    std::optional<Vec2> found;
    visit(engine.tree.overlay().node(), [&](const Node& node) {
      if (node.kind == NodeKind::Text && node.text == label) found = Object(node).contentBounds().center();
    });
    EXPECT_TRUE(found) << label;
    return found.value_or(Vec2{});
  }
  static void visit(const Node* node, const std::function<void(const Node&)>& action) {
    action(*node);
    for (const auto& child : node->children) visit(child.get(), action);
  }

  std::vector<std::string> answers;
  bool closedBeforeAnswer = false;
};

TEST_F(AlertTest, ReturnsAtOnceAndAnswersByCallbackAfterClosing) {
  showAlert(question());
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->title, "Exit App?");
  EXPECT_TRUE(answers.empty());
  tap(buttonAt("Yes"));
  EXPECT_EQ(answers, (std::vector<std::string>{"Yes"}));
  EXPECT_TRUE(closedBeforeAnswer);
  EXPECT_EQ(openAlert(), nullptr);
}

// The first rectangle lies under the whole 960 by 640 stage and the second is added after the
// alert, so neither an earlier nor a later object may hear a touch. The last tap shows that the
// same spot answers again once the alert has gone.
TEST_F(AlertTest, KeepsTouchesFromWhatIsBelowEvenWhatIsRaisedLater) {
  int touches = 0;
  const auto counter = [&touches](const TouchEvent&) { return ++touches, kConsume; };
  newRect(stage(), 960, 640).at(480, 320).onTouch(counter);
  showAlert(question());
  newRect(stage(), 100, 100).at(100, 100).onTouch(counter);
  tap({480, 320});
  tap({100, 100});
  tap({20, 600});
  EXPECT_EQ(touches, 0);
  answerAlert("No");
  tap({100, 100});
  EXPECT_EQ(touches, 2);
}

TEST_F(AlertTest, KeepsKeysFromTheAppAndTheBackKeyClosesItUnanswered) {
  int keys = 0;
  // Counts presses only, so the release that press also sends adds nothing.
  onKey(stage(), [&keys](const KeyEvent& key) { return keys += key.phase == KeyPhase::Down, kConsume; });
  showAlert(question());
  EXPECT_TRUE(press("a"));
  EXPECT_EQ(keys, 0);
  press("back");
  EXPECT_EQ(openAlert(), nullptr);
  EXPECT_TRUE(answers.empty());
  press("a");
  EXPECT_EQ(keys, 1);
}

// The press closes the alert, so its release arrives when none is open and must still be held
// back. That holds for this key alone: the release of "a" goes through.
TEST_F(AlertTest, TheBackKeysReleaseAfterClosingAnAlertDoesNotReachTheScreen) {
  std::vector<std::string> heard;
  onKey(stage(), [&heard](const KeyEvent& key) {
    heard.push_back(key.keyName + (key.phase == KeyPhase::Down ? " down" : " up"));
    return kConsume;
  });
  showAlert(question());
  press("back");
  EXPECT_EQ(openAlert(), nullptr);
  EXPECT_TRUE(heard.empty()) << heard.front();          // Else the screen would go back, or ask to exit, at once.
  engine.key({.phase = KeyPhase::Up, .keyName = "a"});  // Was never pressed on the alert: the screen hears it.
  EXPECT_EQ(heard, (std::vector<std::string>{"a up"}));
}

// Four requests give two alerts: "Second" is already waiting when asked again, and "First" is
// still open. Two taps on "No" therefore empty the queue and leave two answers.
TEST_F(AlertTest, ShowOneAtATimeAndOneThatWaitsIsNotAddedAgain) {
  showAlert(question("First"));
  showAlert(question("Second"));
  showAlert(question("Second"));
  showAlert(question("First"));
  EXPECT_EQ(openAlert()->title, "First");
  tap(buttonAt("No"));
  EXPECT_EQ(openAlert()->title, "Second");
  tap(buttonAt("No"));
  EXPECT_EQ(openAlert(), nullptr);
  EXPECT_EQ(answers.size(), 2u);
}

// Tries both ways to miss: a touch that slides from "Yes" to "No", and one that starts elsewhere
// and ends on "No". Neither may answer or close the alert.
TEST_F(AlertTest, AButtonAnswersOnlyATouchThatBeganAndEndedOnIt) {
  showAlert(question());
  const Vec2 yes = buttonAt("Yes"), no = buttonAt("No");
  engine.touch(TouchPhase::Began, yes);
  engine.touch(TouchPhase::Moved, no);
  engine.touch(TouchPhase::Ended, no);
  engine.touch(TouchPhase::Began, {480, 100});
  engine.touch(TouchPhase::Ended, no);
  EXPECT_TRUE(answers.empty());
  EXPECT_NE(openAlert(), nullptr);
}

// Answering fails with no alert open, and also for an unknown label, which leaves the alert open
// for the "Yes" that follows.
TEST_F(AlertTest, AnsweringNamesAButtonOfTheOpenAlert) {
  EXPECT_FALSE(answerAlert("Yes"));
  showAlert(question());
  EXPECT_FALSE(answerAlert("Maybe"));
  EXPECT_TRUE(answerAlert("Yes"));
  EXPECT_EQ(answers, (std::vector<std::string>{"Yes"}));
}

// No buttons are given, yet one labelled "OK" must be found and must close the alert.
TEST_F(AlertTest, AnAlertWithoutButtonsStillHasAWayOut) {
  showAlert({.title = "Disconnected...", .message = "Please check the network!"});
  tap(buttonAt("OK"));
  EXPECT_EQ(openAlert(), nullptr);
}

// The new alert has the same title as the one being answered, so it must not be dropped as a
// repeat of it.
TEST_F(AlertTest, AnAnswerMayAskAgain) {
  showAlert({.title = "Again?", .buttons = {{"Yes", [] { showAlert({.title = "Again?"}); }}}});
  answerAlert("Yes");
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->title, "Again?");
}

}  // namespace
}  // namespace engine
