#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "config.hpp"
#include "qox/qox.hpp"

namespace qox {

// A debug line: ">>>" and each value, separated by tabs; only while `isDebug` is on.
template <class... Values>
void f_print(const Values&... values) {
  if (!config::settings().isDebug) return;
  std::string line = ">>>";
  ((line += '\t', line += fmt::format("{}", values)), ...);
  printLine(line);
}

// The last component of a path ("a/b/c" gives "c"; a final separator is skipped, so "a/b/" gives "b/"); nothing when
// no separator has a character on both sides. An absent path is complained about and gives the text "nil".
std::optional<std::string> f_matchFileName(std::optional<std::string_view> path);

}  // namespace qox
