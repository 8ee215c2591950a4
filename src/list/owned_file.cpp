/*
 * Opens a file of owned things and tells the caller whether to use its value, begin anew or write
 * nothing. A file that decodes to something other than an object takes the same path as one that
 * does not decode: both leave the switch and go to setAside.
 */
#include "src/list/owned_file.hpp"

#include <string>

#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/device.hpp"

namespace app {
namespace {

// Under the first free name beside the file, so that nothing set aside earlier is lost. Says whether it went.
bool setAside(std::string_view name) {
  std::string aside = std::string(name) + ".damaged";
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on until a name is free.
  for (int n = 2; exists(aside); ++n) aside = std::string(name) + ".damaged" + std::to_string(n);
  if (!files().rename(Folder::Documents, name, aside)) return false;
  print("{} could not be decoded; it was set aside as {}.", name, aside);
  return true;
}

}  // namespace

OwnedFile openOwnedFile(std::string_view name) {
  table::JsonFile file = table::load(name);
  switch (file.status) {
    case table::JsonFile::Status::Missing: return {.status = OwnedFile::Status::Fresh};
    case table::JsonFile::Status::Unreadable:
      print("{} cannot be read; it is left as it is.", name);
      return {.status = OwnedFile::Status::Locked};
    case table::JsonFile::Status::Ok:
      if (file.value.is_object()) return {.status = OwnedFile::Status::Ok, .value = std::move(file.value)};
      break;
    case table::JsonFile::Status::Undecodable: break;
  }
  // Fresh is given only once the rename has worked, since a caller that begins anew may save under
  // this same name.
  if (setAside(name)) return {.status = OwnedFile::Status::Fresh};
  print("{} could not be decoded nor set aside; it is left as it is.", name);
  return {.status = OwnedFile::Status::Locked};
}

}  // namespace app
