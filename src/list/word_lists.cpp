// Reading the catalogue's data files. They are data only: a file that is missing or not the expected shape prints
// one line and leaves its lists empty, so that a screen shows less rather than the app stopping.
#include <optional>

#include "qox/extensions/table.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app::words {
namespace {

std::optional<Json> dataFile(std::string_view name) {
  const std::string path = fmt::format("words/{}", name);
  table::JsonFile file = table::load(path, Folder::Resources);
  if (!file.ok() || !file.value.is_object()) {
    print("The word catalogue cannot read \"{}\".", path);
    return std::nullopt;
  }
  return std::move(file.value);
}

WordList wordsOf(const Json& list) {
  WordList words;
  if (!list.is_array()) return words;
  for (const Json& word : list)
    if (word.is_string()) words.push_back(word.get<std::string>());
  return words;
}

// The lists keyed by letter, in alphabet order from `first`.
std::vector<WordList> byLetter(const std::optional<Json>& file, char first) {
  std::vector<WordList> lists(26);
  if (!file) return lists;
  for (int letter = 0; letter < 26; ++letter) {
    const auto found = file->find(std::string(1, static_cast<char>(first + letter)));
    if (found != file->end()) lists[letter] = wordsOf(*found);
  }
  return lists;
}

}  // namespace

EnglishWordList::EnglishWordList()
    : letterLists_(byLetter(dataFile("letter_lists.json"), 'A')),
      gameLists_(byLetter(dataFile("game_lists.json"), 'a')) {
  if (const auto categories = dataFile("categories.json"))
    for (const auto& [name, list] : categories->items()) categories_[name] = wordsOf(list);
  colors_ = category("colors");
  for (int letter = 0; letter < 26; ++letter) table::randomSort(pools_[letter] = gameLists_[letter]);
}

const WordPictureMap& EnglishWordList::pictures() const {
  if (pictures_) return *pictures_;
  WordPictureMap& map = pictures_.emplace();
  if (const auto file = dataFile("pictures.json"))
    for (const auto& [key, files] : file->items()) map[key] = wordsOf(files);
  // The letters' own pictures, by rule: "A" is az_u_6_1.png, "z" az_l_6_26.png.
  for (int letter = 1; letter <= 26; ++letter) {
    map[std::string(1, static_cast<char>('A' + letter - 1))] = {fmt::format("az_u_6_{}.png", letter)};
    map[std::string(1, static_cast<char>('a' + letter - 1))] = {fmt::format("az_l_6_{}.png", letter)};
  }
  return map;
}

std::optional<WordList> EnglishWordList::fun_getList_allLetterWords(int letter) const {
  if (letter < 1 || letter > 26) return std::nullopt;
  return letterLists_[letter - 1];
}

std::optional<WordList> EnglishWordList::fun_getList_allLetterWords(std::string_view letter) const {
  if (letter.empty()) return std::nullopt;
  const char initial = letter.front();
  return fun_getList_allLetterWords((initial >= 'a' && initial <= 'z' ? initial - 'a' + 'A' : initial) - 64);
}

WordList EnglishWordList::category(std::string_view name) const {
  const auto found = categories_.find(name);
  return found == categories_.end() ? WordList{} : found->second;
}

std::string EnglishWordList::fun_getWord(GetWordOptions options) {
  const int given = options.prefixIndex.value_or(0);
  int letter = given >= 1 && given <= 26     ? given
               : given >= 65 && given <= 90  ? given - 64
               : given >= 97 && given <= 122 ? given - 96
                                             : randomInt(1, 26);
  WordList& pool = pools_[letter - 1];
  if (pool.empty()) table::randomSort(pool = gameLists_[letter - 1]);
  if (pool.empty()) return {};  // Only when the data file lacks the letter.
  std::string word = std::move(pool.back());
  pool.pop_back();
  return word;
}

namespace {
std::optional<EnglishWordList> running;
}

// The kit's word card asks it for the picture of a word it is given no picture for.
void loadEnglishWordList() {
  running.emplace();
  qox::setWordCardPictures([](std::string_view word) { return englishWordList().fun_getWordImage(word); });
}

EnglishWordList& englishWordList() {
  if (!running) running.emplace();  // A test that starts no app still finds one.
  return *running;
}

}  // namespace app::words
