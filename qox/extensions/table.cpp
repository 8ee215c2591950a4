#include "qox/extensions/table.hpp"

#include <fmt/core.h>

#include <string>

#include "qox/globals/fun/number_format.hpp"

namespace qox::table {

JsonFile load(std::string_view name, Folder folder) {
  ReadResult read = readFile(name, folder);
  if (read.status == ReadResult::Status::Missing) return {};
  if (read.status == ReadResult::Status::Failed) return {.status = JsonFile::Status::Unreadable};
  std::optional<Json> value = parseJson(read.bytes);
  if (!value) return {.status = JsonFile::Status::Undecodable};
  return {.status = JsonFile::Status::Ok, .value = std::move(*value)};
}

bool save(const Json& value, std::string_view name, Folder folder) { return writeFile(toJson(value), name, folder); }

namespace {

std::string scalarText(const Json& value) { return value.is_string() ? value.get<std::string>() : toJson(value); }

void walk(const Json& value, const std::string& prefix, int level, int depth) {
  for (const auto& [key, member] : value.items()) {
    if (!member.is_structured()) {
      printLine(prefix + key + '\t' + scalarText(member));
    } else if (level + 1 < depth) {
      printLine(prefix + key + '\t' + (member.is_array() ? "list" : "record"));
      walk(member, prefix + '\t', level + 1, depth);
    }
  }
}

}  // namespace

void print(const Json& value, int depth) {
  if (!value.is_structured()) {
    printLine("not table ...\t" + scalarText(value));
    return;
  }
  const std::string type = value.is_array() ? "list" : "record";
  printLine("--vv--\t" + type + "\t--vv-----------------------");
  walk(value, "\t", 0, depth);
  printLine("--^^--\t" + type + "\t--^^-----------------------");
}

bool saveXY2Json(std::span<const Point> points, std::string_view name) {
  const auto oneDecimal = [](double value) { return fmt::format("{}", numberFormat(value).value_or(value)); };
  std::string text = "[\n";
  for (const Point& point : points) {
    text += "\t{\"x\":" + oneDecimal(point.x) + ",\t\t\"y\":" + oneDecimal(point.y) + "},\n";
  }
  text += "]\n";
  return writeFile(text, name);
}

}  // namespace qox::table
