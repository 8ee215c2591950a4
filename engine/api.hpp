#pragma once

// What nearly every screen needs of the engine. Widgets, particles, sound, files and the rest have headers of their
// own.
#include "engine/core/console.hpp"
#include "engine/core/random.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/widget.hpp"
#include "engine/input/events.hpp"
#include "engine/time/tween.hpp"
