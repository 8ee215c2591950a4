// The alphabet balloon word cards played by touches: balloons wait until all 26 have risen, each burst opens a card
// that pays, counts its word and spells it before it can be closed, the 26th card brings big fireworks and a new
// sky, a card's picture stays mute until its own word has been spoken, and leaving leaves nothing running.
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <tuple>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kCards = "src.unit.u_01_05_0104";

class BalloonCardsPlay : public LessonPlay {
 protected:
  // The letters on the balloons still afloat.
  std::vector<Json> balloons() {
    static const std::regex name(R"(qox/qox_images/az_[ul]_3_\d+\.png)");
    std::vector<Json> found;
    for (const Json& object : touchable()) {
      if (std::regex_match(object.value("image", ""), name)) found.push_back(object);
    }
    return found;
  }
  // The top balloon's letter, where a tap lands on it and nothing else.
  std::optional<Json> topLetter() {
    static const std::regex name(R"(qox/qox_images/az_[ul]_3_\d+\.png)");
    const auto objects = touchable();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (std::regex_match(it->value("image", ""), name)) return *it;
    }
    return std::nullopt;
  }
  std::optional<Json> closeButton() { return findImage("images/share/x.png"); }
  std::optional<Json> picture() {
    return find([](const Json& object) {
      const std::string image = object.value("image", "");
      return image.starts_with("images/share/") && !image.starts_with("images/share/balloon_") &&
             image != "images/share/x.png" && std::abs(midX(object) - 480) < 40 && std::abs(midY(object) - 230) < 40;
    });
  }
  bool waitForClose() {
    for (int tries = 0; tries < 300; ++tries) {
      if (closeButton()) return true;
      wait(100);
    }
    return false;
  }
  static bool isWord(const std::string& sound) {
    return sound.starts_with("sounds/os/os_p002_") && sound.size() > std::string("sounds/os/os_p002_x.mp3").size();
  }
  static char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
  Json recorded() {
    const std::string text = document("recordWordEnglish_v1");
    return text.empty() ? Json::object() : Json::parse(text);
  }
  long long recordedWords() {
    const std::string text = document("recordWordEnglish_v1");
    if (text.empty()) return 0;
    long long total = 0;
    const Json record = Json::parse(text);
    for (const auto& [word, counts] : record.items()) {
      if (!counts.is_object()) continue;
      EXPECT_EQ(word.find(' '), std::string::npos) << "a word is counted in key form";
      total += counts.value("sound", 0LL);
    }
    return total;
  }
};

TEST_F(BalloonCardsPlay, EachOfTheTwentySixBalloonsOpensACardThatPaysAndSpellsItsWord) {
  fromHub("images/share/icon_mu_01_05_0001.png");
  const auto menuCard = findImage("images/share/icon_u_01_05_0104.png");
  ASSERT_TRUE(menuCard) << "the balloon cards in the unit menu";
  tapAt(0.8 * (*menuCard)["box"][0].get<double>() + 0.2 * (*menuCard)["box"][2].get<double>(), midY(*menuCard));
  wait(1500);  // A fixed time, not a settle: the balloons are still rising.
  ASSERT_EQ(scene(), kCards);
  ASSERT_TRUE(topLetter());
  tap(*topLetter());
  EXPECT_TRUE(showsText("Touch later."));
  EXPECT_FALSE(picture()) << "no card while the balloons rise";
  settle();
  ASSERT_EQ(balloons().size(), 26u);

  for (int card = 1; card <= 26; ++card) {
    const auto letter = topLetter();
    ASSERT_TRUE(letter) << "card " << card;
    takeSounds();
    tap(*letter);
    wait(50);  // A fixed time, not a settle: what the burst does at once, while its card opens.
    EXPECT_EQ(balloons().size(), static_cast<std::size_t>(26 - card));
    EXPECT_EQ(gold(), card);
    EXPECT_EQ(recordedWords(), card);
    if (card == 1) {
      const auto said = takeSounds();
      EXPECT_TRUE(std::ranges::count(said, "sounds/se/coin05.mp3"));
      EXPECT_FALSE(closeButton()) << "the close button waits for the last letter";
      // Fixed times, not settles, while a card is open: the card keeps the app busy until it is closed.
      wait(400);  // The picture has flown in.
      ASSERT_TRUE(picture());
      tap(*picture());
      wait(50);
      EXPECT_TRUE(std::ranges::none_of(takeSounds(), isWord)) << "the picture is mute until the word is spoken";
    }
    ASSERT_TRUE(waitForClose()) << "card " << card;
    wait(700);  // The word is spoken 600 ms after it has landed.
    EXPECT_TRUE(std::ranges::any_of(takeSounds(), isWord)) << "the whole word is spoken";
    tap(*closeButton());
    EXPECT_FALSE(picture());
  }

  // After the last card the big fireworks hold everything, the back button too, until the next sky rises.
  back();
  EXPECT_EQ(scene(), kCards);
  EXPECT_TRUE(showsText("Touch later."));
  for (int tries = 0; tries < 60 && balloons().size() < 26; ++tries) wait(500);
  EXPECT_EQ(balloons().size(), 26u);
  settle();
  back();
  settle();
  EXPECT_EQ(scene(), "src.unit.mu_01_05_0001") << "back to the menu it was opened from";
}

