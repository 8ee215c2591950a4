#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "qox/qox.hpp"

namespace qox {

// The app's tap sound, and what plays in place of any sound that is missing or cannot be loaded.
inline constexpr std::string_view kTapSound = "sounds/se/poka01.mp3";

// Plays the file, with `extraCopies` more plays started at the same moment to make it louder, at `pitch` when one
// is given. The caller's `onComplete` runs once, at the first end (or stop) among the copies; the sound is released
// after the last. Without a path, or when the file cannot be loaded, the tap sound plays once instead, completion and
// pitch included. Gives the channel of the last play started, or 0 when not even the tap sound could be loaded; the
// completion still comes then, on the next frame, so that nothing waits for a sound forever.
int f_audioPlay(std::string_view path = {}, int extraCopies = 0, PlayOptions options = {},
                std::optional<double> pitch = {});

// Fades the channel out and, 100 ms after, sets its volume back to 1 for whatever plays there next.
void f_audioFadeOut(int channel, Millis time);

}  // namespace qox
