#pragma once

#include "qox/qox.hpp"

// Three one-shot exits for a character that is out of the game. The object stays where the exit leaves it; removing
// it is the caller's.
namespace qox {

struct ExitOptions {
  Millis delay = 0ms;
  Tag tag;  // By default the object.
  Callback onComplete;
};

void effect_anim_die(Object object, ExitOptions options = {});         // Jumps and falls off the bottom.
void effect_anim_die_1(Object object, ExitOptions options = {});       // Tips over the way it faces.
void effect_anim_die_flyOut(Object object, ExitOptions options = {});  // Spins away over the top corner it faces.

}  // namespace qox
