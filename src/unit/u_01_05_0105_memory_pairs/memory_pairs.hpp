#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/letter_words.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit::memory_pairs {

enum class Level { Easy, Hard };  // Four pairs and a blank card on 3 by 3, or eight pairs on 4 by 4.

struct Card {
  std::string word;  // As listed; empty for the blank card, which never makes a pair.
  PictureChoice face;
  std::string back;  // The blank card shows its back on its face too.
};

// A round's cards by place, row by row from 0, and the orders in which the preview opens and closes them.
struct Deal {
  std::vector<Card> cards;
  std::vector<int> openOrder;
  std::vector<int> closeOrder;  // Easy only: a hard preview closes any card that has finished opening.
};

enum class CardStatus { Closed, Opening, Opened, Closing };

// Two cards turned up, judged when the second has finished turning.
struct Comparison {
  bool match = false;
  std::string word;    // A match: counted as heard and paid with one gold.
  int pairsFound = 0;  // In this round, after this try.
  bool roundOver = false;
};

// The rules of the picture memory game: the words of a round come from a bag of letters, so their initials differ
// and do not come again until the bag is refilled; two cards at a time are turned, a pair stays open.
class MemoryPairs {
 public:
  static constexpr int kGoldPerPair = 1;

  MemoryPairs(LetterWords words, WordPictureMap pictures) : words_(std::move(words)), pictures_(std::move(pictures)) {}

  void chooseLevel(Level level) { level_ = level; }
  int pairs() const { return level_ == Level::Easy ? 4 : 8; }

  const Deal& deal(engine::Random& random);
  const Deal& current() const { return deal_; }

  // The preview: a card has finished its opening flip; and the card that the next close timer turns face down.
  void previewOpened(int place);
  std::optional<int> previewClose(engine::Random& random);

  // True when the tapped card starts turning up: only a closed card does.
  bool tap(int place);
  // A flip has ended; the second card of a try brings the comparison.
  std::optional<Comparison> flipEnded(int place);
  // 900 ms after a miss both cards turn back; gives their places, or nothing when no try is waiting.
  std::optional<std::array<int, 2>> turnBack();

  // The tap just taken was the second card of a try.
  bool secondTurned() const { return second_.has_value(); }
  CardStatus status(int place) const { return status_.at(static_cast<std::size_t>(place)); }

 private:
  LetterWords words_;
  WordPictureMap pictures_;
  Level level_ = Level::Easy;
  LetterBag letters_;
  Deal deal_;
  std::vector<CardStatus> status_;
  std::vector<int> previewOpen_;  // Opened in the preview and not yet closed.
  int previewClosed_ = 0;
  std::optional<int> first_, second_;
  int pairsFound_ = 0;
};

}  // namespace app::unit::memory_pairs
