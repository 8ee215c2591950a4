#include "src/unit/u_01_05_0107_beach_words/beach_words.hpp"

#include <algorithm>

#include "src/unit/chance.hpp"

namespace app::unit::beach_words {
namespace {

constexpr int kMostPoolDraws = 100;

}  // namespace

void BeachWords::chooseLevel(int level) { level_ = levelInForce_ = std::clamp(level, 1, 3); }

const std::string& BeachWords::newWord(engine::Random& random) {
  word_ = words_.randomWord(random);
  solved_ = paid_ = false;
  return word_;
}

std::string BeachWords::decoy(engine::Random& random) const {
  // One in five is the next word of the word's own letter; a decoy is never the word itself, or two buttons would
  // be right.
  for (int draw = 0; draw < kMostPoolDraws; ++draw) {
    std::string drawn =
        random.between(1, 5) == 1 ? drawWord_(static_cast<unsigned char>(word_.front())) : drawWord_(std::nullopt);
    if (drawn != word_) return drawn;
  }
  // Pools that keep giving the word itself: the letter lists always hold others.
  for (;;) {
    const std::string& drawn = words_.randomWord(random);
    if (drawn != word_) return drawn;
  }
}

AnswerArea BeachWords::makeAnswerArea(engine::Random& random) {
  AnswerArea area{.level = levelInForce_, .lettersShown = levelInForce_ == 1};
  tappedButtons_.clear();
  if (levelInForce_ == 2) {
    buttonMisses_ = 0;
    std::vector<std::string> buttons{word_};
    for (int i = 0; i < 3; ++i) buttons.push_back(decoy(random));
    shuffle(buttons, random);
    std::ranges::move(buttons, buttons_.begin());
    area.buttons = buttons_;
    return area;
  }
  nextSlot_ = 0;
  tileMisses_ = 0;
  area.tiles.assign(word_.begin(), word_.end());
  shuffle(area.tiles, random);
  return area;
}

TileTap BeachWords::tapTile(char tile) {
  if (levelInForce_ == 2 || solved_ || nextSlot_ >= static_cast<int>(word_.size())) return {};
  if (tile == word_[static_cast<std::size_t>(nextSlot_)]) {
    const int slot = nextSlot_++;
    solved_ = nextSlot_ == static_cast<int>(word_.size());
    return {.result = TileTap::Result::Right, .slot = slot, .solved = solved_};
  }
  if (levelInForce_ == 1) return {.result = TileTap::Result::Wrong};
  if (++tileMisses_ < 3) return {.result = TileTap::Result::Wrong};
  levelInForce_ = 2;  // The letters placed so far are lost; the same word goes on as buttons.
  return {.result = TileTap::Result::DroppedToButtons};
}

ButtonTap BeachWords::tapButton(int button) {
  if (levelInForce_ != 2 || solved_ || button < 0 || button > 3) return ButtonTap::Ignored;
  if (!tappedButtons_.insert(button).second) return ButtonTap::Ignored;
  if (buttons_[static_cast<std::size_t>(button)] == word_) {
    solved_ = true;
    return ButtonTap::Right;
  }
  if (++buttonMisses_ < 2) return ButtonTap::Wrong;
  levelInForce_ = 1;
  return ButtonTap::DroppedToTiles;
}

std::optional<Payment> BeachWords::pay() {
  if (!solved_ || paid_) return std::nullopt;
  paid_ = true;
  const int level = levelInForce_;
  levelInForce_ = level_;  // The next word starts at the chosen level again.
  Payment payment{.gold = level};
  if (++payments_ == kPaymentsPerCelebration) {
    payments_ = 0;
    payment.bigCelebration = true;
    payment.paradeCreatures = 4 * level;
    payment.celebrationCharacters = 2 * level;
  } else {
    payment.fireworks = 2 * level;
  }
  return payment;
}

}  // namespace app::unit::beach_words
