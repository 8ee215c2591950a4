#pragma once

#include <string>

#include "qox/qox.hpp"

// What every lesson-complete celebration is made of, whatever its choreography.
namespace qox::celebration {

// A layer over the whole screen that swallows every touch; it reaches `alpha` in 300 ms.
void blockTouches(Group view, double alpha);

// Plays the music once from `volume`, rising to full over 900 ms; gives its channel.
int startMusic(const std::string& path, double volume);

// The praise picture, hidden at the screen centre on top of the show, which flies in from a random point beyond the
// left, top or right edge to `at` and then pulses under `tag`.
void praise(Group view, const std::string& path, Vec2 at, Tag tag);

}  // namespace qox::celebration
