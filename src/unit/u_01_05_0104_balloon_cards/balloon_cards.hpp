#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/letter_words.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/letter_balloon.hpp"

namespace app::unit::balloon_cards {

// The visible area that balloons float in, in content units.
struct Area {
  double left = 0, top = 0, right = 960, bottom = 640;
};

struct Place {
  int x = 0, y = 0;
};

// Where the balloons of a round float: rows across the sky, each set half a place aside from the one behind it and
// drawn in front of it, so that every letter shows above the balloons below; on a screen too narrow for that at full
// size, the balloons are drawn smaller. Back row first; the places of a row in a random order, each moved a little at
// random, so that the sky holds a bunch rather than a grid.
struct Bunch {
  std::vector<Place> places;
  double scale = 1;  // Of every balloon, letter and all.
};
Bunch floatingPlaces(const Area& area, int count, engine::Random& random);

// A balloon of the round, with the place it rises to.
struct FloatingBalloon {
  balloon_pop::LetterBalloon look;
  int x = 0;
  int y = 0;
  double scale = 1;
};

// A burst balloon's card: its word is heard and paid for at once.
struct WordCard {
  std::string word;  // In key form: spoken, shown, looked up and counted.
  int gold = 1;
};

// The rules of the alphabet balloon round: all 26 letters rise each round in a fresh order, each burst opens a card
// for a word of its letter, and closing the 26th card ends the round.
class BalloonCards {
 public:
  static constexpr int kBalloons = 26;

  explicit BalloonCards(LetterWords words) : words_(std::move(words)) {}

  std::vector<FloatingBalloon> makeRound(const Area& area, engine::Random& random);
  // Balloons cannot be burst while the round is rising, nor while a card is open.
  void risen() { rising_ = false; }

  // A burst: the card to show. Nothing while rising, with a card open, or for a letter already burst this round.
  std::optional<WordCard> burst(int letter, engine::Random& random);
  // True when the closed card was the round's last, so a new round follows the big fireworks.
  bool closeCard();

  bool cardOpen() const { return cardOpen_; }
  int burstCount() const { return static_cast<int>(burst_.size()); }

 private:
  LetterWords words_;
  LetterBag letters_;
  std::vector<int> burst_;  // Letters burst this round.
  bool rising_ = true;
  bool cardOpen_ = false;
};

}  // namespace app::unit::balloon_cards
