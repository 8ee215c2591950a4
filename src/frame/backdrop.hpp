#pragma once

#include "src/names.hpp"

namespace app {

// The whole visible screen in one colour, taking every touch that nothing above it takes.
Shape makeBackdrop(Group parent, const Color& color);

}  // namespace app
