#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <variant>

#include "qox/qox.hpp"

// Short notices on a grey pill above everything, shown one at a time in the order asked for: each stays for its
// duration, then fades for 300 ms while the next one appears 100 ms into that fade. They live on the stage, so a
// change of scene leaves them be.
namespace qox::Toast {

enum class Place { Top, Middle, Bottom };

// A point for the pill's centre; a missing coordinate takes that of "bottom".
struct At {
  std::optional<double> x;
  std::optional<double> y;
};

using Position = std::variant<Place, At>;

Group show(std::string_view text, Millis duration = 1200ms, Position position = Place::Bottom);

template <class Value>
requires(!std::is_convertible_v<Value, std::string_view>) Group
    show(const Value& value, Millis duration = 1200ms, Position position = Place::Bottom) {
  return show(std::string_view(fmt::format("{}", value)), duration, position);
}

// The toasts waiting and the one on screen; one that has begun to fade no longer counts. 0: a busy hint may show.
int stackLength();

// Forgets every toast, for a fresh app.
void reset();

}  // namespace qox::Toast
