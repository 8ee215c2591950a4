// The letter link game played by touches: reached from the hub and played a round, right and wrong links and what they
// leave in the gold and the word record, a start kept over a lifted finger, whole rounds with their celebration, a
// balloon tapped in flight, and leaving at any moment.
#include <algorithm>
#include <cmath>
#include <set>

#include "src/scene_fablewicks/scene_game_alphabet.hpp"
#include "src/scene_table.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kGame = "src.unit.u_01_05_0102";
constexpr const char* kMenu = "src.unit.mu_01_05_0001";

class LetterLinkPlay : public LessonPlay {
 protected:
  struct Balloon {
    int letter = 0;  // 1 to 26.
    bool isCapital = false;
    double x = 0, y = 0;  // The letter's centre, which is the balloon's.

    bool isTop() const { return y < 320; }
    std::string shown() const { return std::string(1, static_cast<char>((isCapital ? 'A' : 'a') + letter - 1)); }
    std::string sound() const {
      return "sounds/os/os_p002_" + std::string(1, static_cast<char>('a' + letter - 1)) + ".mp3";
    }
  };

  // The six balloons by their letters: the top row from the left, then the bottom row from the left.
  std::vector<Balloon> balloons() {
    std::vector<Balloon> found;
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      const std::string image = object.value("image", "");
      const bool isCapital = image.starts_with("qox/qox_images/az_u_3_");
      if (!isCapital && !image.starts_with("qox/qox_images/az_l_3_")) continue;
      found.push_back(
          {.letter = std::stoi(image.substr(22)), .isCapital = isCapital, .x = midX(object), .y = midY(object)});
    }
    std::ranges::sort(found, [](const Balloon& a, const Balloon& b) {
      return std::pair(!a.isTop(), a.x) < std::pair(!b.isTop(), b.x);
    });
    return found;
  }
  static const Balloon& partnerOf(const std::vector<Balloon>& all, const Balloon& one) {
    return *std::ranges::find_if(all,
                                 [&](const Balloon& b) { return b.letter == one.letter && b.isTop() != one.isTop(); });
  }

  void enterGame() {
    enter(kGame);  // The first round starts and its balloons land.
    takeSounds();
  }
  static std::string at(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }
  // A finger from one point to another in small steps, lifted at the end when asked.
  void drag(double x1, double y1, double x2, double y2, bool lift = true) {
    run("down " + at(x1, y1));
    for (int step = 1; step <= 10; ++step) {
      run("move " + at(x1 + (x2 - x1) * step / 10, y1 + (y2 - y1) * step / 10));
      wait(16);
    }
    if (lift) run("up " + at(x2, y2));
  }
  void link(const Balloon& from, const Balloon& to) {
    drag(from.x, from.y, to.x, to.y);
    settle();  // A right link's pop, or a wrong one's shake, is over before the next drag.
  }
  int links() {
    int count = 0;
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) count += object.value("shape", "") == "line";
    return count;
  }
  // The last link starts the celebration, which holds the app until it ends: the tests go on at moments of their own
  // in it, from the end of the last link's pop.
  void linkAll() {
    const auto all = balloons();
    for (int top = 0; top < 2; ++top) link(all[top], partnerOf(all, all[top]));
    const Balloon& last = partnerOf(all, all[2]);
    drag(all[2].x, all[2].y, last.x, last.y);
    wait(700);
  }
};

TEST_F(LetterLinkPlay, TheHubReachesItThroughTheMenuAndBackKeepsTheWayHome) {
  const std::string hub(app::SceneGameAlphabet::kName);
  app::goToScene(hub, {.homeScene = hub});  // As the start hands it over.
  settle();
  const auto car = findImage("images/share/icon_mu_01_05_0001.png");
  ASSERT_TRUE(car);
  tap(*car);
  settle();
  ASSERT_EQ(scene(), kMenu);
  const auto card = findImage("images/share/icon_u_01_05_0102.png");
  ASSERT_TRUE(card);
  tap(*card);
  settle();
  ASSERT_EQ(scene(), kGame);

  // A whole round with a miss on the way: each right link pays and counts both its cases, the miss nothing.
  const auto all = balloons();
  ASSERT_EQ(all.size(), 6u);
  link(all[0], all[1]);
  EXPECT_EQ(gold(), 0);
  linkAll();
  EXPECT_EQ(gold(), 3);
  for (const Balloon& balloon : all) EXPECT_EQ(heard(balloon.shown()), 1) << balloon.shown();
  settle();  // The celebration, and the next letters fly in.
  EXPECT_EQ(balloons().size(), 6u);

  back();
  settle();
  ASSERT_EQ(scene(), kMenu);
  run("down 99 66");  // The menu's back button, slid onto its target.
  for (int x = 110; x <= 480; x += 20) run("move " + std::to_string(x) + " 66"), wait(16);
  run("up 480 66");
  settle();
  EXPECT_EQ(scene(), app::SceneGameAlphabet::kName);
}

