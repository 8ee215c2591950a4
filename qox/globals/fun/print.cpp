#include "qox/globals/fun/print.hpp"

namespace qox {
namespace {

// After the last separator that has a character before it and one after it.
std::optional<std::string> after(std::string_view path, char separator) {
  if (path.size() < 3) return std::nullopt;
  const std::size_t at = path.rfind(separator, path.size() - 2);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  return std::string(path.substr(at + 1));
}

}  // namespace

std::optional<std::string> f_matchFileName(std::optional<std::string_view> path) {
  if (!path) {
    print("f_matchFileName params is nil.");
    return "nil";
  }
  if (auto name = after(*path, '/')) return name;
  return after(*path, '\\');
}

}  // namespace qox
