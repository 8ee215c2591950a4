#pragma once

#include "support/fake_platform.hpp"

namespace testing_support {

// Declares every baked picture of the library and shared image folders to the fake graphics at its real size, read
// from the PNG headers, so that screens are laid out as on a device.
void declareBakedPictures(FakeGraphics& graphics);

}  // namespace testing_support
