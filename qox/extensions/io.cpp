/*
 * Passes whole-file lookups, reads and writes to the store behind `files()`, and turns numbers
 * into text and back.
 */
#include "qox/extensions/io.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "qox/globals/device.hpp"
#include "qox/qox.hpp"

namespace qox {

bool exists(std::string_view name, Folder folder) { return files().exists(folder, name); }

ReadResult readFile(std::string_view name, Folder folder) { return files().read(folder, name); }

bool writeFile(std::string_view text, std::string_view name, Folder folder) {
  if (files().write(folder, name, text)) return true;
  print("Could not write the file {}; it keeps what it held.", name);
  return false;
}

// Gives the shortest digits that read back as the same double, so a finite number survives the way
// through `readNumber`.
std::string storedNumber(double number) { return fmt::format("{}", number); }

std::optional<double> readNumber(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // `from_chars` takes no leading plus, so "+5" has to lose it first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" is refused; "inf" and "nan" do parse, and the last
  // test turns them away.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

}  // namespace qox
