/*
 * Opens a JSON record while keeping what it held, and reads loosely typed fields from its entries.
 * openOwnedFile decodes the file; text that does not decode goes to salvageMembers, which walks it
 * key by key, using endOfValue to cut out each value and decoding it alone. The file is then moved
 * aside, and the salvaged record is handed on if that worked. The field readers share one
 * convention: a missing field, or one of a wrong kind, gives nothing.
 */
#include "qox/storage/owned_catalogue.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/io.hpp"
#include "qox/storage/json_text.hpp"
#include "qox/storage/set_aside.hpp"

namespace qox::storage {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Just past the value that begins at `from`: its closing bracket or quote, or the comma, brace or space after a plain
// value; the end when it never closes.
std::size_t endOfValue(std::string_view text, std::size_t from) {
  // One depth serves both kinds of bracket, so a mismatched pair such as [} counts as closed here;
  // it is the decoding of the cut-out text that rejects it.
  int depth = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      const std::optional<std::size_t> end = endOfJsonString(text, at);
      if (!end) return text.size();
      if (depth == 0) return *end;
      // One back, because the loop's ++at then lands just past the string; brackets and commas
      // inside it are thus not counted.
      at = *end - 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // This bracket closes the enclosing record and is not part of the value.
      if (depth == 0) return at;
      if (--depth == 0) return at + 1;
    } else if (depth == 0 && (c == ',' || (isSpace(c) && at > from))) {
      return at;
    }
  }
  return text.size();
}

}  // namespace

Json salvageMembers(std::string_view text) {
  Json kept = Json::object();
  std::size_t at = text.find('{');
  if (at == std::string_view::npos) return kept;
  // Each pass leaves `at` one before the place to go on from. In {"a":1,"b":{"c":2 the value of b
  // does not close, so it runs to the end and fails to decode: the result holds a alone, and c is
  // not mistaken for a member of the record.
  while ((at = text.find('"', at + 1)) != std::string_view::npos) {
    const std::optional<std::size_t> keyEnd = endOfJsonString(text, at);
    if (!keyEnd) break;
    const std::optional<Json> key = parseJson(text.substr(at, *keyEnd - at));
    std::size_t colon = *keyEnd;
    while (colon < text.size() && isSpace(text[colon])) ++colon;
    if (!key || !key->is_string() || colon >= text.size() || text[colon] != ':') {
      at = *keyEnd - 1;
      continue;
    }
    std::size_t valueAt = colon + 1;
    while (valueAt < text.size() && isSpace(text[valueAt])) ++valueAt;
    const std::size_t valueEnd = endOfValue(text, valueAt);
    if (auto value = parseJson(text.substr(valueAt, valueEnd - valueAt))) kept[key->get<std::string>()] = *value;
    at = valueEnd - 1;
  }
  return kept;
}

OwnedFile openOwnedFile(std::string_view name) {
  ReadResult read = readFile(name);
  if (read.status == ReadResult::Status::Missing) return {.status = OwnedFile::Status::Fresh};
  if (read.status == ReadResult::Status::Failed) {
    print("{} cannot be read; it is left as it is.", name);
    return {.status = OwnedFile::Status::Locked};
  }
  std::optional<Json> value = parseJson(read.bytes);
  if (value && value->is_object()) {
    return {.status = OwnedFile::Status::Ok, .value = std::move(*value), .bytes = std::move(read.bytes)};
  }
  // Text that decodes to something other than a record, such as an array, has no members to
  // salvage.
  Json salvaged = value ? Json::object() : salvageMembers(read.bytes);
  if (setAside(name)) return {.status = OwnedFile::Status::Fresh, .value = std::move(salvaged)};
  return {.status = OwnedFile::Status::Locked};
}

bool keepOwnedBytesAside(std::string_view name, std::string_view bytes) {
  return keepCopyAside(name, bytes).has_value();
}

std::optional<bool> readFlag(const Json& entry, std::string_view key) {
  if (!entry.is_object()) return std::nullopt;
  const auto found = entry.find(key);
  if (found == entry.end()) return std::nullopt;
  if (found->is_boolean()) return found->get<bool>();
  if (found->is_string()) {
    const std::string& text = found->get_ref<const std::string&>();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  }
  // Text was settled above, so what can succeed here is a number: 1 and 1.0 are true or false by
  // value, 2 gives nothing.
  if (const std::optional<double> number = readWhole(entry, key); number && (*number == 0 || *number == 1)) {
    return *number == 1;
  }
  return std::nullopt;
}

std::optional<double> readWhole(const Json& entry, std::string_view key) {
  if (!entry.is_object()) return std::nullopt;
  const auto found = entry.find(key);
  if (found == entry.end()) return std::nullopt;
  std::optional<double> number;
  if (found->is_number()) number = found->get<double>();
  if (found->is_string()) number = readNumber(found->get_ref<const std::string&>());
  // Infinity equals its own truncation, so it needs the separate test; 5.5 fails because it
  // truncates to 5.
  if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
  return number;
}

std::optional<long long> readWholeIn(const Json& entry, std::string_view key, long long min, long long max) {
  const std::optional<double> number = readWhole(entry, key);
  if (!number || *number < static_cast<double>(min) || *number > static_cast<double>(max)) return std::nullopt;
  // Within bounds a double holds exactly, so the cast is the stored number; an exact integer is read as it is.
  const auto exact = jsonField<long long>(entry, key);
  return exact && *exact >= min && *exact <= max ? *exact : static_cast<long long>(*number);
}

}  // namespace qox::storage
