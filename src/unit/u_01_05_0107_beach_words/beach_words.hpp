#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/letter_words.hpp"

namespace app::unit::beach_words {

// The level chooser's options, for levels 1 to 3.
inline constexpr std::array<std::string_view, 3> kLevelNames{"EASY", "NORMAL", "HARD"};

// The catalogue's shared pools: the next word of a letter named by its character code, or of any letter.
using DrawWord = std::function<std::string(std::optional<int> characterCode)>;

// What the answer area holds for the level in force.
struct AnswerArea {
  int level = 1;
  bool lettersShown = true;            // Levels 1 and 3: the answer row shows its letters only at level 1.
  std::vector<char> tiles;             // Levels 1 and 3: the word's characters, shuffled; a space is a blank tile.
  std::array<std::string, 4> buttons;  // Level 2: the word and three decoys, shuffled.
};

struct TileTap {
  enum class Result { Ignored, Right, Wrong, DroppedToButtons };
  Result result = Result::Ignored;
  int slot = 0;         // Right: the answer row's position it fills, from 0.
  bool solved = false;  // Right: it was the last one.
};

enum class ButtonTap { Ignored, Right, Wrong, DroppedToTiles };

// A solved word's reward, paid once.
struct Payment {
  int gold = 0;                 // The level in force.
  bool bigCelebration = false;  // Every sixth payment, instead of the fireworks.
  int fireworks = 0;
  int paradeCreatures = 0;
  int celebrationCharacters = 0;
};

// The rules of building a word on the beach: tiles in spelling order (level 1 with the letters shown, level 3
// without), or the word among four buttons (level 2). Misses lower the level for the word in play only: three at
// level 3 turn it into buttons, two at level 2 into tiles with the letters shown.
class BeachWords {
 public:
  static constexpr int kPaymentsPerCelebration = 6;

  BeachWords(LetterWords words, DrawWord drawWord) : words_(std::move(words)), drawWord_(std::move(drawWord)) {}

  void chooseLevel(int level);
  int level() const { return level_; }
  int levelInForce() const { return levelInForce_; }

  // Any letter, then any word of it; repeats may come at any time.
  const std::string& newWord(engine::Random& random);
  const std::string& word() const { return word_; }

  AnswerArea makeAnswerArea(engine::Random& random);
  int nextSlot() const { return nextSlot_; }

  TileTap tapTile(char tile);
  // Each button answers once; none answers once the word is solved.
  ButtonTap tapButton(int button);

  bool solved() const { return solved_; }
  // Nothing when the word is not solved or has been paid already.
  std::optional<Payment> pay();

 private:
  std::string decoy(engine::Random& random) const;

  LetterWords words_;
  DrawWord drawWord_;
  int level_ = 1;
  int levelInForce_ = 1;
  std::string word_;
  std::array<std::string, 4> buttons_;
  std::set<int> tappedButtons_;
  int nextSlot_ = 0;
  int tileMisses_ = 0;
  int buttonMisses_ = 0;
  bool solved_ = false;
  bool paid_ = false;
  int payments_ = 0;  // Since the last big celebration.
};

}  // namespace app::unit::beach_words
