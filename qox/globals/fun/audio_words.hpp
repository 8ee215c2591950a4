#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qox/globals/fun/audio_play.hpp"

namespace qox {

inline constexpr std::string_view kVoice = "p002";

// The word as its file names it: without hyphens, blanks and underscores, in lower case ("Ice cream" is icecream).
std::string wordKey(std::string_view word);

// Speaks a word from "sounds/os/os_<voice>_<key>.mp3" through `f_audioPlay`, at `pitch` or else the voice pitch of
// `gV`. An empty word plays nothing and gives 0.
int f_audioPlayWords(std::string_view word, std::string_view voice = kVoice, int extraCopies = 0,
                     PlayOptions options = {}, std::optional<double> pitch = {});

// A letter as text, or as a number: 1 to 26 is a to z, any other a character code (65 is A).
int f_audioPlayLetter(std::string_view letter, std::string_view voice = kVoice, int extraCopies = 0,
                      PlayOptions options = {}, std::optional<double> pitch = {});
int f_audioPlayLetter(int letter, std::string_view voice = kVoice, int extraCopies = 0, PlayOptions options = {},
                      std::optional<double> pitch = {});

}  // namespace qox
