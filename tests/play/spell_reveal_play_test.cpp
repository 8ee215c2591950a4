// The spell-to-reveal game played by touches: choices refused while the blocks fly in, a word spelt by trying letters
// as a child would, the gold and the word record it leaves, the next arrow, six choices on a very wide screen,
// leaving at any moment, and the saucer clear of the back button.
#include <algorithm>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kSpell = "src.unit.u_01_05_0106";

class SpellRevealPlay : public LessonPlay {
 protected:
  // The letter choices on screen: their glyphs, which say the letter when tapped.
  std::vector<Json> choices() {
    std::vector<Json> found;
    for (const Json& object : touchable()) {
      const std::string image = object.value("image", "");
      if (image.starts_with("qox/qox_images/az_") || image.starts_with("qox/qox_images/space_")) {
        if (midY(object) < 420) found.push_back(object);  // Not the word box below the window.
      }
    }
    return found;
  }
  int blocksShown() {
    const Json shown = run("look");
    return static_cast<int>(std::ranges::count_if(shown["objects"], [](const Json& object) {
      return object.value("image", "").starts_with("images/share/block_");
    }));
  }
  long long heardInAll() const {
    const std::string text = document("recordWordEnglish_v1");
    if (text.empty()) return 0;
    const Json record = Json::parse(text);
    long long sum = 0;
    for (const auto& [word, counts] : record.items()) {
      if (counts.is_object()) sum += counts.value("sound", 0LL);
    }
    return sum;
  }

  // Low on the letter: the top-left choice lies partly under the back button's corner.
  void tapChoice(const Json& choice) { tapAt(midX(choice), choice["box"][3].get<double>() - 15); }

  // Tries the choices in turn, as a child would, until the word is spelt. Gives the wrong tries.
  int spellByTrying() {
    int wrong = 0;
    for (int step = 0; step < 40; ++step) {
      const auto offered = choices();
      if (offered.empty()) return wrong;
      takeSounds();
      tapChoice(offered.front());
      wait(50);  // What the choice says at once.
      const auto said = takeSounds();
      if (std::ranges::count(said, "sounds/se/stamp.mp3")) {
        ++wrong;
      } else {
        EXPECT_TRUE(std::ranges::count(said, "sounds/se/flashing.mp3")) << "a choice is right or wrong";
      }
      settle();  // The shake ends and the wrong choice goes, or the right one nods and flies into the word box.
    }
    ADD_FAILURE() << "the word never ended";
    return wrong;
  }
};

TEST_F(SpellRevealPlay, AWordSpeltLetterByLetterClearsTheBoardPaysAndCountsAndTheArrowBringsTheNext) {
  fromHub("images/share/icon_u_01_05_0106.png");
  ASSERT_EQ(scene(), kSpell);
  const int landed = blocksShown();
  EXPECT_LT(landed, 76) << "one batch has fallen once the blocks landed";
  EXPECT_EQ(choices().size(), 4u);

  const int wrong = spellByTrying();
  EXPECT_EQ(gold(), 0) << "the reward waits a moment after the last letter";
  wait(1500);  // That moment.
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(heardInAll(), 1);
  settle();
  EXPECT_EQ(blocksShown(), 0) << "a finished word clears the board";
  if (wrong > 0) {
    EXPECT_GT(landed, 0) << "a wrong try had blocks to knock away";
  }

  const auto next = findImage("images/share/next_1.png");
  ASSERT_TRUE(next);
  takeSounds();
  tap(*next);
  wait(500);  // The blocks still flying in.
  const auto early = choices();
  ASSERT_FALSE(early.empty());
  tapChoice(early.front());
  EXPECT_TRUE(showsText("Touch later."));
  settle();
  const auto said = takeSounds();
  EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& s) { return s.find("anime_flying_m_") != s.npos; }));
  EXPECT_FALSE(findImage("images/share/next_1.png"));
  EXPECT_EQ(choices().size(), 4u);
  spellByTrying();
  wait(1500);  // The reward's moment.
  EXPECT_EQ(gold(), 2);
}

class WideSpellRevealPlay : public SpellRevealPlay {
 protected:
  WideSpellRevealPlay() { width_ = 1386; }
};

