#pragma once

#include "tools/baker/surface.hpp"
#include "tools/letters/layout.hpp"
#include "tools/letters/strokes.hpp"

namespace letters {

enum class Look {
  Solid,   // White with a light-grey edge low on the right: the tracing picture, tinted by the code that shows it.
  Hollow,  // Only the outline of the same ink: the empty letter.
};

// The character's strokes drawn with the round pen into its frame.
baker::Surface drawCharacter(const Character& character, const Frame& frame, double pen, Look look);

}  // namespace letters
