/*
 * Plays the card pairs game through its own calls, without a screen. The fixture holds one game
 * and one seeded generator, and a test deals before it touches a card. A turn is two taps followed
 * by the end of both flips, and the second end brings the comparison. After a miss, turnBack and
 * two more flip ends close the cards again. The last tests cover the preview, in which the cards
 * are closed one by one before play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0105_memory_pairs/memory_pairs.hpp"

namespace app::unit::memory_pairs {
namespace {

// Every plain word has two pictures; the words with a space have none and show paint blobs.
WordPictureMap pictures() {
  WordPictureMap map;
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string word = std::string(1, c) + "pple";
    map[word] = {word + "_1.png", word + "_2.png"};
  }
  return map;
}

class MemoryPairsTest : public ::testing::Test {
 protected:
  MemoryPairsTest() : game_(lessonWords(), pictures()) {}

  // The places of each word's cards, the blank card under "".
  std::map<std::string, std::vector<int>> places() const {
    std::map<std::string, std::vector<int>> found;
    for (int place = 0; place < static_cast<int>(game_.current().cards.size()); ++place) {
      found[game_.current().cards[place].word].push_back(place);
    }
    return found;
  }
  // Turns two closed cards up and returns their comparison. The first flip to end must give
  // nothing, as the cards are judged when both lie open. Both cards must be ready for a tap, or
  // the expectations here fail.
  std::optional<Comparison> turnUp(int first, int second) {
    EXPECT_TRUE(game_.tap(first));
    EXPECT_TRUE(game_.tap(second));
    EXPECT_FALSE(game_.flipEnded(first));
    return game_.flipEnded(second);
  }

  engine::Random random_{23};
  MemoryPairs game_;
};

// Easy has 9 cards, four pairs and a blank, so six rounds use 24 initials. Hard has 16 cards,
// eight pairs, so three rounds use 24 as well.
struct LevelCase {
  Level level;
  int cards;
  int roundsPerBag;
};

class MemoryPairsLevelTest : public MemoryPairsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MemoryPairsLevelTest, EachRoundHasPairsOfDifferentInitialsUntilTheBagIsRefilled) {
  game_.chooseLevel(GetParam().level);
  std::set<char> initials;
  for (int round = 0; round < GetParam().roundsPerBag; ++round) {
    const Deal& deal = game_.deal(random_);
    ASSERT_EQ(static_cast<int>(deal.cards.size()), GetParam().cards);
    for (const auto& [word, cards] : places()) {
      EXPECT_EQ(cards.size(), word.empty() ? 1u : 2u) << word;
      // Lower case makes "TV" and a word in t count as the same initial. The cast keeps a negative
      // char away from tolower, which is undefined for it.
      if (!word.empty()) initials.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))));
    }
    EXPECT_EQ(places().contains(""), GetParam().level == Level::Easy);
    for (const auto* order : {&deal.openOrder, &deal.closeOrder}) {
      // The orders are sorted as copies because the deal is the game's own. Sorted, an order must
      // read 0, 1, 2 and so on, so every place comes up once.
      std::vector<int> sorted = *order;
      std::ranges::sort(sorted);
      for (int place = 0; place < GetParam().cards; ++place) EXPECT_EQ(sorted[place], place);
    }
  }
  EXPECT_EQ(static_cast<int>(initials.size()), GetParam().roundsPerBag * game_.pairs())
      << "no initial comes again before the bag is refilled";
}

INSTANTIATE_TEST_SUITE_P(Levels, MemoryPairsLevelTest,
                         ::testing::Values(LevelCase{Level::Easy, 9, 6}, LevelCase{Level::Hard, 16, 3}));

TEST_F(MemoryPairsTest, BothCardsOfAPairShowOnePictureAndPaintBlobsAreDrawnForEach) {
  game_.chooseLevel(Level::Hard);
  bool sawBlob = false;
  for (int round = 0; round < 6; ++round) {
    game_.deal(random_);
    for (const auto& [word, cards] : places()) {
      const Card& a = game_.current().cards[cards[0]];
      // A Hard deal has no blank, so every word has a second place. On Easy the blank's list would
      // hold just one.
      const Card& b = game_.current().cards[cards[1]];
      // The two cards of a blob pair may show different files, so what is compared is that both
      // carry a tint.
      if (a.face.tintName) {
        sawBlob = true;
        EXPECT_TRUE(b.face.tintName);
      } else {
        EXPECT_EQ(a.face.file, b.face.file) << word;
      }
    }
  }
  EXPECT_TRUE(sawBlob);
}

TEST_F(MemoryPairsTest, APairStaysOpenAndAMissTurnsBack) {
  game_.deal(random_);
  const auto cards = places();
  std::vector<std::string> words;
  for (const auto& [word, at] : cards) {
    // The blank's list has one place, and this test needs a word with two cards.
    if (!word.empty()) words.push_back(word);
  }
  const std::vector<int>& a = cards.at(words[0]);
  const std::vector<int>& b = cards.at(words[1]);

  const auto miss = turnUp(a[0], b[0]);
  ASSERT_TRUE(miss);
  EXPECT_FALSE(miss->match);
  EXPECT_FALSE(game_.tap(a[1])) << "no third card while two are up";
  // The places come back in the order they were turned up, and the cards count as turning until
  // their flips end.
  EXPECT_EQ(game_.turnBack(), (std::array{a[0], b[0]}));
  EXPECT_FALSE(game_.tap(a[0])) << "a card that is turning back ignores taps";
  // Both ends must be reported before the cards are closed and can be tapped again, as the next
  // turn does with a[0].
  game_.flipEnded(a[0]);
  game_.flipEnded(b[0]);
  EXPECT_EQ(game_.status(a[0]), CardStatus::Closed);

  const auto pair = turnUp(a[0], a[1]);
  ASSERT_TRUE(pair);
  EXPECT_TRUE(pair->match);
  EXPECT_EQ(pair->word, words[0]);
  EXPECT_EQ(pair->pairsFound, 1);
  EXPECT_FALSE(game_.turnBack());
  EXPECT_FALSE(game_.tap(a[0])) << "a found pair stays open";
  EXPECT_EQ(game_.status(a[1]), CardStatus::Opened);
}

TEST_F(MemoryPairsTest, TheBlankCardNeverMakesAPair) {
  game_.deal(random_);
  const auto cards = places();
  // No level is chosen here, so this relies on the starting level dealing a blank. Without one, at
  // would throw.
  const int blank = cards.at("")[0];
  // The map sorts the empty word first, so the usual case takes the entry after it.
  const int other = cards.begin()->first.empty() ? std::next(cards.begin())->second[0] : cards.begin()->second[0];
  for (const auto& [first, second] : {std::pair{blank, other}, std::pair{other, blank}}) {
    const auto tried = turnUp(first, second);
    ASSERT_TRUE(tried);
    EXPECT_FALSE(tried->match);
    // Without closing both cards, the second pass could not tap the same two in the other order.
    game_.turnBack();
    game_.flipEnded(first);
    game_.flipEnded(second);
  }
}

TEST_F(MemoryPairsTest, TheLastPairEndsTheRound) {
  game_.chooseLevel(Level::Hard);
  game_.deal(random_);
  int found = 0;
  for (const auto& [word, at] : places()) {
    const auto pair = turnUp(at[0], at[1]);
    ASSERT_TRUE(pair && pair->match);
    EXPECT_EQ(pair->pairsFound, ++found);
    // Sixteen cards make eight pairs, so the first seven must report that the round goes on.
    EXPECT_EQ(pair->roundOver, found == 8);
  }
}

TEST_F(MemoryPairsTest, AHardPreviewClosesOnlyCardsThatHaveFinishedOpening) {
  game_.chooseLevel(Level::Hard);
  const Deal deal = game_.deal(random_);
  // Nothing has been reported open yet, so there is no card to close.
  EXPECT_FALSE(game_.previewClose(random_));
  std::set<int> open;
  for (int i = 0; i < 16; ++i) {
    game_.previewOpened(deal.openOrder[i]);
    open.insert(deal.openOrder[i]);
    // The first close comes when 11 cards are open. From then on one opens and one closes per
    // step, so 10 are still open after the loop.
    if (i >= 10) {
      const auto closed = game_.previewClose(random_);
      ASSERT_TRUE(closed);
      // Erasing gives 1 just for a card in the set, so closing one that is unopened or already
      // closed fails here.
      EXPECT_EQ(open.erase(*closed), 1u);
    }
  }
  while (const auto closed = game_.previewClose(random_)) EXPECT_EQ(open.erase(*closed), 1u);
  EXPECT_TRUE(open.empty());
}

TEST_F(MemoryPairsTest, AnEasyPreviewClosesInItsOwnOrder) {
  const Deal deal = game_.deal(random_);
  // Unlike Hard, Easy needs no previewOpened calls first and follows the order fixed by the deal.
  for (const int place : deal.closeOrder) EXPECT_EQ(game_.previewClose(random_), place);
  EXPECT_FALSE(game_.previewClose(random_));
}

}  // namespace
}  // namespace app::unit::memory_pairs
