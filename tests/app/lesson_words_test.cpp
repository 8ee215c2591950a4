/*
 * Checks the word catalogue, the bag that deals letters as the numbers 1 to 26, and the choice
 * between a word's picture and a tinted blob. The bag and picture tests each seed their own
 * generator and pass it into every draw, so a failure comes back with the same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/lesson_words.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/picture_choice.hpp"

namespace app::unit {
namespace {

TEST(LetterWordsTest, OnlyTwentySixListsThatAllHoldWordsMakeACatalogue) {
  std::vector<WordList> lists(26, WordList{"a", "b", "c"});
  EXPECT_TRUE(LetterWords::from(lists));
  EXPECT_FALSE(LetterWords::from(std::vector<WordList>(25, WordList{"a", "b", "c"})));
  // The other 25 lists still hold words, so one empty list is enough to refuse the catalogue.
  lists[12].clear();
  EXPECT_FALSE(LetterWords::from(lists)) << "a letter without words";
  EXPECT_FALSE(LetterWords::from(std::vector<WordList>(26, WordList{"ice cream", "ice_cream", "TV"})))
      << "two different words in key form cannot make a question of three";
}

TEST(LetterWordsTest, KeyFormWritesEverySpaceAsAnUnderscore) {
  EXPECT_EQ(keyForm("ice cream"), "ice_cream");
  EXPECT_EQ(keyForm("a b c"), "a_b_c");
  EXPECT_EQ(keyForm("TV"), "TV");
}

TEST(LetterBagTest, ADealLongerThanWhatIsLeftDropsItAndStartsAFreshBag) {
  engine::Random random(1);
  LetterBag bag;
  std::vector<int> pass;
  // Eight deals of three take 24 of the 26 letters, which leaves two, too few for a ninth deal.
  for (int round = 0; round < 8; ++round) std::ranges::copy(bag.deal(3, random), std::back_inserter(pass));
  EXPECT_EQ(std::set<int>(pass.begin(), pass.end()).size(), 24u) << "eight rounds of three never repeat";
  EXPECT_EQ(bag.left(), 2);
  // Asking for three with two left refills the bag to 26 first, so 23 remain. Topping up from the
  // leftovers would leave another count.
  const std::vector<int> next = bag.deal(3, random);
  EXPECT_EQ(bag.left(), 23) << "the two left over are dropped";
  EXPECT_EQ(std::set<int>(next.begin(), next.end()).size(), 3u);
}

TEST(LetterBagTest, AWholeAlphabetAtOnceHoldsEveryLetter) {
  engine::Random random(2);
  LetterBag bag;
  for (int round = 0; round < 3; ++round) {
    // Each deal of 26 empties the bag, so the second and third rounds also show that an empty bag
    // refills.
    std::vector<int> letters = bag.deal(26, random);
    std::ranges::sort(letters);
    for (int n = 1; n <= 26; ++n) EXPECT_EQ(letters[n - 1], n);
  }
}

TEST(PictureChoiceTest, APictureOfTheWordOrATintedPaintBlob) {
  // "red" has an entry with no pictures and "unknown" has no entry. Both must end in a blob.
  const WordPictureMap pictures{{"ice_cream", {"ice_cream_1.png", "ice_cream_2.png"}}, {"red", {}}};
  engine::Random random(4);
  std::set<std::string> files;
  // Fifty draws make it very unlikely that one of the two files never turns up.
  for (int draw = 0; draw < 50; ++draw) {
    const PictureChoice choice = choosePicture(pictures, "ice_cream", random);
    EXPECT_FALSE(choice.tintName);
    files.insert(choice.file);
  }
  EXPECT_EQ(files, (std::set<std::string>{"ice_cream_1.png", "ice_cream_2.png"}));

  for (const char* word : {"red", "unknown"}) {
    const PictureChoice blob = choosePicture(pictures, word, random);
    EXPECT_TRUE(blob.file.starts_with("oil_paint_")) << blob.file;
    // The prefix has 10 characters, and stoi stops at the first character that is no digit, so the
    // file's ending does no harm.
    const int number = std::stoi(blob.file.substr(10));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 11);
  }
  EXPECT_EQ(choosePicture(pictures, "red", random).tintName, "_RED_");
}

}  // namespace
}  // namespace app::unit
