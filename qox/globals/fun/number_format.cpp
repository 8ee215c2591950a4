/*
 * Rounds a number by printing it with the caller's format and parsing the text again, and builds
 * the "K" form on that, with the unrounded number as the fallback.
 */
#include "qox/globals/fun/number_format.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace qox {
namespace {

bool takesInteger(std::string_view format) {
  const char conversion = format.empty() ? 0 : format.back();
  return conversion == 'd' || conversion == 'i';
}

// Refuses a format with anything but one conversion of a number, which would read arguments that are not there.
bool isOneNumber(std::string_view format) {
  const std::size_t percent = format.find('%');
  if (percent == std::string_view::npos || format.find('%', percent + 1) != std::string_view::npos) return false;
  return format.find_first_of("fFeEgGdi", percent) == format.size() - 1;
}

}  // namespace

std::optional<double> numberFormat(double number, std::string_view format) {
  if (!isOneNumber(format) || !std::isfinite(number)) return std::nullopt;
  const std::string pattern(format);
  char text[128];
  const int length = takesInteger(format)
                         ? std::snprintf(text, sizeof text, pattern.c_str(), static_cast<long long>(std::trunc(number)))
                         : std::snprintf(text, sizeof text, pattern.c_str(), number);
  // `snprintf` gives the length the full text needs, so 128 or more means it was cut, as with "%f"
  // and 1e200.
  if (length <= 0 || length >= static_cast<int>(sizeof text)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text, text + length, value);
  // The parse must use up the whole text, and `from_chars` skips no blanks: "%5.1f" turns 2.5 into
  // a padded text and gives nothing.
  if (error != std::errc() || end != text + length) return std::nullopt;
  return value;
}

std::variant<double, std::string> number_K_Format(double number, std::string_view format) {
  if (number < 1000) return numberFormat(number, format).value_or(number);
  const double thousands = numberFormat(number / 1000, format).value_or(number / 1000);
  // Since the thousands went back to a number, 2000 prints as "2K" and not "2.0K".
  return fmt::format("{:.14g}K", thousands);
}

}  // namespace qox