TEST_F(LetterLinkPlay, EachCaseStandsOnceInEachRowAndOnlyThePartnerLinks) {
  enterGame();
  const auto all = balloons();
  ASSERT_EQ(all.size(), 6u);
  for (int top = 0; top < 3; ++top) {
    const Balloon& partner = partnerOf(all, all[top]);
    EXPECT_NE(partner.isCapital, all[top].isCapital) << all[top].shown();
  }

  // The first pair linked, then every kind of miss, the linked balloon among them.
  const Balloon& first = all[0];
  const Balloon& firstPartner = partnerOf(all, first);
  link(first, firstPartner);
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(heard(first.shown()), 1);
  EXPECT_EQ(heard(firstPartner.shown()), 1);
  EXPECT_EQ(links(), 1);
  EXPECT_TRUE(std::ranges::count(takeSounds(), "sounds/se/coin05.mp3"));

  const Balloon& second = all[1];
  const Balloon* other = &all[3];
  while (other->letter == second.letter || other->letter == first.letter) ++other;
  const std::vector<std::pair<Balloon, Balloon>> misses = {
      {second, all[2]},        // The same row.
      {second, *other},        // Another letter in the other case.
      {second, firstPartner},  // A balloon already linked.
  };
  for (const auto& [from, to] : misses) {
    const std::string before = document("recordWordEnglish_v1");
    link(from, to);
    wait(700);  // The shake, which a settle takes for decor as the pop.
    EXPECT_EQ(gold(), 1) << from.shown() << " to " << to.shown();
    EXPECT_EQ(document("recordWordEnglish_v1"), before) << from.shown() << " to " << to.shown();
    EXPECT_EQ(links(), 1) << from.shown() << " to " << to.shown();
    EXPECT_TRUE(std::ranges::count(takeSounds(), to.sound())) << "the balloon it ended on says its letter";
  }
  // A drag from the linked balloon starts nothing, so it links nothing.
  link(first, partnerOf(all, second));
  EXPECT_EQ(gold(), 1);
  const auto after = balloons();
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(std::pair(after[i].x, after[i].y), std::pair(all[i].x, all[i].y)) << "shaken back to rest";
  }
}

TEST_F(LetterLinkPlay, ATapKeepsItsStartUntilAFingerIsLiftedOverTheSky) {
  enterGame();
  const auto all = balloons();
  // Tapped and lifted on the balloon, then dragged from the sky into its partner: a link from the tapped one.
  tapAt(all[0].x, all[0].y);
  const Balloon& partner = partnerOf(all, all[0]);
  drag(partner.x - 130, 260, partner.x, partner.y);
  wait(700);  // The pop.
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(links(), 1);

  // Tapped, then a drag lifted over the sky: the start is forgotten, and the following line with it.
  tapAt(all[1].x, all[1].y);
  drag(all[1].x + 130, 260, all[1].x + 130, 300);
  EXPECT_EQ(links(), 1);
  const Balloon& next = partnerOf(all, all[1]);
  drag(next.x - 130, 260, next.x, next.y);
  wait(700);  // Where a pop would be.
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(links(), 1);
}

TEST_F(LetterLinkPlay, AWholeRoundCelebratesRefusingTouchesThenDealsNewLetters) {
  enterGame();
  std::set<int> asked;
  for (int round = 1; round <= 2; ++round) {
    const auto all = balloons();
    ASSERT_EQ(all.size(), 6u) << "round " << round;
    for (int top = 0; top < 3; ++top) EXPECT_TRUE(asked.insert(all[top].letter).second) << "asked again";
    linkAll();
    EXPECT_EQ(gold(), 3 * round);
    EXPECT_EQ(links(), 3);

    // The celebration: every touch waits, the back button's too.
    tapAt(all[3].x, all[3].y);
    EXPECT_TRUE(showsText("Touch later."));
    wait(1500);  // Back, later in the celebration,
    back();
    wait(100);  // does not begin to leave.
    EXPECT_EQ(scene(), kGame);
    settle();  // Out and back in.
    EXPECT_EQ(links(), 0);
  }
}

// A balloon tapped while it still flies in pops where it is and then settles at its own place, not at the point of
// the flight where the tap found it. The places are three columns about the middle, drawn in a little on a screen
// this narrow so that the top-left balloon keeps clear of the back button.
TEST_F(LetterLinkPlay, ABalloonTappedAsItFliesInRestsWhereItLands) {
  const auto isColumn = [](double x) { return x == 480 || (std::abs(x - 480) >= 240 && std::abs(x - 480) <= 270); };
  run(std::string("goto ") + kGame);
  std::optional<Balloon> flying;
  for (int frame = 0; frame < 120 && !flying; ++frame) {
    wait(16);
    for (const Balloon& balloon : balloons()) {
      if (balloon.x > 60 && balloon.x < 900 && !isColumn(balloon.x)) flying = balloon;
    }
  }
  ASSERT_TRUE(flying) << "no balloon seen in flight";
  tapAt(flying->x, flying->y);
  settle();
  const auto landed = balloons();
  const auto same = std::ranges::find_if(
      landed, [&](const Balloon& b) { return b.letter == flying->letter && b.isCapital == flying->isCapital; });
  ASSERT_NE(same, landed.end());
  EXPECT_TRUE(isColumn(same->x)) << same->x;
  EXPECT_TRUE(same->y == 95 || same->y == 425) << same->y;
}

// Taken away before the first round (when Back still waits), Back with a finger in the middle of a drag, and taken
// away during the celebration and as the balloons fly out: the screen it came from is as it was.
TEST_F(LetterLinkPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {0, 1, 2, 3}) {
    run(std::string("goto ") + kGame);
    if (moment == 0) {
      wait(300);  // Before the first round.
    } else {
      settle();
    }
    if (moment == 1) {
      const auto all = balloons();
      link(all[0], partnerOf(all, all[0]));
      drag(all[1].x, all[1].y, all[1].x + 100, 260, false);
      const auto button = findImage("qox/qox_images/btn_back_3.png");
      ASSERT_TRUE(button);
      run("down " + at(midX(*button), midY(*button)) + " 1");  // A second finger.
      run("up " + at(midX(*button), midY(*button)) + " 1");
      wait(100);
      run("up " + at(all[1].x + 100, 260));
    } else {
      if (moment > 0) {
        linkAll();
        wait(moment == 2 ? 1500 : 4400);  // Those moments of the celebration.
      }
      run(std::string("goto ") + kAside);
    }
    wait(10000);
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

}  // namespace
