#pragma once

#include <string>
#include <vector>

#include "qox/interfaces/effects/fly_out.hpp"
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

// A burst of long, spinning flights across the upper half-turn from `at`, as every celebration throws them; as it
// starts it plays one of `sounds`, then calls `onStart`. The caller sets what else differs.
FlyOutGroupOptions starBurst(Vec2 at, int amount, Millis delay, Millis time, const std::vector<std::string>& sounds,
                             Callback onStart);

}  // namespace qox::celebration
