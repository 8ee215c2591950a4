#pragma once

#include <span>
#include <string>
#include <string_view>

#include "qox/globals/fun/audio_play.hpp"

namespace qox {

// One of the paths, drawn uniformly; none plays the tap sound. Background music takes a reserved channel, a fade-in
// and a completion that starts the next track.
int f_audioPlayRandom(std::span<const std::string> paths, int extraCopies = 0, PlayOptions options = {});

// A piano note, "C", "D", "E", "F", "G", "A", "B" or "C2", from the full or from the "_30" set; any other name
// plays one of the eight at random.
int f_audioPlayDoReMi(std::string_view note = {}, int extraCopies = 0, PlayOptions options = {});
int f_audioPlayDoReMi_30(std::string_view note = {}, int extraCopies = 0, PlayOptions options = {});

}  // namespace qox
