#pragma once

#include <string>
#include <string_view>

#include "qox/makeWritingWords/makeTraceWords.hpp"
#include "src/names.hpp"

namespace app::unit::word_explorer {

// Gold for a traced word: one for every three characters, spaces and hyphens included, and never less than one.
int goldFor(std::string_view word);

// The tracing overlay for a word at a level, which pays the word's gold with fireworks and flying coins when the
// last letter is done.
Ref<qox::TraceWordOverlay> openTrace(const std::string& word, int level);

}  // namespace app::unit::word_explorer
