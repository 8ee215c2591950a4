// The word catalogue as the screens use it: lists, pools and pictures, over the real data files and resources.
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "app/app_fixture.hpp"
#include "qox/extensions/string.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "support/baked_pictures.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Without the environment variable, the folder is taken relative to the working directory, so the
// tests then have to run from the one that holds "resources".
fs::path resources() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? fs::path(folder) : fs::path("resources");
}

class WordCatalogueTest : public AppTest {
 protected:
  WordCatalogueTest() {
    testing_support::declareBakedPictures(fake.graphics);
    start();
  }
  // Handed out by reference, so draws from a pool carry on from one call to the next.
  words::EnglishWordList& catalogue() { return words::englishWordList(); }
};

// Gathers the letter lists, the game lists and the themed lists. A word found in several of them
// appears several times in the result.
std::vector<words::WordList> everyList(const words::EnglishWordList& catalogue) {
  std::vector<words::WordList> lists = catalogue.fun_getList_allLetterWords();
  for (const words::WordList& list : catalogue.fun_getList_englishWord_1to26()) lists.push_back(list);
  // A braced list needs one common type, so only getters with the same signature fit here; the
  // others are called separately above.
  for (const auto getter :
       {&words::EnglishWordList::fun_getList_englishWord_upper_alphabets,
        &words::EnglishWordList::fun_getList_englishWord_lower_alphabets,
        &words::EnglishWordList::fun_getList_englishWord_numbers,
        &words::EnglishWordList::fun_getList_englishWord_shapes,
        &words::EnglishWordList::fun_getList_englishWord_colors,
        &words::EnglishWordList::fun_getList_englishWord_animals, &words::EnglishWordList::fun_getList_englishWord_body,
        &words::EnglishWordList::fun_getList_englishWord_clothing,
        &words::EnglishWordList::fun_getList_englishWord_family,
        &words::EnglishWordList::fun_getList_englishWord_fruits,
        &words::EnglishWordList::fun_getList_englishWord_vegetables,
        &words::EnglishWordList::fun_getList_englishWord_foods, &words::EnglishWordList::fun_getList_englishWord_sports,
        &words::EnglishWordList::fun_getList_englishWord_subjects,
        &words::EnglishWordList::fun_getList_englishWord_occupations,
        &words::EnglishWordList::fun_getList_englishWord_time,
        &words::EnglishWordList::fun_getList_englishWord_vehicles,
        &words::EnglishWordList::fun_getList_englishWord_household_items,
        &words::EnglishWordList::fun_getList_englishWord_space}) {
    lists.push_back((catalogue.*getter)());
    // An empty list would otherwise slip through unnoticed, since the loops over its words would
    // simply have nothing to check.
    EXPECT_FALSE(lists.back().empty());
  }
  return lists;
}

TEST_F(WordCatalogueTest, EveryWordHasItsPictureFilesAndItsRecording) {
  const words::WordPictureMap pictures = catalogue().fun_getList_englishWordImageName_1to26();
  // A set, so a word that stands in several lists is reported once.
  std::set<std::string> missing;
  int words = 0;
  for (const words::WordList& list : everyList(catalogue())) {
    for (const std::string& word : list) {
      // Counts entries and not different words, so repeats across the lists add to it.
      ++words;
      // The recording is found through wordKey and the picture through pictureKey, so a new word
      // has to fit both ways of naming.
      if (!fs::exists(resources() / "sounds/os" / fmt::format("os_p002_{}.mp3", wordKey(word))))
        missing.insert(word + ": no recording");
      const auto entry = pictures.find(words::pictureKey(word));
      if (entry == pictures.end()) {
        missing.insert(word + ": no picture");
        continue;
      }
      // An empty entry is valid for a colour alone, which is shown as a tinted paint blob instead
      // of a picture of its own.
      if (entry->second.empty() && !colorOfWord(word)) missing.insert(word + ": an empty entry but no colour");
      const char* folder = qox::string::isAlphabet(word) ? "qox/qox_images" : "images/share";
      for (const std::string& file : entry->second)
        if (!fs::exists(resources() / folder / file)) missing.insert(fmt::format("{}: no {}", word, file));
    }
  }
  EXPECT_GT(words, 1300);
  // The message is only evaluated when the check fails, so begin() is never dereferenced on an
  // empty set.
  EXPECT_TRUE(missing.empty()) << missing.size() << ", the first: " << *missing.begin();
  for (int blob = 1; blob <= 11; ++blob)
    EXPECT_TRUE(fs::exists(resources() / "images/share" / fmt::format("oil_paint_{}.png", blob)));
}

