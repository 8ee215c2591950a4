/*
 * Reads and writes whole small files as bytes, lines, numbers or JSON. Reads go through `readFile`
 * and writes through `writeFile`, so the line printed on a failed write comes from one place. The
 * functions built on them keep a missing file apart from an unreadable one wherever a write could
 * follow.
 */
#include "qox/storage/files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "qox/globals/device.hpp"
#include "qox/qox.hpp"

namespace qox::storage {

bool exists(std::string_view name, Folder folder) { return files().exists(folder, name); }

ReadResult readFile(std::string_view name, Folder folder) { return files().read(folder, name); }

bool writeFile(std::string_view text, std::string_view name, Folder folder) {
  if (files().write(folder, name, text)) return true;
  print("Could not write the file {}; it keeps what it held.", name);
  return false;
}

bool appendFile(std::string_view text, std::string_view name, Folder folder) {
  const ReadResult read = readFile(name, folder);
  if (read.status == ReadResult::Status::Failed) {
    print("The file {} cannot be read; nothing was added to it.", name);
    return false;
  }
  // A missing file gets past the test above, so the first append creates it.
  return writeFile(read.bytes + std::string(text), name, folder);
}

std::vector<std::string> readFileTable(std::string_view name, Folder folder) {
  const ReadResult read = readFile(name, folder);
  std::vector<std::string> lines;
  if (!read.ok()) return lines;
  std::string_view rest = read.bytes;
  while (!rest.empty()) {
    // Without a further line end `find` gives `npos`, and the limit makes the rest of the text the
    // last line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // Steps over the line end if there is one. Text that ends in a line end gives no extra empty
    // line, while an empty line in the middle is kept.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return lines;
}

std::optional<bool> copyFile(std::string_view sourceName, Folder sourceFolder, std::string_view targetName,
                             Folder targetFolder, bool overwrite) {
  print("srcName\t{}", sourceName);
  print("dstName\t{}", targetName);
  const ReadResult source = readFile(sourceName, sourceFolder);
  if (source.status == ReadResult::Status::Missing) {
    print("fileExists\tfalse\t{}", sourceName);
    return std::nullopt;
  }
  // Tested before the source's read status, so an existing target gives nothing even when the
  // source is unreadable.
  if (!overwrite && exists(targetName, targetFolder)) return std::nullopt;
  if (!source.ok()) return false;
  return writeFile(source.bytes, targetName, targetFolder);
}

std::string storedNumber(double number) { return fmt::format("{}", number); }

std::optional<double> readNumber(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // `std::from_chars` takes a minus sign but no plus, so a leading plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, which refuses "12abc". `std::from_chars` also accepts "inf"
  // and "nan", and the last test turns those away.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

JsonFile loadJson(std::string_view name, Folder folder) {
  ReadResult read = readFile(name, folder);
  if (read.status == ReadResult::Status::Missing) return {};
  if (read.status == ReadResult::Status::Failed) return {.status = JsonFile::Status::Unreadable};
  std::optional<Json> value = parseJson(read.bytes);
  if (!value) return {.status = JsonFile::Status::Undecodable};
  return {.status = JsonFile::Status::Ok, .value = std::move(*value)};
}

bool saveJson(const Json& value, std::string_view name, Folder folder) {
  return writeFile(toJson(value), name, folder);
}

}  // namespace qox::storage
