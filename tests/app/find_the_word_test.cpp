/*
 * Plays the find-the-word quiz without a screen, on a small catalogue of three words for each
 * letter. Each test makes a question from a seeded random source, then answers it or touches its
 * prompt, and reads back the help count and the size of the celebration. The long loops check
 * rules that show only over many questions, such as the order of letters and the choice of wrong
 * pictures. Help belongs to one question, and the next makeQuestion clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "app/lesson_words.hpp"
#include "src/unit/u_01_05_0011_find_the_word/quiz.hpp"

namespace app::unit::find_the_word {
namespace {

// Lowers the case so that "Ana" counts for the letter a, like "apple". The cast to unsigned char
// is needed because tolower is undefined for negative values.
char letterOf(const std::string& word) { return static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))); }

TEST(FindTheWordTest, EveryLetterIsAskedOnceBeforeAnyRepeats) {
  engine::Random random(7);
  Quiz quiz(lessonWords());
  for (int pass = 0; pass < 3; ++pass) {
    std::set<char> asked;
    for (int question = 0; question < 26; ++question) asked.insert(letterOf(quiz.makeQuestion(random).word));
    // With 26 questions in a pass, 26 different letters mean that none was repeated. Further
    // passes check that the cycle starts afresh each time.
    EXPECT_EQ(asked.size(), 26u) << "pass " << pass;
  }
}

TEST(FindTheWordTest, ThreeDifferentPicturesInKeyFormOneOfThemTheWord) {
  engine::Random random(11);
  Quiz quiz(lessonWords());
  bool decoyOfTheAskedLetter = false;
  for (int question = 0; question < 200; ++question) {
    const Question& asked = quiz.makeQuestion(random);
    const std::set<std::string> options(asked.options.begin(), asked.options.end());
    // A set drops duplicates, so a size of three proves three different pictures.
    EXPECT_EQ(options.size(), 3u);
    EXPECT_TRUE(options.contains(asked.word));
    for (const std::string& option : options) {
      EXPECT_EQ(option.find(' '), std::string::npos) << option;
      // No single question has to contain such a picture, so the flag is gathered over all 200.
      if (option != asked.word && letterOf(option) == letterOf(asked.word)) decoyOfTheAskedLetter = true;
    }
  }
  EXPECT_TRUE(decoyOfTheAskedLetter) << "a wrong picture may come from the asked letter";
}

TEST(FindTheWordTest, AWordWithASpaceIsAskedInKeyForm) {
  engine::Random random(3);
  Quiz quiz(lessonWords());
  std::set<std::string> words;
  for (int question = 0; question < 100; ++question) words.insert(quiz.makeQuestion(random).word);
  // Shows that words such as "a cream" did come up, as "a_cream"; without it the next check could
  // pass because none was ever asked.
  EXPECT_TRUE(std::ranges::any_of(words, [](const std::string& word) { return word.ends_with("_cream"); }));
  EXPECT_TRUE(std::ranges::none_of(words, [](const std::string& word) { return word.find(' ') != std::string::npos; }));
}

// Taps before the right one: 'p' the prompt, 'w' the first wrong picture, 'v' the second.
struct HelpCase {
  const char* taps;
  int help;
  int celebration;
};

class FindTheWordHelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(FindTheWordHelpTest, HelpShrinksTheCelebration) {
  engine::Random random(5);
  Quiz quiz(lessonWords());
  // Kept as a copy, so that the calls on the quiz below cannot change the word and options being
  // compared.
  const Question question = quiz.makeQuestion(random);
  std::vector<std::string> wrong;
  for (const std::string& option : question.options) {
    if (option != question.word) wrong.push_back(option);
  }
  for (const char* tap = GetParam().taps; *tap; ++tap) {
    if (*tap == 'p') {
      quiz.promptTouched();
    } else {
      // A wrong picture gets the same verdict each time it is tapped, even when the repeat adds no
      // help.
      EXPECT_EQ(quiz.answer(wrong[*tap == 'w' ? 0 : 1]), Verdict::Wrong);
    }
  }
  EXPECT_EQ(quiz.answer(question.word), Verdict::Right);
  EXPECT_EQ(quiz.helpCount(), GetParam().help);
  EXPECT_EQ(quiz.celebrationSize(), GetParam().celebration);
}

// Each source of help counts once, and the celebration is 3 less the help, but at least 1. In
// "wpwvp" the first three different taps w, p and v count and the repeats do not, so the help is 3
// and the celebration stays at 1 rather than 0.
INSTANTIATE_TEST_SUITE_P(Taps, FindTheWordHelpTest,
                         ::testing::Values(HelpCase{"", 0, 3}, HelpCase{"p", 1, 2}, HelpCase{"pp", 1, 2},
                                           HelpCase{"w", 1, 2}, HelpCase{"ww", 1, 2}, HelpCase{"wv", 2, 1},
                                           HelpCase{"pwv", 3, 1}, HelpCase{"wpwvp", 3, 1}));

TEST(FindTheWordTest, EachQuestionStartsWithoutHelp) {
  engine::Random random(9);
  Quiz quiz(lessonWords());
  const Question first = quiz.makeQuestion(random);
  quiz.promptTouched();
  // Goes through both wrong pictures as well, so the question ends with every kind of help used.
  for (const std::string& option : first.options) quiz.answer(option);
  quiz.makeQuestion(random);
  EXPECT_EQ(quiz.celebrationSize(), 3);
  quiz.promptTouched();
  EXPECT_EQ(quiz.helpCount(), 1) << "the prompt helps again in a new question";
}

TEST(FindTheWordTest, TheSameSeedAsksTheSameQuestions) {
  // Each quiz has its own random source with the same seed, so equal results show that the
  // questions depend on nothing else.
  engine::Random one(42), two(42);
  Quiz a(lessonWords()), b(lessonWords());
  for (int question = 0; question < 30; ++question) {
    const Question& x = a.makeQuestion(one);
    const Question& y = b.makeQuestion(two);
    EXPECT_EQ(x.word, y.word);
    EXPECT_EQ(x.options, y.options);
  }
}

}  // namespace
}  // namespace app::unit::find_the_word
