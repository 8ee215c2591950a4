// The find-the-word quiz played by touches: wrong and right pictures, the gold and the word record they leave, and
// leaving at any moment.
#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kQuiz = "src.unit.u_01_05_0011";

class FindTheWordPlay : public LessonPlay {
 protected:
  struct Option {
    Json picture;
    std::string word;  // In key form; empty for a paint blob, which shows a colour word.
  };
  struct Question {
    std::string spoken;  // As its sound file names it.
    std::vector<Option> options;

    const Option& right() const {
      auto shows = [&](const Option& option) { return qox::wordKey(option.word) == spoken; };
      auto found = std::ranges::find_if(options, shows);
      if (found == options.end()) found = std::ranges::find_if(options, [](const Option& o) { return o.word.empty(); });
      return *found;
    }
    const Option& wrong() const {
      return *std::ranges::find_if(options, [&](const Option& option) { return &option != &right(); });
    }
  };

  // The word last spoken after "find", and the three pictures under the prompt.
  Question question() {
    Question asked;
    for (const std::string& sound : takeSounds()) {
      const std::string word = sound.substr(sound.rfind('_') + 1, sound.size() - sound.rfind('_') - 5);
      if (sound.starts_with("sounds/os/") && word != "find") asked.spoken = word;
    }
    const auto pictures = app::words::englishWordList().fun_getList_englishWordImageName_1to26();
    for (const Json& object : touchable()) {
      const std::string image = object.value("image", "");
      if (!image.starts_with("images/share/")) continue;
      Option option{.picture = object};
      for (const auto& [key, files] : pictures) {
        if (std::ranges::count(files, image.substr(13))) option.word = key;
      }
      asked.options.push_back(option);
    }
    return asked;
  }

  bool waitForQuestion() {
    for (int tries = 0; tries < 40; ++tries) {
      wait(500);
      for (const std::string& sound : takeSounds()) {
        if (sound.ends_with("_find.mp3")) return wait(2000), true;
      }
    }
    return false;
  }
};

TEST_F(FindTheWordPlay, AWrongPictureShakesAndARightOnePaysAndCounts) {
  enter(kQuiz);
  wait(2000);
  const Question asked = question();
  ASSERT_EQ(asked.options.size(), 3u);
  ASSERT_FALSE(asked.spoken.empty());

  tap(asked.wrong().picture);
  wait(100);
  const auto said = takeSounds();
  EXPECT_TRUE(std::ranges::count(said, "sounds/os/os_p002_" + qox::wordKey(asked.wrong().word) + ".mp3"));
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(document("recordWordEnglish_v1"), "");
  tap(asked.right().picture);  // Still within the wrong answer's moment.
  EXPECT_TRUE(showsText("Touch later."));
  EXPECT_EQ(gold(), 0);

  wait(1500);
  tap(asked.right().picture);
  EXPECT_EQ(gold(), 1);
  if (!asked.right().word.empty()) {
    EXPECT_EQ(heard(asked.right().word), 1);
  }

  // The celebration keeps every control shut, the back button too.
  wait(200);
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
      wait(moment);
    } else {
      wait(2500);
      tap(question().right().picture);
      ASSERT_TRUE(waitForQuestion());
    }
    back();
    wait(10000);
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

}  // namespace