// A run whose first card brings a word of two.
class BalloonCardsOfTwoWords : public BalloonCardsPlay {
 protected:
  BalloonCardsOfTwoWords() { seed_ = 43; }
};

// A word of two spells itself letter by letter with a tap at the space between them: "ice cream" gives i, c, e, the
// tap, c, r, e, a, m. The balloons are burst until a card brings such a word.
TEST_F(BalloonCardsOfTwoWords, AWordOfTwoTapsAtItsSpace) {
  enter(kAside);
  enter(kCards);
  settle();
  std::string spaced;
  for (int card = 1; card <= 26 && spaced.empty(); ++card) {
    const Json before = recorded();
    const auto letter = topLetter();
    ASSERT_TRUE(letter) << "card " << card;
    takeSounds();
    tapAt(midX(*letter) + 12, midY(*letter) - 8);  // Off the letter's centre.
    ASSERT_TRUE(waitForClose()) << "card " << card;
    const std::vector<std::string> said = takeSounds();
    const Json after = recorded();
    for (const auto& [word, counts] : after.items()) {
      if (before.contains(word) || word.find('_') == std::string::npos) continue;
      spaced = word;
      std::vector<std::string> spelt;
      for (const std::string& sound : said) {
        if (sound == "sounds/se/poka01.mp3") spelt.emplace_back("tap");
        if (sound.starts_with("sounds/os/os_p002_") && sound.size() == std::string("sounds/os/os_p002_x.mp3").size()) {
          spelt.push_back(sound.substr(std::string("sounds/os/os_p002_").size(), 1));
        }
      }
      std::vector<std::string> expected{std::string(1, lower(word[0]))};  // The burst balloon says its letter.
      for (const char c : word) expected.push_back(c == '_' ? "tap" : std::string(1, lower(c)));
      EXPECT_EQ(spelt, expected) << word;
    }
    wait(700);  // The card stays open until its word has been spoken, and keeps the app busy meanwhile.
    tap(*closeButton());
    settle();
  }
  EXPECT_FALSE(spaced.empty()) << "a round of this seed holds a word of two";
}

// A card opened straight after the last one closed keeps its picture mute: the last card's voice, due 600 ms after
// its word was spelled, neither speaks nor unmutes the new one.
TEST_F(BalloonCardsPlay, TheLastCardsVoiceNeverSpeaksForTheNext) {
  enter(kAside);
  enter(kCards);
  settle();
  tap(*topLetter());
  ASSERT_TRUE(waitForClose());
  tap(*closeButton());
  ASSERT_TRUE(topLetter());
  tap(*topLetter());
  takeSounds();
  wait(700);  // A fixed time, not a settle: past the moment the last card's voice was due.
  ASSERT_TRUE(picture());
  tap(*picture());
  wait(50);
  EXPECT_TRUE(std::ranges::none_of(takeSounds(), isWord));
}