TEST_F(WideSpellRevealPlay, AVeryWideScreenOffersSixChoices) {
  enter(kSpell);
  EXPECT_EQ(choices().size(), 6u);
}

// The saucer of the left margin shares it with the back button and the sixth choice: over its whole sway it stays on
// screen and clear of both, where a child can see it and tap it, and it says its name.
TEST_F(WideSpellRevealPlay, TheSaucerHoversWholeClearOfTheBackButtonAndTheChoicesAndSaysItsName) {
  enter(kSpell);
  wait(3000);
  const auto ufo = find([](const Json& object) { return object.value("image", "").starts_with("images/share/ufo_"); });
  const auto back = findImage("qox/qox_images/btn_26.png");
  ASSERT_TRUE(ufo && back);
  constexpr double kSway = 21;  // From 14 left of its place to 7 right: wherever it is now, no more than this away.
  const auto box = [](const Json& object, int side) { return object["box"][side].get<double>(); };
  const auto meets = [&](const Json& other) {
    return box(*ufo, 0) - kSway < box(other, 2) && box(*ufo, 2) + kSway > box(other, 0) &&
           box(*ufo, 1) < box(other, 3) && box(*ufo, 3) > box(other, 1);
  };
  EXPECT_FALSE(meets(*back)) << "the back button would hide it";
  for (const Json& choice : choices()) EXPECT_FALSE(meets(choice)) << choice.dump();
  const Json screen = run("look")["screen"];
  EXPECT_GE(box(*ufo, 0) - kSway, screen[0].get<double>());
  EXPECT_GE(box(*ufo, 1), screen[1].get<double>()) << "the top edge would cut it";
  takeSounds();
  tap(*ufo);
  wait(1500);
  EXPECT_EQ(std::ranges::count(takeSounds(), "sounds/os/os_p002_ufo.mp3"), 3);
}

// The planet in the top-right corner says its name; the next one comes 3000 ms after the last tap.
TEST_F(WideSpellRevealPlay, APlanetSaysItsNameAndGivesWayToTheNextAfterTheLastTap) {
  enter(kSpell);
  auto planet = [&] {
    return find([](const Json& object) {
      return object.value("image", "").starts_with("images/share/") && midX(object) > 1000 && midY(object) < 200;
    });
  };
  const auto sun = planet();
  ASSERT_TRUE(sun);
  ASSERT_TRUE((*sun)["image"].get<std::string>().find("sun_") != std::string::npos) << "the sun first";
  takeSounds();
  tapAt(1120, 60);
  wait(2000);  // Less than the planet's wait, as the next one is.
  EXPECT_EQ(std::ranges::count(takeSounds(), "sounds/os/os_p002_sun.mp3"), 3);
  tapAt(1120, 60);
  wait(2000);
  EXPECT_EQ(planet()->value("image", ""), (*sun)["image"]) << "a second tap starts the wait again";
  wait(1100);
  EXPECT_EQ(planet()->value("image", ""), "images/share/Mercury_.png");
}

// Back while the blocks fly in, while a wrong letter's blocks fall, during the reward's wait (which forfeits it)
// and with the arrow showing: the screen it came from is as it was.
TEST_F(SpellRevealPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {0, 1, 2, 3}) {
    run(std::string("goto ") + kSpell);
    if (moment == 0) {
      wait(1000);  // The blocks still flying in.
    } else {
      settle();
    }
    if (moment == 1) {
      for (int tries = 0; tries < 12; ++tries) {
        takeSounds();
        tapChoice(choices().front());
        wait(50);  // What the choice says at once.
        if (std::ranges::count(takeSounds(), "sounds/se/stamp.mp3")) break;
        settle();
      }
      wait(700);  // The wrong choice has shaken; its blocks are still falling.
    }
    if (moment >= 2) {
      spellByTrying();
      if (moment == 3) wait(2000);  // The reward's moment, and the arrow shows.
    }
    back();
    wait(10000);  // Long enough for what it left to have ended: the time is what this tests.
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
  EXPECT_EQ(gold(), 1) << "only the word whose reward came is paid";
}

}  // namespace
