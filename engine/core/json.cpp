#include "engine/core/json.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

bool isSpace(char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; }

// One pass outside strings: blanks each comma that stands right before a closing bracket after a value, and measures
// the nesting. Blanking rather than removing keeps the parser's positions those of the caller's text.
std::optional<std::string> withoutTrailingCommas(std::string_view text, std::string* error) {
  std::string result(text);
  std::size_t pendingComma = std::string::npos;
  char previous = 0;  // The last letter outside white space.
  int depth = 0;
  for (std::size_t at = 0; at < result.size(); ++at) {
    const char letter = result[at];
    if (isSpace(letter)) continue;
    switch (letter) {
      case '"':
        for (++at; at < result.size() && result[at] != '"'; ++at) {
          if (result[at] == '\\') ++at;
        }
        pendingComma = std::string::npos;
        break;
      case ',': {
        // "[," and ",," and ":," stay as they are, for the parser to refuse.
        const bool isAfterValue =
            previous != 0 && previous != '[' && previous != '{' && previous != ',' && previous != ':';
        pendingComma = isAfterValue ? at : std::string::npos;
        break;
      }
      case '[':
      case '{':
        if (++depth > kMaxJsonDepth) {
          if (error) *error = fmt::format("nested deeper than {} levels at byte {}", kMaxJsonDepth, at);
          return std::nullopt;
        }
        pendingComma = std::string::npos;
        break;
      case ']':
      case '}':
        if (pendingComma != std::string::npos) result[pendingComma] = ' ';
        pendingComma = std::string::npos;
        --depth;
        break;
      default: pendingComma = std::string::npos;
    }
    previous = letter;
  }
  return result;
}

// A copy in which every finite whole floating-point number that an integer holds exactly has become that integer.
Json withWholeNumbersAsIntegers(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      constexpr double kIntegerLimit = 9223372036854775808.0;  // 2^63
      if (number == std::trunc(number) && number >= -kIntegerLimit && number < kIntegerLimit) {
        return static_cast<std::int64_t>(number);
      }
      return value;
    }
    case Json::value_t::array: {
      Json result = Json::array();
      for (const Json& item : value) result.push_back(withWholeNumbersAsIntegers(item));
      return result;
    }
    case Json::value_t::object: {
      Json result = Json::object();
      for (const auto& [key, item] : value.items()) result[key] = withWholeNumbersAsIntegers(item);
      return result;
    }
    default: return value;
  }
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
  const auto prepared = withoutTrailingCommas(text, error);
  if (!prepared) return std::nullopt;
  try {
    return Json::parse(*prepared);
  } catch (const Json::exception& failure) {
    // The message without the library's "[json.exception.parse_error.101] " in front.
    const std::string_view message = failure.what();
    const auto start = message.find("] ");
    if (error) *error = message.substr(start == std::string_view::npos ? 0 : start + 2);
    return std::nullopt;
  }
}

std::string toJson(const Json& value, int indent) {
  return withWholeNumbersAsIntegers(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
