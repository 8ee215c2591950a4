#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.hpp"
#include "src/unit/letter_words.hpp"

namespace app::unit::alphabet_tracing {

// The board to make: which letter, in which mode, and whether it draws itself.
struct BoardRequest {
  std::string letter;  // "A" or "a".
  int mode = 1;        // 1: the nib runs along a touched stroke; 2: drag along guide dots; 3: drag without them.
  bool automatic = false;
};

// What a finished board earns.
struct Traced {
  std::string letter;    // Counted as heard, in the case shown; and as written when the child traced it.
  bool byChild = false;  // Then one gold is paid and the letter counts as written.
  bool bigCelebration = false;
  int explosions = 0;          // The small celebration's: one per mode number.
  bool openNextLater = false;  // Autoplay goes on to the next letter.
};

// The rules of the alphabet tracing board: the tile board and the letter view, the current letter, case and mode,
// autoplay round the alphabet, and the letter-and-mode pairs learned towards a big celebration.
class TracingBoard {
 public:
  static constexpr int kLearnedForCelebration = 15;
  static constexpr int kGoldPerLetter = 1;

  // The letter view opens with a letter, always in mode 1.
  BoardRequest open(int letter);
  // Back in the letter view returns to the tile board and switches autoplay off; true when the view was open, so
  // that only a Back on the tile board leaves the scene.
  bool back();
  bool viewOpen() const { return viewOpen_; }

  BoardRequest chooseMode(int mode);
  // The arrows step round the alphabet, A after Z, and start again in mode 1.
  BoardRequest previous() { return step(-1); }
  BoardRequest next() { return step(+1); }
  // Every letter switches case; in the letter view the board is made again, same letter and mode.
  std::optional<BoardRequest> switchCase();
  // On, it opens the current letter; off, the board in progress finishes by itself.
  std::optional<BoardRequest> switchAutoplay();

  // A board has finished. A board made while autoplay was on drew the letter itself, so it pays nothing even when
  // autoplay was switched off before it ended.
  Traced letterTraced(const BoardRequest& board);

  int letter() const { return letter_; }
  int mode() const { return mode_; }
  bool upper() const { return upper_; }
  bool autoplay() const { return autoplay_; }
  int learnedCount() const { return static_cast<int>(learned_.size()); }

  // Three words of the current letter for the word pictures, in key form.
  std::array<std::string, 3> wordPictures(const LetterWords& words, engine::Random& random) const;

 private:
  BoardRequest step(int by);
  BoardRequest request() const;

  int letter_ = 1;
  int mode_ = 1;
  bool upper_ = true;
  bool autoplay_ = false;
  bool viewOpen_ = false;
  std::set<std::pair<int, int>> learned_;  // Letter and mode, the same for both cases, since the last celebration.
};

}  // namespace app::unit::alphabet_tracing
