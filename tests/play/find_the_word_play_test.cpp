// The find-the-word quiz played by touches: wrong and right pictures, the gold and the word record they leave, and
// leaving at any moment.
#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kQuiz = "src.unit.u_01_05_0011";

class FindTheWordPlay : public LessonPlay {};

TEST_F(FindTheWordPlay, AWrongPictureShakesAndARightOnePaysAndCounts) {
  enter(kQuiz);
  const Question asked = question();
  ASSERT_EQ(asked.options.size(), 3u);
  ASSERT_FALSE(asked.spoken.empty());

  tap(asked.wrong().picture);
  wait(100);  // Soon enough to be within the wrong answer's moment.
  const auto said = takeSounds();
  EXPECT_TRUE(std::ranges::count(said, "sounds/os/os_p002_" + qox::wordKey(asked.wrong().word) + ".mp3"));
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(document("recordWordEnglish_v1"), "");
  tap(asked.right().picture);  // Still within the wrong answer's moment.
  EXPECT_TRUE(showsText("Touch later."));
  EXPECT_EQ(gold(), 0);

  settle();
  tap(asked.right().picture);
  EXPECT_EQ(gold(), 1);
  if (!asked.right().word.empty()) {
    EXPECT_EQ(heard(asked.right().word), 1);
  }

  // The celebration keeps every control shut, the back button too.
  wait(200);  // Within it.
  back();
  EXPECT_EQ(scene(), kQuiz);
  EXPECT_TRUE(showsText("Touch later."));

  ASSERT_TRUE(waitForQuestion());
  const Question next = question();
  ASSERT_EQ(next.options.size(), 3u);
  tap(next.right().picture);
  EXPECT_EQ(gold(), 2);
}

// Back before the first question, while one is asked, and after a celebration: the screen it came from is as it was.
TEST_F(FindTheWordPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {550, 2500, 0}) {
    run(std::string("goto ") + kQuiz);
    if (moment > 0) {
      wait(moment);  // Before the first question, or while one is asked.
    } else {
      settle();
      tap(question().right().picture);
      ASSERT_TRUE(waitForQuestion());
    }
    back();
    wait(10000);  // Long enough for what it left to have ended: the time is what this tests.
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

}  // namespace
