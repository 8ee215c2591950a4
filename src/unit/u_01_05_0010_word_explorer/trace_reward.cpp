/*
 * Works out a traced word's gold, pays it with its effects, and opens tracing overlays that pay on
 * completion before telling their caller.
 */
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app::unit::word_explorer {

// Integer division: 8 characters give 2, and 2 characters give 0, raised to 1.
int goldFor(std::string_view word) { return std::max(1, static_cast<int>(word.size()) / 3); }

void payTraceReward(qox::Owner owner, std::string_view word) {
  const int gold = goldFor(word);
  qox::effectsFeedback_fireworks_3(owner);
  f_audioPlay("sounds/se/coin05.mp3");
  qox::effect_anim_addGold(owner, {.severalTimes = gold, .x = randomInt(240, 720), .y = screenBottom});
  qox::fst_addLocalNumData(qox::kGoldInTheGame, gold, 0, 99999);
}

Ref<qox::TraceWordOverlay> openTrace(const std::string& word, int level, bool withClose, Callback onComplete) {
  return qox::makeTraceWord(
      {.word = word,
       .wordMode = level,
       .isShowClose = withClose,
       .onComplete =
           [word, onComplete = std::move(onComplete)] {
             // The effects are given the stage as owner and not the overlay, since onComplete may
             // lead to the overlay's removal while they still play.
             payTraceReward(stage(), word);  // Nothing of the reward calls back.
             if (onComplete) onComplete();
           },
       .wordPicture = [](std::string_view w) { return words::englishWordList().fun_getWordImage(w); }});
}

}  // namespace app::unit::word_explorer