TEST_F(WordCatalogueTest, TheListsHaveTheirShapes) {
  const auto letters = catalogue().fun_getList_allLetterWords();
  ASSERT_EQ(letters.size(), 26u);
  std::size_t letterWords = 0;
  // Each list opens with the letter itself, which is not counted: 602 words and 26 letters make
  // 628 entries.
  for (const auto& list : letters) letterWords += list.size() - 1;
  EXPECT_EQ(letterWords, 602u);
  // A letter can be asked for in either case, by a word that begins with it, or by its number
  // counted from 1. The numbers 0 and 27 find nothing, and neither does the text "1", which is not
  // read as a number.
  for (const auto& asked : {catalogue().fun_getList_allLetterWords("a"), catalogue().fun_getList_allLetterWords("A"),
                            catalogue().fun_getList_allLetterWords("apple"), catalogue().fun_getList_allLetterWords(1)})
    ASSERT_TRUE(asked && asked->front() == "A");
  EXPECT_FALSE(catalogue().fun_getList_allLetterWords(27));
  EXPECT_FALSE(catalogue().fun_getList_allLetterWords(0));
  EXPECT_FALSE(catalogue().fun_getList_allLetterWords("1"));

  std::set<std::string> games;
  for (const auto& list : catalogue().fun_getList_englishWord_1to26()) games.insert(list.begin(), list.end());
  EXPECT_EQ(games.size(), 201u);  // All different.
  EXPECT_EQ(catalogue().fun_getList_englishWord_numbers().back(), "twenty");

  // The getter returns a copy, so clearing it must leave the catalogue as it was.
  words::WordList changed = catalogue().fun_getList_englishWord_animals();
  changed.clear();
  EXPECT_FALSE(catalogue().fun_getList_englishWord_animals().empty());
}

TEST_F(WordCatalogueTest, APoolGivesEachOfItsWordsOnceAPass) {
  // Index 14 counts from 0 and prefixIndex 15 from 1; both mean the letter O.
  const words::WordList o = catalogue().fun_getList_englishWord_1to26()[14];
  // The character codes 79 and 111 select the same letter as 15.
  for (const int prefix : {15, int{'O'}, int{'o'}}) {
    // A multiset, so a word drawn twice in place of another would show. Drawing exactly o.size()
    // times uses up the pass, and the next spelling of the letter starts a new one.
    std::multiset<std::string> drawn;
    for (std::size_t draw = 0; draw < o.size(); ++draw) drawn.insert(catalogue().fun_getWord({.prefixIndex = prefix}));
    EXPECT_EQ(drawn, std::multiset<std::string>(o.begin(), o.end())) << prefix;
  }
  EXPECT_TRUE(std::ranges::count(o, catalogue().fun_getWord({.prefixIndex = 15})));  // Refilled.
}

TEST_F(WordCatalogueTest, AnOutOfRangeLetterDrawsFromAnyPool) {
  std::set<std::string> games;
  for (const auto& list : catalogue().fun_getList_englishWord_1to26()) games.insert(list.begin(), list.end());
  std::set<char> initials;
  // The nearest values outside the three accepted ranges: 1 to 26, 'A' to 'Z' as 65 to 90, and 'a'
  // to 'z' as 97 to 122.
  for (const int prefix : {0, 27, 64, 91, 96, 123}) {
    for (int draw = 0; draw < 20; ++draw) {
      const std::string word = catalogue().fun_getWord({.prefixIndex = prefix});
      EXPECT_TRUE(games.contains(word)) << word;
      initials.insert(static_cast<char>(std::tolower(word.front())));
    }
  }
  // 6 × 20 = 120 draws have to spread over many letters; a fallback to one fixed pool would give a
  // single initial.
  EXPECT_GT(initials.size(), 10u);
}

TEST_F(WordCatalogueTest, AWordBecomesItsPicture) {
  struct Case {
    std::optional<std::string_view> word;
    std::string_view kind;
    // Only the beginning is compared, because the file is drawn at random where a word has several
    // pictures or a colour takes one of the paint blobs.
    std::string_view path;  // Its beginning.
    // Set for an unknown word, but not when no word was given, although both show the same
    // placeholder.
    bool isNoImg = false;
    // Compared by address below, so the picture has to point at the palette's own colour and not
    // at an equal copy.
    const Color* tint = nullptr;
  };
  const Case cases[] = {
      {"ice cream", "", "images/share/ice_cream"},
      {"T-shirt", "", "images/share/T_shirt"},
      {"A", "", "qox/qox_images/az_u_6_1.png"},
      {"z", "", "qox/qox_images/az_l_6_26.png"},
      {"black", "", "images/share/oil_paint_", false, &_BLACK_},
      {"red", "COLORS", "images/share/oil_paint_", false, &_RED_},
      {"red", "COLOR", "images/share/oil_paint_", false, &_RED_},
      {"no such word", "", "qox/qox_images/no_dog_1.png", true},
      {std::nullopt, "", "qox/qox_images/no_dog_1.png", false},
  };
  for (const Case& asked : cases) {
    const WordPicture picture = catalogue().fun_getWordImage(asked.word, asked.kind);
    const std::string what(asked.word.value_or("(none)"));
    EXPECT_TRUE(picture) << what;
    EXPECT_TRUE(picture.imgPathName.starts_with(asked.path)) << what << ": " << picture.imgPathName;
    EXPECT_EQ(picture.imagePath(), picture.imgPathName) << what;
    EXPECT_EQ(picture.isNoImg, asked.isNoImg) << what;
    EXPECT_EQ(picture.fillColor, asked.tint) << what;
    if (asked.tint) {
      EXPECT_EQ(Shape(picture).fillColor(), *asked.tint) << what;
    }
  }
  // Only the unknown word is reported, and under its key with underscores; asking without a word
  // logs nothing.
  EXPECT_EQ(consoleLinesWith(R"(not have image file in the tt_wordsImgName >>> "no_such_word")"), 1);
}

