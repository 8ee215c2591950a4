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

}  // namespace

std::optional<std::string> setAside(std::string_view name) {
  std::string aside = freeAsideName(name);
  if (!files().rename(Folder::Documents, name, aside)) {
    print("{} could not be used nor set aside; it is left as it is.", name);
    return std::nullopt;
  }
  print("{} could not be used whole; it was set aside as {}.", name, aside);
  return aside;
}

std::optional<std::string> keepCopyAside(std::string_view name, std::string_view bytes) {
  std::string aside = freeAsideName(name);
  if (!files().write(Folder::Documents, aside, bytes)) {
    print("{} could not be copied aside; it is left as it is.", name);
    return std::nullopt;
  }
  print("{} held entries that could not be used; its bytes were kept as {}.", name, aside);
  return aside;
}

}  // namespace qox::storage
