#pragma once

#include "qox/qox.hpp"

// The app speaks the library's and the engine's language without a prefix.
namespace app {
using namespace qox;
}
