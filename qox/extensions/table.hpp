#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "qox/extensions/io.hpp"
#include "qox/qox.hpp"

// List and record helpers, and whole JSON files.
namespace qox::table {

// Shuffles in place: each position in turn swaps with one drawn from the whole list, not only from what follows.
template <class T>
std::vector<T>& randomSort(std::vector<T>& list) {
  const int last = static_cast<int>(list.size()) - 1;
  for (int i = 0; i <= last; ++i) std::swap(list[i], list[randomInt(0, last)]);
  return list;
}

template <class T>
std::vector<T>& reverse(std::vector<T>& list) {
  std::ranges::reverse(list);
  return list;
}

// An element drawn uniformly; null for an empty list.
template <class T>
const T* getRandom(std::span<const T> list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(randomInt(0, static_cast<int>(list.size()) - 1))];
}
template <class T>
const T* getRandom(const std::vector<T>& list) {
  return getRandom(std::span<const T>(list));
}

enum class Order { LowToHigh, HighToLow };

// Sorts records in place by one field, strictly compared.
template <class Record, class Field>
void keySort(std::vector<Record>& list, Field Record::*field, Order order = Order::LowToHigh) {
  std::ranges::stable_sort(list, [&](const Record& a, const Record& b) {
    return order == Order::HighToLow ? b.*field < a.*field : a.*field < b.*field;
  });
}

// Whole JSON files: the library's names for those of qox/storage/files.hpp.
using storage::JsonFile;

inline JsonFile load(std::string_view name, Folder folder = Folder::Documents) {
  return storage::loadJson(name, folder);
}

// Replaces the file with the value's JSON at once, or leaves it whole and prints one line; says which.
[[nodiscard]] inline bool save(const Json& value, std::string_view name, Folder folder = Folder::Documents) {
  return storage::saveJson(value, name, folder);
}

// The source's members written over the target's: by name into a record, by position into a list (an empty target,
// or one that is no list or record, takes the source's kind; a list given a record's members becomes a record named
// by its positions). A source that is no list or record leaves the target as it is. JSON values own their
// members, so every copy is deep and no two keys ever share one list.
Json deepCopy(const Json& source, Json target = Json::object());
inline Json shallowCopy(const Json& source, Json target = Json::object()) {
  return deepCopy(source, std::move(target));
}

// The number of members of a list or record; 0 for anything else.
std::size_t keyLength(const Json& value);

// Whether every member is a number, or a text; true for an empty list or record, false for what is neither.
bool isAllNum(const Json& value);
bool isAllStr(const Json& value);

// A console dump of nested records down to `depth` levels, for developers.
void print(const Json& value, int depth = 3);
// The same framing around one line per member, nested ones named by their kind only.
void print_deep1(const Json& value);

// The stroke tool's point list: one "{x, y}" line a point, each with a trailing comma, numbers to one decimal.
struct Point {
  double x = 0, y = 0;
};
[[nodiscard]] bool saveXY2Json(std::span<const Point> points, std::string_view name);

}  // namespace qox::table
