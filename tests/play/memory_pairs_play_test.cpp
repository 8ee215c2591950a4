// The picture memory game played by touches at both levels: the faces learnt during the preview, a miss, the blank
// card, every pair of a round with its overlay, the next deal, and leaving at any moment.
#include <algorithm>
#include <cmath>
#include <map>

#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kMemory = "src.unit.u_01_05_0105";
constexpr const char* kCar = "images/share/icon_u_01_05_0105.png";

class MemoryPairsPlay : public LessonPlay {
 protected:
  struct Card {
    double x = 0, y = 0;
    std::string face;  // What its pair shares: the picture, or a paint blob's tint; empty for the blank card.
  };

  static bool isBack(const std::string& image) { return image.starts_with("images/share/btn_20"); }

  void chooseLevel(const std::string& label) {
    const auto button = find([&](const Json& object) { return object.value("text", "") == label; });
    ASSERT_TRUE(button) << label;
    tap(*button);
  }

  // Watches the preview and gives every card with the face it showed. Ends once the cards take taps.
  std::vector<Card> watchPreview(int cards) {
    std::map<std::pair<int, int>, std::string> faces;
    for (int look = 0; look < 200 && !(look > 0 && run("wait 0")["settled"].get<bool>()); ++look) {
      wait(150);
      for (const Json& object : touchable()) {
        const std::string image = object.value("image", "");
        if (!image.starts_with("images/share/") || isBack(image)) continue;
        const std::string face =
            image.find("oil_paint_") != std::string::npos ? "paint " + object["tint"].dump() : image;
        faces[{std::lround(midX(object)), std::lround(midY(object))}] = face;
      }
    }
    std::vector<Card> found;
    for (const Json& object : touchable()) {
      if (!isBack(object.value("image", ""))) continue;
      Card card{.x = midX(object), .y = midY(object)};
      for (const auto& [at, face] : faces) {
        if (std::hypot(at.first - card.x, at.second - card.y) < 20) card.face = face;
      }
      found.push_back(card);
    }
    EXPECT_EQ(static_cast<int>(found.size()), cards) << "every card face down again";
    return found;
  }

  void tapCard(const Card& card) { tapAt(card.x, card.y); }
  std::optional<Json> closeButton() { return findImage("images/share/x.png"); }
  // A found pair's word holds every other control until it is closed, so the app never settles under it: this waits
  // for its close button instead.
  std::optional<Json> awaitClose() {
    for (int frame = 0; frame < 120; ++frame) {
      if (auto close = closeButton()) return close;
      wait(17);
    }
    return std::nullopt;
  }

  long long heardInAll() const {
    const std::string text = document("recordWordEnglish_v1");
    long long sum = 0;
    if (text.empty()) return 0;
    const Json record = Json::parse(text);
    for (const auto& [word, counts] : record.items()) {
      if (counts.is_object()) sum += counts.value("sound", 0LL);
    }
    return sum;
  }

  // Turns up every pair, closing each overlay; gives the number of pairs found.
  int findEveryPair(const std::vector<Card>& cards) {
    std::map<std::string, std::vector<Card>> pairs;
    for (const Card& card : cards) {
      if (!card.face.empty()) pairs[card.face].push_back(card);
    }
    int found = 0;
    for (const auto& [face, both] : pairs) {
      EXPECT_EQ(both.size(), 2u) << face;
      if (both.size() != 2) continue;
      tapCard(both[0]);
      tapCard(both[1]);
      const auto close = awaitClose();
      ++found;
      EXPECT_EQ(gold(), found);
      EXPECT_TRUE(close) << "the found word shows until it is closed";
      if (!close) return found;
      tapCard(both[0]);  // The overlay keeps the cards below from touches.
      tap(*close);
      if (found < static_cast<int>(pairs.size())) settle();  // The last one's firework goes on into the next deal.
    }
    return found;
  }

  // Waits for the next deal's flight sound.
  bool waitForDeal() {
    takeSounds();
    for (int tries = 0; tries < 40; ++tries) {
      wait(500);
      for (const std::string& sound : takeSounds()) {
        if (sound.ends_with("anime_flying_m_2.mp3")) return true;
      }
    }
    return false;
  }
};

