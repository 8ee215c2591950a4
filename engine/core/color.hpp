#pragma once

#include "platform/color.hpp"

namespace engine {

using platform::Color;
using platform::mix;

}  // namespace engine
