/*
 * Checks the lesson in which 26 letter balloons rise and bursting one opens a word card. A round
 * has a fixed order: makeRound() lays out the balloons, risen() allows bursting, burst() opens a
 * card and closeCard() shuts it, answering true when the round is over. The layout test works out
 * each balloon's outline itself and compares the outlines on several screen shapes. Seeds are
 * fixed, so each run sees the same rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

namespace app::unit::balloon_cards {
namespace {

constexpr Area kWide{.left = -213, .top = 0, .right = 1173, .bottom = 640};
// Besides the 1386 wide area, one of 960 by 640 and one 720 high, with 40 more above and below.
constexpr Area kShapes[] = {
    kWide, {.left = 0, .top = 0, .right = 960, .bottom = 640}, {.left = 0, .top = -40, .right = 960, .bottom = 680}};

// A balloon's body as the lesson draws it, by family: an oval about the body's middle, above the balloon's place.
struct Body {
  double x, y, halfWidth, halfHeight;
  // The usual test for a point inside an oval: distances are measured in half widths and half
  // heights, and the squares must add up to less than 1. A point exactly on the edge is not
  // covered.
  bool covers(double px, double py) const {
    const double across = (px - x) / halfWidth, down = (py - y) / halfHeight;
    return across * across + down * down < 1;
  }
};
// Has to agree with how the lesson draws the balloons, or the layout checks measure the wrong
// shape. For family 1 at scale 1, the middle lies 67.5 * 1.8 = 121.5 above the balloon's place,
// and the oval reaches 96.6 to each side and 102.6 up and down.
Body bodyOf(const FloatingBalloon& balloon) {
  const double scales[][2] = {{2.1, 1.8}, {2.1, 2.1}, {1.8, 1.8}};
  const double* scale = scales[balloon.look.family - 1];
  const double s = balloon.scale;
  return {static_cast<double>(balloon.x), balloon.y - 67.5 * scale[1] * s, 46 * scale[0] * s, 57 * scale[1] * s};
}

TEST(BalloonCardsTest, EveryRoundSendsUpEachLetterOnceInAFreshOrder) {
  engine::Random random(4);
  BalloonCards game(lessonWords());
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 3; ++round) {
    std::vector<int> order;
    for (const FloatingBalloon& balloon : game.makeRound(kWide, random)) order.push_back(balloon.look.letter);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 26u);
    orders.insert(order);
  }
  // The set holds whole orders, so a repeated one would leave fewer than three.
  EXPECT_EQ(orders.size(), 3u);
}

// At every screen shape each balloon's body is whole on the screen and clear of the back button, and the middle of
// its letter, with most of the letter about it, is hidden by none of the balloons drawn after it. Full size where the
// screen is wide enough for that, and never smaller than needed.
TEST(BalloonCardsTest, EveryLetterShowsWholeAboveTheBalloonsInFrontAtEveryShape) {
  engine::Random random(8);
  BalloonCards game(lessonWords());
  for (const Area& area : kShapes) {
    for (int round = 0; round < 4; ++round) {
      const std::vector<FloatingBalloon> balloons = game.makeRound(area, random);
      ASSERT_EQ(balloons.size(), 26u);
      // The area 1386 wide must give nearly full size; those 960 wide may shrink to 0.6.
      EXPECT_GE(balloons.front().scale, area.right - area.left > 1000 ? 0.95 : 0.6);
      for (std::size_t i = 0; i < balloons.size(); ++i) {
        const Body body = bodyOf(balloons[i]);
        EXPECT_GE(body.x - body.halfWidth, area.left);
        EXPECT_LE(body.x + body.halfWidth, area.right);
        EXPECT_GE(body.y - body.halfHeight, area.top);
        // The button's corner is 170 by 130, and a balloon clears it by lying wholly to the right
        // or wholly below.
        EXPECT_TRUE(body.x - body.halfWidth > area.left + 170 || body.y - body.halfHeight > area.top + 130)
            << "under the back button";
        const double s = balloons[i].scale, letterX = balloons[i].x, letterY = balloons[i].y - 130 * s;
        // Later balloons are drawn in front, so just those after i can hide its letter.
        for (std::size_t j = i + 1; j < balloons.size(); ++j) {
          const Body over = bodyOf(balloons[j]);
          // The letter's middle and four points about it, to the left, right, above and below,
          // scaled with the balloon.
          for (const auto& [dx, dy] : {std::pair{0, 0}, {-22, 0}, {22, 0}, {0, -30}, {0, 25}}) {
            EXPECT_FALSE(over.covers(letterX + dx * s, letterY + dy * s))
                << "the letter " << balloons[i].look.letter << " at " << letterX << ", " << letterY << " under "
                << balloons[j].look.letter << " at " << balloons[j].x << ", " << balloons[j].y;
          }
        }
      }
    }
  }
}

TEST(BalloonCardsTest, NothingBurstsWhileTheRoundRisesOrACardIsOpen) {
  engine::Random random(5);
  BalloonCards game(lessonWords());
  game.makeRound(kWide, random);
  EXPECT_FALSE(game.burst(1, random)) << "still rising";
  game.risen();
  const auto card = game.burst(9, random);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->gold, 1);
  EXPECT_TRUE(card->word == "ipple" || card->word == "i_cream" || card->word == "Ina") << card->word;
  EXPECT_FALSE(game.burst(2, random)) << "a card is open";
  // False because 25 balloons are still up; the next false is because no card is open.
  EXPECT_FALSE(game.closeCard());
  EXPECT_FALSE(game.closeCard()) << "nothing left to close";
  EXPECT_FALSE(game.burst(9, random)) << "that balloon has gone";
  EXPECT_TRUE(game.burst(2, random));
}

TEST(BalloonCardsTest, WordsWithASpaceAreCountedInKeyForm) {
  engine::Random random(6);
  BalloonCards game(lessonWords());
  std::set<std::string> words;
  // Each card's word is drawn at random, so several rounds are played to let a word with a space
  // turn up.
  for (int round = 0; round < 12; ++round) {
    game.makeRound(kWide, random);
    game.risen();
    for (int letter = 1; letter <= 26; ++letter) {
      words.insert(game.burst(letter, random)->word);
      // Without this the next burst would be refused, and reading its word would fail.
      game.closeCard();
    }
  }
  EXPECT_TRUE(words.contains("a_cream"));
  EXPECT_TRUE(std::ranges::none_of(words, [](const std::string& w) { return w.find(' ') != std::string::npos; }));
}

TEST(BalloonCardsTest, ClosingTheTwentySixthCardEndsTheRound) {
  engine::Random random(7);
  BalloonCards game(lessonWords());
  for (int round = 0; round < 2; ++round) {
    std::vector<FloatingBalloon> balloons = game.makeRound(kWide, random);
    game.risen();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
      ASSERT_TRUE(game.burst(balloons[i].look.letter, random));
      // False for the first 25 cards and true for the last, at i = 25.
      EXPECT_EQ(game.closeCard(), i + 1 == balloons.size());
    }
    // Reads 26 in the second round too, so the count starts again with each round.
    EXPECT_EQ(game.burstCount(), 26);
  }
}

}  // namespace
}  // namespace app::unit::balloon_cards
