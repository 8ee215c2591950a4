#pragma once

#include <array>
#include <vector>

#include "src/frame/scene_frame.hpp"
#include "src/unit/u_01_05_0102_letter_link/letter_link.hpp"

namespace app {

// Six balloons under a rainbow, three letters on top and the same three in the other case below. The child drags a
// line from a letter to its partner: a right link stays drawn, says the letter, counts both cases as heard and pays a
// coin; the third link of a round sets off a celebration, and the balloons fly out and back with new letters.
class LetterLinkGame final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0102";

  explicit LetterLinkGame(const SceneParams& params);

  void didShow() override;

 private:
  struct BalloonView {
    Group view;
    std::vector<Shape> pictures;  // The eight colours; one shows each round.
    Shape letter;                 // This round's letter, in its case.
    Vec2 place;                   // Where it rests once it has flown in.
    Vec2 linkPoint;               // Where lines attach: the side facing the other row.
  };

  void fun_buildContent();
  void buildBalloon(int index);
  void fun_startLinkRound();
  void fun_showQuestionLinkBtnBalloon();
  void fun_allBtnBalloonGoInScreen();
  void fun_allBtnBalloonGoOutScreen(Callback onComplete);

  void onBalloonTouched(int index, const TouchEvent& touch);
  void onBackgroundTouched(const TouchEvent& touch);
  void judge(const unit::letter_link::Link& link);
  void fun_notMatch(const unit::letter_link::Link& link);
  void fun_countRight(const unit::letter_link::Link& link);
  void celebrate();
  void fun_rightAfterThatflashing();

  void fun_drawLineLink(Vec2 from, Vec2 to);
  void removeFollowingLine();
  Shape newLinkLine(Vec2 from, Vec2 to);

  unit::letter_link::LetterLink rules_;
  std::array<BalloonView, 6> balloons_;
  Shape lineLink_;                      // Follows the finger from the start balloon.
  std::vector<Shape> t_rightLineLink_;  // This round's links.
  bool hasStarted_ = false;             // The first round has begun.
};

}  // namespace app
