/*
 * Checks the built-in sticker and monster lists against the pictures in the resources, so a record
 * that names no readable picture fails here. The lists come from the two initData functions, and
 * pictureSize() reads a picture's size from its first bytes without decoding it. The remaining
 * tests fix the monsters' strengths and the order in which they are listed.
 */
#include <array>
#include <cstdint>
#include <set>

#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"
#include "src/list/monster_list.hpp"
#include "src/list/sticker_list.hpp"
#include "src/names.hpp"

namespace app {
namespace {

using CataloguesTest = qox::QoxTest;

// A baked picture's width and height, from its PNG header.
std::optional<std::array<std::uint32_t, 2>> pictureSize(std::string_view path) {
  const ReadResult read = qox::files().read(Folder::Resources, path);
  // The height ends at byte 24, so a shorter file cannot hold both numbers.
  if (!read.ok() || read.bytes.size() < 24) return std::nullopt;
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    // PNG numbers have their highest byte first: 0, 0, 1, 224 gives 256 + 224 = 480. The cast
    // keeps a byte such as 224 from turning negative and spoiling the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(read.bytes[at + i]);
    return value;
  };
  return std::array{number(16), number(20)};
}

TEST_F(CataloguesTest, EveryStickerHasItsPictureAndTheTwoOddIdsSayTheirWords) {
  const StickerMap stickers = fun_getSticker_initData();
  EXPECT_EQ(stickers.size(), 109U);
  for (const auto& [id, record] : stickers) {
    EXPECT_FALSE(record.isBuy) << id;
    // Passes when a size could be read at all; stickers may be of any size, unlike the monsters
    // below.
    EXPECT_TRUE(pictureSize(std::string(imagesPath) + record.imgName)) << id << ": " << record.imgName;
  }
  EXPECT_EQ(stickers.at("rabbit").imgName, "rabbit_fighting_2.png");
  EXPECT_EQ(stickers.at("house").imgName, "horse_c3_1.png");
  EXPECT_EQ(stickers.at("laddybug").imgName, "laddybug_.png");
  // Two ids have a word of their own. Any other id is its own word, even one that is not in the
  // list.
  for (const auto& [id, word] : {std::pair{"house", "horse"},
                                 {"laddybug", "ladybug"},
                                 {"ice_cream", "ice_cream"},
                                 {"not_in_the_album", "not_in_the_album"}}) {
    EXPECT_EQ(stickerWord(id), word);
  }
}

TEST_F(CataloguesTest, EveryMonsterHasASquarePictureAndEveryElementHasMonsters) {
  const MonsterMap monsters = fun_getMonster_initData();
  EXPECT_GE(monsters.size(), 30U);
  std::set<Element> elements;
  for (const auto& [key, record] : monsters) {
    EXPECT_EQ(record.key, key);
    // A fresh list has nothing captured yet.
    EXPECT_EQ(record.captureQuantity, 0);
    EXPECT_EQ(pictureSize(record.imagesPathName), (std::array<std::uint32_t, 2>{480, 480})) << key;
    for (Element element : {Element::Earth, Element::Water, Element::Fire, Element::Wind}) {
      EXPECT_TRUE(record.t_property.of(element) >= 0 && record.t_property.of(element) <= 10) << key;
    }
    elements.insert(record.element());
  }
  // Gathers the element that each monster counts as, so all four have to occur at least once.
  EXPECT_EQ(elements.size(), 4U);
}

TEST_F(CataloguesTest, TheMonstersGivenKeepTheirStrengths) {
  struct Row {
    const char* key;
    // In the order in which ElementStrengths is filled below, so the columns must not be swapped.
    long long earth, water, fire, wind;
  };
  const Row rows[] = {{"monster_1_7", 0, 2, 9, 0},  {"monster_1_8", 8, 2, 0, 0},  {"monster_1_9", 2, 8, 0, 0},
                      {"monster_1_10", 0, 8, 2, 0}, {"monster_1_12", 8, 0, 0, 2}, {"monster_1_13", 5, 0, 0, 5},
                      {"monster_1_16", 7, 3, 0, 0}, {"monster_1_17", 3, 4, 0, 3}, {"monster_1_18", 0, 6, 0, 4},
                      {"monster_1_19", 6, 0, 2, 2}};
  const MonsterMap monsters = fun_getMonster_initData();
  for (const Row& row : rows) {
    const MonsterRecord& record = monsters.at(row.key);
    EXPECT_EQ(record.price, 200) << row.key;
    EXPECT_EQ(record.t_property, (ElementStrengths{row.earth, row.water, row.fire, row.wind})) << row.key;
    EXPECT_EQ(record.imagesPathName, std::string("images/share/") + row.key + ".png");
  }
  EXPECT_EQ(monsters.at("monster_1_13").element(), Element::Earth);  // A tie goes to the earlier element.
}

TEST_F(CataloguesTest, MonstersAreOrderedByTheNumbersOfTheirKeys) {
  MonsterMap monsters;
  for (const char* key : {"monster_1_10", "monster_2_1", "monster_1_9", "odd", "monster_1_13", "monster_10_1",
                          "monster_1_x", "monster_1_12"}) {
    // The key is set in the record as well, as in the real list, where the two agree.
    monsters[key].key = key;
  }
  // Numbers are compared as numbers: 9 comes before 10 and monster_2_1 before monster_10_1, where
  // plain text order would turn both round. Keys without two numbers, such as monster_1_x and odd,
  // come last.
  EXPECT_EQ(monsterOrder(monsters),
            (std::vector<std::string>{"monster_1_9", "monster_1_10", "monster_1_12", "monster_1_13", "monster_2_1",
                                      "monster_10_1", "monster_1_x", "odd"}));
}

}  // namespace
}  // namespace app
