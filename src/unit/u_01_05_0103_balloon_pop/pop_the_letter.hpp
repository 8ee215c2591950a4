#pragma once

#include "qox/interfaces/share_interface_api/progress_row.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/balloon_pop.hpp"

namespace app {

// A letter rises, is spoken and settles into a card in the corner; then balloons float up from the meadow, one in
// five carrying that letter. Each burst balloon says its letter; each balloon of the target pays a coin and fills a
// heart, and ten hearts bring a celebration and the next letter.
class PopTheLetter final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0103";

  explicit PopTheLetter(const SceneParams& params);

 private:
  void fun_buildContent();
  void fun_makeHearts();
  void fun_newTarget();
  void fun_nextBalloon();
  void fun_makeBalloon();
  void onBalloonTouched(Group balloon, const unit::balloon_pop::LetterBalloon& look);
  void flyStar(Vec2 from, int star);
  void flyHeart(Vec2 from, int heart);
  void fun_endRound();
  void fun_celebrate();
  void onLeaving() override { make_balloon_.cancel(); }

  unit::balloon_pop::BalloonPop game_;
  Ref<ProgressRow> hearts_;
  Group g_q_;  // The target card, and the target letter once it has landed there.
  std::string targetShown_;
  bool isTargetLanded_ = false;
  // Where the target letter may stand whole while it is announced: under the hearts and clear of the front hill.
  double announceTop_ = 0, announceBottom_ = 0;
  Timer make_balloon_;
};

}  // namespace app
