#pragma once

#include <string>
#include <string_view>

#include "qox/interfaces/effects/owner.hpp"
#include "qox/makeWritingWords/makeTraceWords.hpp"
#include "src/names.hpp"

namespace app::unit::word_explorer {

// Gold for a traced word: one for every three characters, spaces and hyphens included, and never less than one.
int goldFor(std::string_view word);

// Fireworks, the coin sound and the word's gold flying in and stored.
void payTraceReward(qox::Owner owner, std::string_view word);

// The tracing overlay for a word at a level, which pays the word's gold when the last letter is done and then calls
// `onComplete`. Without its close button only its owner can take it away.
Ref<qox::TraceWordOverlay> openTrace(const std::string& word, int level, bool withClose = true,
                                     Callback onComplete = {});

}  // namespace app::unit::word_explorer
