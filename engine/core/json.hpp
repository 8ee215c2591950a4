#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

using Json = nlohmann::json;

// Deeper input is refused, so that no later walk of the tree can run out of stack.
inline constexpr int kMaxJsonDepth = 200;

// Reads JSON that may have a comma before a closing bracket, as the stroke files have. Malformed or too deeply nested
// input gives nothing, and the reason in `error` when one is asked for; it never throws.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

// Compact, or indented by `indent` spaces a level. A whole number is written without ".0", text that is not UTF-8 is
// replaced rather than refused, and nothing depends on the locale.
std::string toJson(const Json& value, int indent = -1);

namespace detail {

// An integer of type T that `value` holds exactly, whether it was written as "3" or as "3.0".
template <class T>
std::optional<T> jsonInteger(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (std::in_range<T>(number)) return static_cast<T>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (std::in_range<T>(number)) return static_cast<T>(number);
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    constexpr double kLimit = 9223372036854775808.0;  // 2^63, beyond which the cast below has no meaning.
    if (number == std::trunc(number) && number >= -kLimit && number < kLimit) {
      const auto whole = static_cast<std::int64_t>(number);
      if (std::in_range<T>(whole)) return static_cast<T>(whole);
    }
  }
  return std::nullopt;
}

}  // namespace detail

// The member `key` of an object when it is there and of type T: bool, an integer, a floating-point number or
// std::string. Nothing for anything else, so that a stranger's file cannot throw.
template <class T>
std::optional<T> jsonField(const Json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  const Json& value = *found;
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.is_number()) return value.get<T>();
  } else {
    static_assert(std::is_integral_v<T>, "a JSON field is a bool, an integer, a floating-point number or a string");
    return detail::jsonInteger<T>(value);
  }
  return std::nullopt;
}

}  // namespace engine
