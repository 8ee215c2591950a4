#pragma once

#include <optional>
#include <vector>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/u_01_05_0105_memory_pairs/memory_pairs.hpp"

namespace app {

// The picture memory game: the child picks EASY or HARD, the cards fly in, show their pictures for a moment and turn
// face down, and then two at a time are turned and named. A pair stays open, is counted as heard, pays a coin and
// shows its word large until the child closes it; the last pair's firework deals the next round.
class PictureMemory final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0105";

  explicit PictureMemory(const SceneParams& params);

 private:
  void fun_buildContent();
  void fun_make_q();
  Group fun_makeMemoryCard(const unit::memory_pairs::Card& card, double size);
  void flip(int place, Callback onEnd);
  void previewClose();
  bool onCardTouched(int place, const TouchEvent& touch);
  void compared(const unit::memory_pairs::Comparison& comparison);
  void fun_showMatch(const std::string& word, bool roundOver, int pairsFound);
  void onLeaving() override;

  std::optional<unit::memory_pairs::MemoryPairs> game_;  // Absent when the word catalogue could not be read.
  std::vector<Group> t_g_card_;                          // By place.
  std::vector<Timer> card_open_, card_close_;
  int closeTimersFired_ = 0;
  Timer make_q_;
};

}  // namespace app
