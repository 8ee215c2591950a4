#pragma once

#include <optional>

#include "qox/qox.hpp"

namespace qox {

struct ToFrontOptions {
  std::optional<Millis> time;  // Until the app's running clock passes it; without it, as long as the object lives.
  Callback onComplete;         // When that time has passed; not when the object goes first.
};

// Brings the object to the front of its parent every frame, so that what others add later stays below it.
void f_objToFront(Object object, ToFrontOptions options = {});

}  // namespace qox
