#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qox {

// The number rounded through a printf-style format and read back: "%.2f" to two decimals, "%d" toward zero. Nothing
// when the format does not give a number.
std::optional<double> numberFormat(double number, std::string_view format = "%.1f");

// Below 1000 the number as `numberFormat` gives it; from 1000 thousands in their shortest form and "K": "1.5K".
std::variant<double, std::string> number_K_Format(double number, std::string_view format = "%.1f");

}  // namespace qox
