/*
 * Turns the picked labels into one list of distinct words with at least twelve entries, and keeps
 * the body and family words together with their picture files. Those two topics are served from
 * the tables here; the other labels go through the callback the caller passes in. The same tables
 * feed both the word list and the picture map, so a word added to one gets its picture too.
 */
#include "src/unit/u_01_05_0108_connect_pairs/word_pool.hpp"

#include <algorithm>
#include <cctype>

namespace app::unit::connect_pairs {
namespace {

const std::vector<std::pair<std::string, std::string>> kBody{
    {"hair", "role_hair_.png"},      {"eye", "eye_.png"},           {"ear", "ear_.png"},
    {"nose", "nose_.png"},           {"lip", "lip_1.png"},          {"tooth", "body_tooth_1.png"},
    {"tongue", "body_tongue_1.png"}, {"arm", "arm_.png"},           {"wrist", "body_wrist_1.png"},
    {"hand", "body_hand_1.png"},     {"thumb", "body_thumb_1.png"}, {"finger", "body_finger_1.png"},
    {"leg", "role_leg_.png"},        {"ankle", "body_ankle_1.png"}, {"foot", "foot_.png"},
    {"toe", "body_toe_1.png"}};

const std::vector<std::pair<std::string, std::string>> kFamily{{"grandfather", "grandfather_7.png"},
                                                               {"grandmother", "grandmother_7.png"},
                                                               {"father", "father_7.png"},
                                                               {"mother", "mother_7.png"},
                                                               {"uncle", "uncle_7.png"},
                                                               {"aunt", "aunt_7.png"},
                                                               {"brother", "brother_7.png"},
                                                               {"sister", "sister_7.png"},
                                                               {"baby", "baby_7.png"}};

void appendOwn(WordList& words, const std::vector<std::pair<std::string, std::string>>& own) {
  for (const auto& [word, picture] : own) words.push_back(word);
}

// "HOUSEHOLD_ITEMS" becomes "household_items"; the underscore stays. The cast to unsigned char
// matters because std::tolower is undefined for negative values other than EOF.
std::string lowerCase(std::string_view label) {
  std::string name(label);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

WordPool WordPool::make(std::span<const std::string> labels, const CategoryWords& categories, engine::Random& random) {
  WordPool pool;
  WordList& words = pool.words_;
  for (const std::string& label : labels) {
    WordList more;
    if (label == "ALPHABETS") {
      // Drawn once per label, so the list gets letters of a single case from it.
      more = categories(random.between(1, 2) == 1 ? "upper_alphabets" : "lower_alphabets");
    } else if (label == "BODY") {
      appendOwn(more, kBody);
    } else if (label == "FAMILY") {
      appendOwn(more, kFamily);
    } else {
      more = categories(lowerCase(label));
      if (label == "COLORS") pool.colorsPicked_ = true;
    }
    words.insert(words.end(), more.begin(), more.end());
  }
  // A word that two picked categories share stands once ("A" and "a" are different words).
  std::ranges::sort(words);
  // std::unique drops only neighbouring equals, so the sort must come first.
  words.erase(std::unique(words.begin(), words.end()), words.end());

  std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Nine family words alone get three capitals. A drawn letter leaves the string even when the
  // list already has it, so none is tried twice; with fewer than twelve words, 26 letters cannot
  // run out.
  while (std::ssize(words) < kWordsPerBoard) {
    const auto taken = capitals.begin() + random.between(0, static_cast<int>(capitals.size()) - 1);
    // Copied before the erase, which invalidates the iterator.
    const std::string capital(1, *taken);
    capitals.erase(taken);
    if (std::ranges::find(words, capital) == words.end()) words.push_back(capital);
  }
  return pool;
}

const WordPictureMap& ownPictures() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const WordPictureMap pictures = [] {
    WordPictureMap map;
    for (const auto* own : {&kBody, &kFamily}) {
      for (const auto& [word, picture] : *own) map[word] = {picture};
    }
    return map;
  }();
  return pictures;
}

}  // namespace app::unit::connect_pairs
