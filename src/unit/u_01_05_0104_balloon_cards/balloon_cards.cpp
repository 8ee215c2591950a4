#include "src/unit/u_01_05_0104_balloon_cards/balloon_cards.hpp"

#include <algorithm>

namespace app::unit::balloon_cards {

std::vector<FloatingBalloon> BalloonCards::makeRound(const Area& area, engine::Random& random) {
  std::vector<FloatingBalloon> round;
  for (const int letter : letters_.deal(kBalloons, random)) {
    FloatingBalloon balloon{.look = balloon_pop::makeLetterBalloon(letter, random)};
    balloon.x = random.between(static_cast<int>(area.left + 240), static_cast<int>(area.right - 240));
    balloon.y = random.between(static_cast<int>(area.top + 240), static_cast<int>(area.bottom - 60));
    round.push_back(std::move(balloon));
  }
  burst_.clear();
  rising_ = true;
  cardOpen_ = false;
  return round;
}

std::optional<WordCard> BalloonCards::burst(int letter, engine::Random& random) {
  if (rising_ || cardOpen_ || letter < 1 || letter > 26 || std::ranges::find(burst_, letter) != burst_.end()) {
    return std::nullopt;
  }
  burst_.push_back(letter);
  cardOpen_ = true;
  return WordCard{.word = keyForm(words_.randomWord(letter, random))};
}

bool BalloonCards::closeCard() {
  if (!cardOpen_) return false;
  cardOpen_ = false;
  return burstCount() == kBalloons;
}

}  // namespace app::unit::balloon_cards
