/*
 * Turns the catalogue resource into a map of records and puts monster keys in gallery order. The
 * map is built once and handed out as copies, so a caller's changes never reach the loaded one.
 * Ordering is separate work, as the map itself sorts its keys as text, where "monster_1_10" comes
 * before "monster_1_9".
 */
#include "src/list/monster_list.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"

namespace app {
namespace {

constexpr std::string_view kMonstersFile = "shop/monsters.json";
constexpr std::string_view kKeyPrefix = "monster_";

MonsterMap readMonsters() {
  const table::JsonFile file = table::load(kMonstersFile, Folder::Resources);
  if (!file.ok() || !file.value.is_array()) {
    print("The monster catalogue {} cannot be read.", kMonstersFile);
    return {};
  }
  MonsterMap monsters;
  for (const Json& row : file.value) {
    const auto key = jsonField<std::string>(row, "key");
    // A row without a readable key is left out; of two rows with the same key, the later one
    // stands.
    if (!key) continue;
    const auto strength = [&](std::string_view element) { return jsonField<long long>(row, element).value_or(0); };
    monsters[*key] = {.key = *key,
                      .imagesPathName = std::string(imagesPath) + *key + ".png",
                      .price = jsonField<long long>(row, "price").value_or(200),
                      .t_property = {.earth = strength("earth"),
                                     .water = strength("water"),
                                     .fire = strength("fire"),
                                     .wind = strength("wind")}};
  }
  return monsters;
}

// Read at the first ask; nothing changes it afterwards.
const MonsterMap& catalogue() {
  // The result of a failed read is kept as well: the map then stays empty for the rest of the run.
  static const MonsterMap loaded = readMonsters();
  return loaded;
}

std::optional<long long> wholeNumber(std::string_view text) {
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that is no digit, so "12a" would pass as 12 without the
  // check of the end. A number too large for long long is refused through the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// The two numbers of a well-formed key.
std::optional<std::pair<long long, long long>> keyNumbers(std::string_view key) {
  if (!key.starts_with(kKeyPrefix)) return std::nullopt;
  key.remove_prefix(kKeyPrefix.size());
  // Only the first underscore after the prefix splits. "monster_1_10" gives 1 and 10;
  // "monster_1_2_3" leaves "2_3", which is no whole number, so that key counts as another form.
  const std::size_t split = key.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto series = wholeNumber(key.substr(0, split));
  const auto number = wholeNumber(key.substr(split + 1));
  if (!series || !number) return std::nullopt;
  return std::pair{*series, *number};
}

}  // namespace

MonsterMap fun_getMonster_initData() { return catalogue(); }

bool isMonsterKeyBefore(std::string_view a, std::string_view b) {
  const auto numbersA = keyNumbers(a), numbersB = keyNumbers(b);
  // Pairs compare by the first number, then by the second. Equal pairs, as from "monster_1_1" and
  // "monster_1_01", go on to the text comparison, so two different keys never tie.
  if (numbersA && numbersB && *numbersA != *numbersB) return *numbersA < *numbersB;
  if (numbersA.has_value() != numbersB.has_value()) return numbersA.has_value();
  return a < b;
}

std::vector<std::string> monsterOrder(const MonsterMap& monsters) {
  std::vector<std::string> keys;
  for (const auto& [key, record] : monsters) keys.push_back(key);
  std::ranges::sort(keys, isMonsterKeyBefore);
  return keys;
}

}  // namespace app
