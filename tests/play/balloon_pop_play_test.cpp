// The target-letter balloon pop played by touches: a wrong balloon is only heard, ten right ones pay and fill the
// hearts, a full row shuts the back button until the celebration brings the next letter, balloons that float away
// are gone, and leaving at any moment leaves nothing running.
#include <regex>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kPop = "src.unit.u_01_05_0103";
constexpr const char* kMenu = "src.unit.mu_01_05_0001";
constexpr const char* kMenuCar = "images/share/icon_mu_01_05_0001.png";

class BalloonPopPlay : public LessonPlay {
 protected:
  struct Vec {
    double x = 0, y = 0;
  };
  struct Letter {
    Json picture;
    int number = 0;
    std::string shown;  // "q" or "Q".
  };

  // Every letter picture in view: the target in its card, and those on the balloons.
  std::vector<Letter> letters() {
    static const std::regex name(R"(qox/qox_images/az_([ul])_3_(\d+)\.png)");
    std::vector<Letter> found;
    for (const Json& object : touchable()) {
      std::smatch match;
      const std::string image = object.value("image", "");
      if (!std::regex_match(image, match, name)) continue;
      const int number = std::stoi(match[2]);
      const char shown = static_cast<char>((match[1] == "u" ? 'A' : 'a') + number - 1);
      found.push_back({.picture = object, .number = number, .shown = std::string(1, shown)});
    }
    return found;
  }
  // The letter settled in the card in the top-right corner; 0 while it is still being announced.
  int target() {
    for (const Letter& letter : letters()) {
      if (letter.picture["box"][3].get<double>() < 140 && letter.picture["box"][0].get<double>() > 800) {
        return letter.number;
      }
    }
    return 0;
  }
  int waitForTarget() {
    for (int tries = 0; tries < 100; ++tries) {
      if (const int found = target()) return found;
      wait(100);
    }
    return 0;
  }
  // A balloon well inside the screen whose letter is (or is not) the target.
  std::optional<Letter> balloon(bool isTarget) {
    const int wanted = target();
    for (const Letter& letter : letters()) {
      const double y = midY(letter.picture);
      if (y > 150 && y < 440 && (letter.number == wanted) == isTarget) return letter;
    }
    return std::nullopt;
  }
  std::optional<Letter> waitForBalloon(bool isTarget) {
    for (int tries = 0; tries < 300; ++tries) {
      if (auto found = balloon(isTarget)) return found;
      wait(100);
    }
    return std::nullopt;
  }
  int filledHearts() {
    int count = 0;
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) count += object.value("image", "") == "qox/qox_images/love_13.png";
    return count;
  }
};

TEST_F(BalloonPopPlay, AWrongBalloonIsOnlyHeardAndTenRightOnesPayAndBringTheNextLetter) {
  fromHub(kMenuCar, "images/share/icon_u_01_05_0103.png");
  ASSERT_EQ(scene(), kPop);
  const int first = waitForTarget();
  ASSERT_NE(first, 0);

  const auto wrong = waitForBalloon(false);
  ASSERT_TRUE(wrong);
  takeSounds();
  tap(wrong->picture);
  wait(50);
  const auto said = takeSounds();
  EXPECT_EQ(std::ranges::count(
                said, "sounds/os/os_p002_" + std::string(1, static_cast<char>('a' + wrong->number - 1)) + ".mp3"),
            2)
      << "a burst balloon says its letter twice";
  EXPECT_EQ(heard(wrong->shown), 1) << "a wrong balloon is counted as heard, in the case shown";
  EXPECT_EQ(gold(), 0);

  std::map<std::string, long long> shown;
  for (int heart = 1; heart <= 10; ++heart) {
    const auto right = waitForBalloon(true);
    ASSERT_TRUE(right) << "heart " << heart;
    tap(right->picture);
    ++shown[right->shown];
    EXPECT_EQ(gold(), heart);
    if (heart == 5) {
      settle();  // Its heart has flown to its place and blinked there.
      EXPECT_EQ(filledHearts(), 5);
    }
  }
  for (const auto& [letter, times] : shown) EXPECT_EQ(heard(letter), times + (letter == wrong->shown));

  // The row is full: balloons no longer burst, and once one is touched the back button waits too.
  wait(1500);
  const auto late = waitForBalloon(false);
  ASSERT_TRUE(late);
  tap(late->picture);
  wait(50);
  EXPECT_EQ(heard(late->shown), late->shown == wrong->shown ? 1 : shown[late->shown]) << "it did not burst";
  EXPECT_EQ(gold(), 10);
  back();
  EXPECT_EQ(scene(), kPop);
  EXPECT_TRUE(showsText("Touch later."));

  // The celebration ends in an empty row and a new letter, and the back button works again.
  int next = 0;
  for (int tries = 0; tries < 60 && next == 0; ++tries) wait(500), next = filledHearts() == 0 ? waitForTarget() : 0;
  ASSERT_NE(next, 0);
  EXPECT_NE(next, first) << "no letter is the target twice before all 26 have been";
  wait(1000);
  back();
  settle();
  EXPECT_EQ(scene(), kMenu);
}

