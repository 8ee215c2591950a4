/*
 * Looks up a placeholder row list by turning the level into a text key, finding that key's group
 * and taking a list from it by position.
 */
#include "src/prototypes/list_unit/list_unit_english.hpp"

#include <fmt/format.h>

#include <map>

namespace app::list_unit {
namespace {

// The result is a list of one row: row(1, 2) holds just "name_1_2", "path_1_2" and "summary_1_2".
RowList row(int level, int number) {
  return {{fmt::format("name_{}_{}", level, number), fmt::format("path_{}_{}", level, number),
           fmt::format("summary_{}_{}", level, number)}};
}

// Eight rows are written, level 0 and level 1 rows 1 to 4; only the first belongs to a group yet.
std::map<std::string, std::vector<RowList>> groups() {
  std::vector<RowList> written;
  for (int level = 0; level <= 1; ++level) {
    for (int number = 1; number <= 4; ++number) written.push_back(row(level, number));
  }
  return {{"_0", {written.front()}}};
}

// Level 3 gives "_0" and 6.5 gives "_6.5". As groups() fills "_0" alone, a level above 5 finds
// nothing.
std::string groupKey(double level) {
  if (level <= 5) return "_0";
  return "_" + fmt::format("{}", level);
}

}  // namespace

std::optional<RowList> fun_getListUnit(double level, int index) {
  const auto all = groups();
  const auto group = all.find(groupKey(level));
  if (group == all.end() || index < 1 || index > static_cast<int>(group->second.size())) return std::nullopt;
  // The list is copied out, since the map it lies in ends with this call.
  return group->second[static_cast<std::size_t>(index - 1)];
}

void announceListUnitEnglish() { announceModule(__FILE__); }

}  // namespace app::list_unit
