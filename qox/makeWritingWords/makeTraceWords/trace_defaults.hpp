#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_options.hpp"

// What a board takes when its options leave a picture or a sound list out.
namespace qox::trace_defaults {

std::vector<std::string> nibs();
std::vector<std::string> stamps(std::string_view text);  // The row of the text's first letter.
std::vector<std::string> startBurst();
std::vector<std::string> tracingBurst();
std::vector<std::string> completionBurst();

// Fills every empty sound list of the options with its default.
void fillSounds(TraceAlphabetOptions& options);

}  // namespace qox::trace_defaults