TEST_F(MemoryPairsPlay, AnEasyRoundWithAMissAndTheBlankCardPaysEachPairAndDealsAgain) {
  fromHub(kCar);
  ASSERT_EQ(scene(), kMemory);
  chooseLevel("EASY");
  wait(2500);  // Into the preview.
  tapAt(480, 275);
  EXPECT_TRUE(showsText("Touch later.")) << "no card takes a tap during the preview";
  const std::vector<Card> cards = watchPreview(9);
  ASSERT_EQ(cards.size(), 9u);
  const auto blank = std::ranges::find_if(cards, [](const Card& card) { return card.face.empty(); });
  ASSERT_NE(blank, cards.end()) << "one blank card in EASY";
  const auto other = std::ranges::find_if(cards, [](const Card& card) { return !card.face.empty(); });
  const auto mismatch =
      std::ranges::find_if(cards, [&](const Card& card) { return !card.face.empty() && card.face != other->face; });

  // The blank card plays the tap sound and never makes a pair; a miss turns both back.
  for (const auto& [first, second] : {std::pair{*blank, *other}, std::pair{*other, *mismatch}}) {
    takeSounds();
    tapCard(first);
    tapCard(first);  // A card already turning ignores the tap.
    tapCard(second);
    wait(100);  // What the cards said at once, and the two still up.
    const auto said = takeSounds();
    EXPECT_EQ(std::ranges::count_if(said, [](const std::string& s) { return s.starts_with("sounds/os/"); }),
              first.face.empty() ? 3 : 6)
        << "each word card says its word three times at once";
    tapCard(*mismatch);
    EXPECT_TRUE(showsText("Touch later.")) << "no third card while two are up";
    settle();
    EXPECT_EQ(gold(), 0);
  }

  EXPECT_EQ(findEveryPair(cards), 4);
  EXPECT_EQ(gold(), 4);
  EXPECT_EQ(heardInAll(), 4);

  // The closing firework keeps the child here until the next round is dealt.
  wait(300);  // Within the firework.
  back();
  EXPECT_EQ(scene(), kMemory);
  ASSERT_TRUE(waitForDeal());
  EXPECT_EQ(watchPreview(9).size(), 9u) << "the next round at the same level";
}

TEST_F(MemoryPairsPlay, AHardRoundIsEightPairsOnSixteenCardsAndAMissTurnsBack) {
  fromHub(kCar);
  ASSERT_EQ(scene(), kMemory);
  chooseLevel("HARD");
  const std::vector<Card> cards = watchPreview(16);
  ASSERT_EQ(cards.size(), 16u);
  EXPECT_TRUE(std::ranges::none_of(cards, [](const Card& card) { return card.face.empty(); }));
  const auto mismatch = std::ranges::find_if(cards, [&](const Card& card) { return card.face != cards[0].face; });
  ASSERT_NE(mismatch, cards.end());
  tapCard(cards[0]);
  tapCard(*mismatch);
  settle();
  EXPECT_EQ(gold(), 0) << "a miss pays nothing";
  EXPECT_EQ(findEveryPair(cards), 8);
  EXPECT_EQ(gold(), 8);
  EXPECT_EQ(heardInAll(), 8) << "each pair's word heard once, the miss not at all";
  ASSERT_TRUE(waitForDeal());
}

// Back while choosing, during the preview, while a first card turns up, and during a found pair's firework: the screen
// it came from is as it was.
TEST_F(MemoryPairsPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  for (const int moment : {0, 1, 2, 3}) {
    enter(kMemory);
    if (moment > 0) {
      chooseLevel("EASY");
      if (moment == 1) wait(3000);  // Into the preview.
    }
    if (moment >= 2) {
      const std::vector<Card> cards = watchPreview(9);
      ASSERT_EQ(cards.size(), 9u);
      std::vector<Card> pair;
      for (const Card& card : cards) {
        if (!card.face.empty() && (pair.empty() || card.face == pair[0].face)) pair.push_back(card);
      }
      ASSERT_EQ(pair.size(), 2u);
      tapCard(pair[0]);
      if (moment == 3) {
        tapCard(pair[1]);
        const auto close = awaitClose();
        ASSERT_TRUE(close);
        tap(*close);
      }
      wait(300);  // The card still turning, or the firework going.
    }
    back();
    wait(10000);  // Long enough for what it left to have ended: the time is what this tests.
    EXPECT_EQ(scene(), kAside) << "left at " << moment;
    EXPECT_EQ(running(), before) << "left at " << moment;
  }
}

}  // namespace
