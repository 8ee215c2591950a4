/*
 * Ties each category to the catalogue method that lists its words, and answers the strip's
 * questions from that one table. The categories alone are copied out of it at compile time, so
 * that they can be handed out as a span. Words are looked up by the category's key, and the decor
 * pictures are either numbered files or found through those words.
 */
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"

#include <fmt/format.h>
#include <array>

#include "qox/globals/var.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app::unit::word_explorer {
namespace {

using words::EnglishWordList;
using ListOf = words::WordList (EnglishWordList::*)() const;

// The category with a pointer to the catalogue member that returns its words; `wordsOf` calls it
// on the shared catalogue, so the table itself holds no words.
struct Row {
  Category category;
  ListOf words;
};

constexpr std::array kRows = {
    Row{{"ALPHABETS", "abc_1.png", "upper_alphabets"}, &EnglishWordList::fun_getList_englishWord_upper_alphabets},
    Row{{"NUMBERS", "math_teacher_1.png", "numbers"}, &EnglishWordList::fun_getList_englishWord_numbers},
    Row{{"SHAPES", "boy_building_blocks_shapes_1.png", "shapes"}, &EnglishWordList::fun_getList_englishWord_shapes},
    Row{{"COLORS", "rainbow_4.png", "colors"}, &EnglishWordList::fun_getList_englishWord_colors},
    Row{{"BODY", "body_1.png", "body"}, &EnglishWordList::fun_getList_englishWord_body},
    Row{{"ANIMALS", "bg_zoo_.png", "animals"}, &EnglishWordList::fun_getList_englishWord_animals},
    Row{{"FAMILY", "family_1.png", "family"}, &EnglishWordList::fun_getList_englishWord_family},
    Row{{"CLOTHING", "clothing_1.png", "clothing"}, &EnglishWordList::fun_getList_englishWord_clothing},
    Row{{"FRUITS", "fruit_tray_1.png", "fruits"}, &EnglishWordList::fun_getList_englishWord_fruits},
    Row{{"VEGETABLES", "vegetable_blue_1.png", "vegetables"}, &EnglishWordList::fun_getList_englishWord_vegetables},
    Row{{"FOODS", "foods_1.png", "foods"}, &EnglishWordList::fun_getList_englishWord_foods},
    Row{{"SPORTS", "athlete_1.png", "sports"}, &EnglishWordList::fun_getList_englishWord_sports},
    Row{{"HOUSEHOLD_ITEMS", "house_11.png", "household_items"},
        &EnglishWordList::fun_getList_englishWord_household_items},
    Row{{"SUBJECTS", "classroom_students_1.png", "subjects"}, &EnglishWordList::fun_getList_englishWord_subjects},
    Row{{"OCCUPATIONS", "occupations_1.png", "occupations"}, &EnglishWordList::fun_getList_englishWord_occupations},
    Row{{"VEHICLES", "vehicles_1.png", "vehicles"}, &EnglishWordList::fun_getList_englishWord_vehicles},
    Row{{"TIME", "time_machine_1.png", "time"}, &EnglishWordList::fun_getList_englishWord_time},
    Row{{"SPACE", "the_solar_system_11.png", "space"}, &EnglishWordList::fun_getList_englishWord_space},
};

// A span needs the categories side by side in memory, while in `kRows` a pointer stands between
// them. The size comes from `kRows`, so a new row is carried over without a change here.
constexpr std::array<Category, kRows.size()> kCategories = [] {
  std::array<Category, kRows.size()> all{};
  for (std::size_t i = 0; i < kRows.size(); ++i) all[i] = kRows[i].category;
  return all;
}();

}  // namespace

// The span points at static data and stays valid for the whole run.
std::span<const Category> categories() { return kCategories; }

// Only the key is compared, so keys must be unique: the first match wins. An unknown key gives an
// empty list.
std::vector<std::string> wordsOf(const Category& category) {
  for (const Row& row : kRows) {
    if (row.category.key == category.key) return (words::englishWordList().*row.words)();
  }
  return {};
}

std::vector<std::string> totemPictures(const Category& category) {
  std::vector<std::string> pictures;
  if (category.key == "ALPHABETS" || category.key == "NUMBERS") {
    const bool letters = category.key == "ALPHABETS";
    // Letters run from 1 to 26 and numbers from 1 to 20, whatever the word lists hold; the first
    // letter's file name is "az_u_6_1.png".
    for (int i = 1; i <= (letters ? 26 : 20); ++i) {
      pictures.push_back(fmt::format("{}{}_6_{}.png", qox::qoxImgPath, letters ? "az_u" : "num", i));
    }
    return pictures;
  }
  for (const std::string& word : wordsOf(category)) {
    const qox::WordPicture picture = words::englishWordList().fun_getWordImage(word, category.key);
    // Words without a picture, and those whose picture comes with a fill colour, are left out, so
    // the result can be shorter than the word list or empty.
    if (!picture.isNoImg && picture.fillColor == nullptr) pictures.push_back(picture.imgPathName);
    // The picture object was made just to learn its file name, so it is removed once that has been
    // copied.
    picture.remove();
  }
  return pictures;
}

}  // namespace app::unit::word_explorer
