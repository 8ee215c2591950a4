#include "src/unit/u_01_05_0011_find_the_word/quiz.hpp"

#include <algorithm>
#include <vector>

#include "src/unit/chance.hpp"

namespace app::unit::find_the_word {

const Question& Quiz::makeQuestion(engine::Random& random) {
  helpCount_ = 0;
  promptHelped_ = false;
  wrongTapped_.clear();

  const int letter = letters_.take(random);
  question_.word = keyForm(words_.randomWord(letter, random));

  // The other two come from any letter, the asked one included, and differ from each other in key form.
  std::vector<std::string> options{question_.word};
  while (options.size() < 3) {
    std::string word = keyForm(words_.randomWord(random));
    if (std::ranges::find(options, word) == options.end()) options.push_back(std::move(word));
  }
  shuffle(options, random);
  std::ranges::move(options, question_.options.begin());
  return question_;
}

void Quiz::promptTouched() {
  if (promptHelped_) return;
  promptHelped_ = true;
  ++helpCount_;
}

Verdict Quiz::answer(std::string_view word) {
  if (word == question_.word) return Verdict::Right;
  if (wrongTapped_.emplace(word).second) ++helpCount_;
  return Verdict::Wrong;
}

}  // namespace app::unit::find_the_word
