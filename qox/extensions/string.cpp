/*
 * Changes and tests text byte by byte with plain range checks, independent of the locale. Bytes
 * outside the two letter ranges, such as those of accented letters in UTF-8, pass through the case
 * changes as they are.
 */
#include "qox/extensions/string.hpp"

#include <algorithm>

namespace qox::string {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

char toLower(char letter) { return isUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter; }

std::string first_upper(std::string_view text) {
  std::string result(text.size(), ' ');
  std::ranges::transform(text, result.begin(), toLower);
  // Only the first character can be raised: "1ABC" becomes "1abc".
  if (!result.empty() && isLower(result.front())) result.front() = static_cast<char>(result.front() - 'a' + 'A');
  return result;
}

std::string replace(std::string_view text, std::string_view character, std::string_view replacement) {
  // An empty search text also returns the text unchanged, and `front()` below needs one character.
  if (character.size() != 1) return std::string(text);
  std::string result;
  for (const char c : text) {
    if (c == character.front()) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

bool isAlphabet(std::string_view text) { return text.size() == 1 && (isUpper(text[0]) || isLower(text[0])); }
// Empty text gives false here and in `isItLower`.
bool isItUpper(std::string_view text) { return std::ranges::any_of(text, isUpper); }
bool isItLower(std::string_view text) { return std::ranges::any_of(text, isLower); }

}  // namespace qox::string