// Back while the balloons rise, while they float, and just after a card is closed (its fountains and rocket still
// going): the screen it came from is as it was.
TEST_F(BalloonCardsPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {1500, 6000, 0}) {
    run(std::string("goto ") + kCards);
    if (moment > 0) {
      wait(moment);
    } else {
      settle();  // Until the balloons have risen.
      tap(*topLetter());
      ASSERT_TRUE(waitForClose());
      tap(*closeButton());
      wait(700);
    }
    back();
    settleAll();  // The fountains and fireworks on the stage may run out, but nothing of them may stay.
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

// The same lesson at a screen shape.
class BalloonCardsAtShape : public BalloonCardsPlay, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  BalloonCardsAtShape() { std::tie(width_, height_) = GetParam(); }

  // A balloon's body as it takes touches: an oval, with the letter of the balloon it belongs to.
  struct Body {
    double x, y, halfWidth, halfHeight;
    char letter;
    double reach(double px, double py) const {  // Under 1 inside the oval.
      return std::hypot((px - x) / halfWidth, (py - y) / halfHeight);
    }
    bool boxHolds(double px, double py) const {
      return std::abs(px - x) <= halfWidth && std::abs(py - y) <= halfHeight;
    }
  };
  std::vector<Body> bodies() {
    static const std::regex name(R"(qox/qox_images/az_([ul])_3_(\d+)\.png)");
    const Json shown = run("look");
    std::map<int, char> letters;  // By the balloon that takes their touches.
    for (const Json& object : shown["objects"]) {
      std::smatch found;
      const std::string image = object.value("image", "");
      if (object.contains("takers") && std::regex_match(image, found, name)) {
        letters[object["takers"][0]] = static_cast<char>('a' + std::stoi(found[2]) - 1);
      }
    }
    std::vector<Body> found;
    for (const Json& object : shown["objects"]) {
      if (!object.value("roundHit", false) || !object.contains("takers")) continue;
      const Json& box = object["box"];
      const auto letter = letters.find(object["takers"][0]);
      if (letter == letters.end()) continue;
      found.push_back({midX(object), midY(object), (box[2].get<double>() - box[0].get<double>()) / 2,
                       (box[3].get<double>() - box[1].get<double>()) / 2, letter->second});
    }
    return found;
  }
};

// A finger that lands on a balloon's side, where only that balloon shows but the box about the body of a balloon
// drawn over it reaches, bursts the balloon it is on and hears its letter, at every screen shape.
TEST_P(BalloonCardsAtShape, ATapWhereABalloonShowsBurstsThatBalloon) {
  enter(kAside);
  enter(kCards);
  wait(4000);
  int burst = 0;
  for (int card = 0; card < 4; ++card) {
    const std::vector<Body> all = bodies();
    std::optional<std::pair<std::size_t, std::pair<double, double>>> aim;
    for (std::size_t i = 0; i < all.size() && !aim; ++i) {
      // All round it, short of its rim and clear of the narrow foot of a heart.
      for (int at = 0; at < 3 * 36 && !aim; ++at) {
        const int degrees = -180 + 10 * (at % 36);
        if (degrees > 60 && degrees < 120) continue;
        const double turn = degrees * 3.14159265 / 180, out = 0.5 + 0.15 * (at / 36);
        const double x = all[i].x + out * std::cos(turn) * all[i].halfWidth;
        const double y = all[i].y + out * std::sin(turn) * all[i].halfHeight;
        bool isSeen = true, isInAFrontBox = false;
        for (std::size_t j = i + 1; j < all.size(); ++j) {
          isSeen = isSeen && all[j].reach(x, y) > 1.1;
          isInAFrontBox = isInAFrontBox || all[j].boxHolds(x, y);
        }
        if (isSeen && isInAFrontBox) aim = {i, {x, y}};
      }
    }
    if (!aim) break;
    const auto [x, y] = aim->second;
    const char letter = all[aim->first].letter;
    takeSounds();
    run("down " + std::to_string(x) + " " + std::to_string(y));
    run("move " + std::to_string(x + 4) + " " + std::to_string(y - 3));  // A shaky finger, lifted a little aside.
    run("up " + std::to_string(x + 6) + " " + std::to_string(y - 4));
    wait(50);
    const std::vector<std::string> said = takeSounds();
    EXPECT_TRUE(std::ranges::count(said, std::string("sounds/os/os_p002_") + letter + ".mp3"))
        << "the tap at " << x << ", " << y << " was on " << letter;
    ASSERT_TRUE(waitForClose());
    wait(700);
    tap(*closeButton());
    wait(1500);
    ++burst;
  }
  EXPECT_GE(burst, 3) << "balloons whose sides show beside one in front";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BalloonCardsAtShape,
                         ::testing::Values(std::pair{1386, 640}, std::pair{960, 640}, std::pair{960, 720}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
                         });

}  // namespace
