#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/random.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/letter_words.hpp"
#include "src/unit/verdict.hpp"

namespace app::unit::find_the_word {

// One question: the word asked for and the three pictures offered, in their places from left to right.
struct Question {
  std::string word;  // In key form.
  std::array<std::string, 3> options;
};

// The rules of finding the picture of a spoken word. The asked letters come from a bag of the 26, so every letter is
// asked once before any repeats; the help the child needed shrinks the celebration.
class Quiz {
 public:
  explicit Quiz(LetterWords words) : words_(std::move(words)) {}

  const Question& makeQuestion(engine::Random& random);
  const Question& question() const { return question_; }

  // Hearing the prompt again is help, once a question.
  void promptTouched();
  // A wrong picture is help too, once for each picture.
  Verdict answer(std::string_view word);

  int helpCount() const { return helpCount_; }
  // Bursts and rockets of the celebration, and explosions per rocket: 3 with no help, 2 with one, else 1.
  int celebrationSize() const { return std::max(1, 3 - helpCount_); }

 private:
  LetterWords words_;
  LetterBag letters_;
  Question question_;
  int helpCount_ = 0;
  bool promptHelped_ = false;
  std::set<std::string, std::less<>> wrongTapped_;
};

}  // namespace app::unit::find_the_word