// Only a balloon's body bursts it: a tap on its string, where a balloon behind may show, does nothing.
TEST_F(BalloonPopPlay, ATapOnAStringBurstsNothing) {
  enter(kAside);
  enter(kPop);
  ASSERT_NE(waitForTarget(), 0);
  // The end of a string above the hills, where no other balloon lies.
  std::optional<Vec> stringEnd;
  for (int tries = 0; tries < 200 && !stringEnd; ++tries) {
    wait(100);
    const Json shown = run("look");
    std::vector<Json> pictures;
    for (const Json& object : shown["objects"]) {
      if (object.value("image", "").starts_with("images/share/balloon_")) pictures.push_back(object["box"]);
    }
    for (const Json& box : pictures) {
      const Vec end{(box[0].get<double>() + box[2].get<double>()) / 2, box[3].get<double>() - 20};
      const auto covers = [&](const Json& other) {
        return other != box && other[0] <= end.x && end.x <= other[2] && other[1] <= end.y && end.y <= other[3];
      };
      if (end.y > 80 && end.y < 450 && std::ranges::none_of(pictures, covers)) stringEnd = end;
    }
  }
  ASSERT_TRUE(stringEnd);
  takeSounds();
  tapAt(stringEnd->x, stringEnd->y);
  wait(50);
  EXPECT_TRUE(std::ranges::none_of(
      takeSounds(), [](const std::string& sound) { return sound.starts_with("sounds/se/balloon_bursting"); }));
}

// Balloons nobody bursts float off the top and go, rather than pile up out of sight.
TEST_F(BalloonPopPlay, BalloonsThatFloatAwayAreGone) {
  enter(kAside);
  enter(kPop);
  ASSERT_NE(waitForTarget(), 0);
  wait(15000);
  const long long early = run("stats")["objectCount"];
  wait(45000);
  const long long late = run("stats")["objectCount"];
  EXPECT_LT(late - early, 30) << "50 balloons later";
}

// Back while the letter is announced, while balloons rise, in the wait after the tenth heart and during the
// celebration (by the back key, since the dance keeps every touch): the screen it came from is as it was, with no
// fountain or dance left on it.
TEST_F(BalloonPopPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {1000, 6000, 1, 2}) {
    run(std::string("goto ") + kPop);
    wait(1000);
    if (moment > 2) {
      wait(moment - 1000);
    } else {
      ASSERT_NE(waitForTarget(), 0);
      for (int heart = 1; heart <= 10; ++heart) {
        const auto right = waitForBalloon(true);
        ASSERT_TRUE(right);
        tap(right->picture);
      }
      wait(moment == 1 ? 3000 : 7000);  // The tenth heart lands, then the flash; or the dance has begun.
    }
    run("key back");
    settleAll();  // What the celebration set off on the stage may run out, but nothing of it may stay.
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

}  // namespace
