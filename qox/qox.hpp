#pragma once

#include "engine/api.hpp"

// The in-house library speaks the engine's language without a prefix.
namespace qox {
using namespace engine;
}
