#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

// Writes one line to the developer's console.
void printLine(std::string_view line);

template <class... Args>
void print(fmt::format_string<Args...> format, Args&&... args) {
  printLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
