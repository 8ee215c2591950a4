/*
 * Copies, tests and prints JSON lists and records, and writes points as text. Both printers share
 * `framed`, which prints the opening and closing lines or turns a plain value away, and differ in
 * the body they hand it: `print` walks down to a given depth, `print_deep1` stays on the first
 * level.
 */
#include "qox/extensions/table.hpp"

#include <fmt/core.h>

#include <algorithm>

#include <string>

#include "qox/globals/fun/number_format.hpp"

namespace qox::table {

// Lays the source's members over the target and returns the result. A plain source leaves the
// target as it was; a plain or empty target first becomes an empty value of the source's kind.
Json deepCopy(const Json& source, Json target) {
  if (!source.is_structured()) return target;
  if (!target.is_structured() || target.empty()) target = source.is_array() ? Json::array() : Json::object();
  if (source.is_object() && target.is_array()) {
    // A record copied into a list: the list's positions become names counted from 1, as below, beside the record's.
    Json record = Json::object();
    for (std::size_t i = 0; i < target.size(); ++i) record[std::to_string(i + 1)] = std::move(target[i]);
    target = std::move(record);
  }
  if (source.is_object()) {
    // A member of the same name is replaced whole, so nested records are not merged.
    for (const auto& [key, member] : source.items()) target[key] = member;
  } else if (target.is_array()) {
    // Positions past the source's end keep their values: [7, 8] over [1, 2, 3] gives [7, 8, 3]. A
    // longer source makes the list grow.
    for (std::size_t i = 0; i < source.size(); ++i) target[i] = source[i];
  } else {
    // A list copied into a record keeps its positions as the record's names, counted from 1.
    for (std::size_t i = 0; i < source.size(); ++i) target[std::to_string(i + 1)] = source[i];
  }
  return target;
}

std::size_t keyLength(const Json& value) { return value.is_structured() ? value.size() : 0; }

// An empty list or record passes, here and in `isAllStr`, as no member fails the test.
bool isAllNum(const Json& value) {
  return value.is_structured() && std::ranges::all_of(value, [](const Json& member) { return member.is_number(); });
}

bool isAllStr(const Json& value) {
  return value.is_structured() && std::ranges::all_of(value, [](const Json& member) { return member.is_string(); });
}

namespace {

// Callers check for a list or record first; a plain value would be called a record.
std::string kind(const Json& value) { return value.is_array() ? "list" : "record"; }

std::string scalarText(const Json& value) { return value.is_string() ? value.get<std::string>() : toJson(value); }

void walk(const Json& value, const std::string& prefix, int level, int depth) {
  for (const auto& [key, member] : value.items()) {
    if (!member.is_structured()) {
      printLine(prefix + key + '\t' + scalarText(member));
    } else if (level + 1 < depth) {
      printLine(prefix + key + '\t' + kind(member));
      walk(member, prefix + '\t', level + 1, depth);
    }
  }
}

// The framing lines around a walk, or the complaint about a value that is no list or record.
template <class Body>
void framed(const Json& value, Body body) {
  if (!value.is_structured()) {
    printLine("not table ...\t" + scalarText(value));
    return;
  }
  printLine("--vv--\t" + kind(value) + "\t--vv-----------------------");
  body();
  printLine("--^^--\t" + kind(value) + "\t--^^-----------------------");
}

}  // namespace

void print(const Json& value, int depth) {
  framed(value, [&] { walk(value, "\t", 0, depth); });
}

void print_deep1(const Json& value) {
  framed(value, [&] {
    // `items()` names list positions from 0, unlike the names counted from 1 in `deepCopy`.
    for (const auto& [key, member] : value.items()) {
      printLine('\t' + key + '\t' + (member.is_structured() ? kind(member) : scalarText(member)));
    }
  });
}

bool saveXY2Json(std::span<const Point> points, std::string_view name) {
  // If `numberFormat` gives nothing, the number is written unrounded.
  const auto oneDecimal = [](double value) { return fmt::format("{}", numberFormat(value).value_or(value)); };
  std::string text = "[\n";
  for (const Point& point : points) {
    text += "\t{\"x\":" + oneDecimal(point.x) + ",\t\t\"y\":" + oneDecimal(point.y) + "},\n";
  }
  text += "]\n";
  return writeFile(text, name);
}

}  // namespace qox::table
