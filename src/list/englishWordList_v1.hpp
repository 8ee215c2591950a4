#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qox/globals/word_picture.hpp"
#include "src/names.hpp"

// The app's one source of English words and their pictures, read from the data files under "words/".
namespace app::words {

using WordList = std::vector<std::string>;
using WordPictureMap = std::map<std::string, std::vector<std::string>, std::less<>>;

// The key a word has in a WordPictureMap: every space and hyphen turned into "_" ("T-shirt" is "T_shirt").
std::string pictureKey(std::string_view word);

struct GetWordOptions {
  std::optional<int> prefixIndex;  // A letter number 1 to 26 or a letter's character code; else a random letter.
};

// Every list and map it hands out is a new copy, so a caller may change it freely.
class EnglishWordList {
 public:
  // Reads the lists and shuffles the pools; the map of pictures, the largest file and needed by no start-up screen, is
  // read when first asked for. What is missing prints a line and stays empty.
  EnglishWordList();

  // The 26 letter lists, A first, each headed by its capital letter; or one of them, by number or by initial.
  std::vector<WordList> fun_getList_allLetterWords() const { return letterLists_; }
  std::optional<WordList> fun_getList_allLetterWords(int letter) const;
  std::optional<WordList> fun_getList_allLetterWords(std::string_view letter) const;

  std::vector<WordList> fun_getList_englishWord_1to26() const { return gameLists_; }
  WordPictureMap fun_getList_englishWordImageName_1to26() const { return pictures(); }

  WordList fun_getList_englishWord_upper_alphabets() const { return category("upper_alphabets"); }
  WordList fun_getList_englishWord_lower_alphabets() const { return category("lower_alphabets"); }
  WordList fun_getList_englishWord_numbers() const { return category("numbers"); }
  WordList fun_getList_englishWord_shapes() const { return category("shapes"); }
  WordList fun_getList_englishWord_colors() const { return category("colors"); }
  WordList fun_getList_englishWord_animals() const { return category("animals"); }
  WordList fun_getList_englishWord_body() const { return category("body"); }
  WordList fun_getList_englishWord_clothing() const { return category("clothing"); }
  WordList fun_getList_englishWord_family() const { return category("family"); }
  WordList fun_getList_englishWord_fruits() const { return category("fruits"); }
  WordList fun_getList_englishWord_vegetables() const { return category("vegetables"); }
  WordList fun_getList_englishWord_foods() const { return category("foods"); }
  WordList fun_getList_englishWord_sports() const { return category("sports"); }
  WordList fun_getList_englishWord_subjects() const { return category("subjects"); }
  WordList fun_getList_englishWord_occupations() const { return category("occupations"); }
  WordList fun_getList_englishWord_time() const { return category("time"); }
  WordList fun_getList_englishWord_vehicles() const { return category("vehicles"); }
  WordList fun_getList_englishWord_household_items() const { return category("household_items"); }
  WordList fun_getList_englishWord_space() const { return category("space"); }
  WordList fun_getList_englishWord_example() const { return category("example"); }

  // The next word of one letter's pool; an empty pool is refilled from its game list and shuffled anew.
  std::string fun_getWord(GetWordOptions options = {});

  // A picture for the word from the given map: one of its files at random, a tinted paint blob for a colour word
  // (always, when `kind` starts with "COLOR"), or the placeholder.
  qox::WordPicture fun_getWordImageFromList(const WordPictureMap& map, std::optional<std::string_view> word,
                                            std::string_view kind = {}) const;
  qox::WordPicture fun_getWordImage(std::optional<std::string_view> word, std::string_view kind = {}) const {
    return fun_getWordImageFromList(pictures(), word, kind);
  }

 private:
  WordList category(std::string_view name) const;
  const WordPictureMap& pictures() const;

  std::vector<WordList> letterLists_;
  std::vector<WordList> gameLists_;  // The base lists the pools are refilled from.
  std::map<std::string, WordList, std::less<>> categories_;
  mutable std::optional<WordPictureMap> pictures_;
  WordList colors_;
  std::array<WordList, 26> pools_;
};

// The catalogue of the running app: start-up loads it afresh, after the random source is seeded.
void loadEnglishWordList();
EnglishWordList& englishWordList();

}  // namespace app::words
