/*
 * Keeps the state of letter, case, mode and autoplay, and answers each change with a request for
 * the board to make, or with nothing when no board is needed. The finished board's request comes
 * back to letterTraced, which judges it by what it carries, since the state may have moved on
 * meanwhile.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/tracing_board.hpp"

#include <algorithm>
#include <cctype>

#include "src/unit/chance.hpp"

namespace app::unit::alphabet_tracing {

BoardRequest TracingBoard::request() const {
  const char base = upper_ ? 'A' : 'a';
  // Letter 3 gives 'A' + 3 - 1, a "C".
  return {.letter = std::string(1, static_cast<char>(base + letter_ - 1)), .mode = mode_, .automatic = autoplay_};
}

BoardRequest TracingBoard::open(int letter) {
  letter_ = std::clamp(letter, 1, 26);
  mode_ = 1;
  viewOpen_ = true;
  return request();
}

bool TracingBoard::back() {
  if (!viewOpen_) return false;
  viewOpen_ = false;
  autoplay_ = false;
  return true;
}

BoardRequest TracingBoard::chooseMode(int mode) {
  mode_ = std::clamp(mode, 1, 3);
  return request();
}

BoardRequest TracingBoard::step(int by) {
  // The added 26 keeps the remainder from going negative: from 1 back is 25 % 26 + 1 = 26, and
  // from 26 on is 52 % 26 + 1 = 1.
  letter_ = (letter_ - 1 + by + 26) % 26 + 1;
  mode_ = 1;
  return request();
}

std::optional<BoardRequest> TracingBoard::switchCase() {
  upper_ = !upper_;
  if (!viewOpen_) return std::nullopt;
  return request();
}

std::optional<BoardRequest> TracingBoard::switchAutoplay() {
  autoplay_ = !autoplay_;
  if (!autoplay_) return std::nullopt;
  return open(letter_);
}

Traced TracingBoard::letterTraced(const BoardRequest& board) {
  Traced traced{.letter = board.letter};
  if (board.automatic) {
    // Autoplay's state now, not when the board was made: switched off meanwhile, the chain ends
    // here.
    traced.openNextLater = autoplay_;
    return traced;
  }
  traced.byChild = true;
  const int letter = std::tolower(static_cast<unsigned char>(board.letter[0])) - 'a' + 1;
  // A set, so repeating a pair adds nothing, and "A" and "a" in one mode are the same pair.
  learned_.emplace(letter, board.mode);
  if (learnedCount() >= kLearnedForCelebration) {
    learned_.clear();  // Spent: fifteen more are needed for the next one.
    traced.bigCelebration = true;
  } else {
    traced.explosions = board.mode;
  }
  return traced;
}

std::array<std::string, 3> TracingBoard::wordPictures(const LetterWords& words, engine::Random& random) const {
  WordList shuffled = words.of(letter_);
  shuffle(shuffled, random);
  std::array<std::string, 3> chosen;
  // A letter with fewer than three words shows some of them twice.
  for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i] = keyForm(shuffled[i % shuffled.size()]);
  return chosen;
}

}  // namespace app::unit::alphabet_tracing
