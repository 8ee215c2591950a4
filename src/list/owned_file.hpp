#pragma once

#include <string_view>

#include "engine/core/json.hpp"
#include "src/names.hpp"

namespace app {

// A file of what the child owns, opened to be brought up to date. Purchases live in it, so nothing that cannot be
// read is ever written over: a file that does not decode is first set aside as "<name>.damaged" (or ".damaged2" and
// on), and one that cannot be read at all, or not set aside, is left alone.
struct OwnedFile {
  enum class Status {
    Ok,      // `value` is the stored object.
    Fresh,   // Nothing usable was there (missing, or set aside): begin anew.
    Locked,  // Something is there that cannot be read or moved: write nothing.
  };
  Status status = Status::Fresh;
  Json value = Json::object();

  bool canWrite() const { return status != Status::Locked; }
};

OwnedFile openOwnedFile(std::string_view name);

}  // namespace app
