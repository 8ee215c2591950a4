#include "qox/storage/set_aside.hpp"

#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/qox.hpp"

namespace qox::storage {
namespace {

std::string freeAsideName(std::string_view name) {
  std::string aside = std::string(name) + ".damaged";
  for (int n = 2; exists(aside); ++n) aside = std::string(name) + ".damaged" + std::to_string(n);
  return aside;
}

// The first free aside name once `put` has placed the file's bytes under it; nothing, and the file as it was, when
// they could not be placed (`failed` says how, on the console).
template <class Put>
std::optional<std::string> putAside(std::string_view name, std::string_view failed, Put put) {
  std::string aside = freeAsideName(name);
  if (!put(aside)) {
    print("{} could not be {}; it is left as it is.", name, failed);
    return std::nullopt;
  }
  return aside;
}

}  // namespace

std::optional<std::string> setAside(std::string_view name) {
  std::optional<std::string> aside = putAside(
      name, "used nor set aside", [&](const std::string& to) { return files().rename(Folder::Documents, name, to); });
  if (aside) print("{} could not be used whole; it was set aside as {}.", name, *aside);
  return aside;
}

std::optional<std::string> keepCopyAside(std::string_view name, std::string_view bytes) {
  std::optional<std::string> aside = putAside(
      name, "copied aside", [&](const std::string& to) { return files().write(Folder::Documents, to, bytes); });
  if (aside) print("{} held entries that could not be used; its bytes were kept as {}.", name, *aside);
  return aside;
}

}  // namespace qox::storage