TEST_F(WordCatalogueTest, AWordWithSeveralPicturesShowsEachOfThem) {
  struct Case {
    std::string_view word;
    std::size_t pictures;
  };
  const Case cases[] = {{"apple", 2}, {"arm", 3}, {"baby", 5}, {"blueberries", 1}, {"acorn squash", 1}};
  const words::WordPictureMap map = catalogue().fun_getList_englishWordImageName_1to26();
  for (const Case& asked : cases) {
    const std::string word(asked.word);
    const auto entry = map.find(words::pictureKey(word));
    ASSERT_NE(entry, map.end()) << word;
    std::set<std::string> named;
    for (const std::string& file : entry->second) named.insert(std::string(imagesPath) + file);
    // A file listed twice for a word would make the set smaller than the expected number.
    EXPECT_EQ(named.size(), asked.pictures) << word;
    std::set<std::string> shown;
    // Chance is involved, but 200 draws make a miss negligible: with five equally likely pictures,
    // one stays unseen with a probability of 0.8 to the power of 200, about 4 in 10^20.
    for (int draw = 0; draw < 200; ++draw) shown.insert(catalogue().fun_getWordImage(word).imgPathName);
    // Equality works both ways: every listed picture turns up, and nothing outside the list does.
    EXPECT_EQ(shown, named) << word;
  }
  EXPECT_TRUE(map.at("apple").front() == "apple_.png" && map.at("apple").back() == "apple_p_.png");
}

// A word card given no picture shows the catalogue's: words whose pictures are named otherwise than the word have
// theirs, not the placeholder, and a colour word has its tinted paint blob.
TEST_F(WordCatalogueTest, AWordCardShowsTheCataloguesPicture) {
  const std::pair<std::string_view, std::string_view> named[] = {
      {"burger", "hamburger_.png"}, {"dad", "father_.png"},       {"firefighter", "fire_fighter_.png"},
      {"muffin", "cupcake_.png"},   {"xigua", "watermelon_.png"}, {"ice cream", "ice_cream_.png"},
  };
  for (const auto& [word, file] : named) {
    const auto card = sia_make_imgWordView({.word = std::string(word)});
    EXPECT_EQ(card->img_().imagePath(), std::string(imagesPath) + std::string(file)) << word;
    card.remove();
  }
  const auto red = sia_make_imgWordView({.word = "red"});
  EXPECT_TRUE(red->img_().imagePath().starts_with(std::string(imagesPath) + "oil_paint_")) << red->img_().imagePath();
  EXPECT_EQ(red->img_().fillColor(), _RED_);

  // "red" would get a paint blob by itself, so the cat shows that the given path wins over the
  // catalogue.
  const auto given = sia_make_imgWordView({.word = "red", .imgPathName = std::string(imagesPath) + "cat_.png"});
  EXPECT_EQ(given->img_().imagePath(), std::string(imagesPath) + "cat_.png") << "a given picture is kept";
}

TEST_F(WordCatalogueTest, AColourWithPicturesShowsThemUnlessAskedForColours) {
  const words::WordPictureMap pictures = catalogue().fun_getList_englishWordImageName_1to26();
  const words::WordList colors = catalogue().fun_getList_englishWord_colors();
  // Searches for a colour that has pictures of its own, so the test names none. at() throws if a
  // colour has no entry at all, which is different from an empty one.
  const auto pictured =
      std::ranges::find_if(colors, [&](const std::string& c) { return !pictures.at(words::pictureKey(c)).empty(); });
  // The iterator is dereferenced below, so the test has to stop here if no such colour exists.
  ASSERT_NE(pictured, colors.end());
  EXPECT_FALSE(catalogue().fun_getWordImage(*pictured).fillColor);
  EXPECT_FALSE(catalogue().fun_getWordImage(*pictured, "colors").fillColor);  // Only the capitals count.
  EXPECT_TRUE(catalogue().fun_getWordImage(*pictured, "COLORS").fillColor);
}

}  // namespace
}  // namespace app
