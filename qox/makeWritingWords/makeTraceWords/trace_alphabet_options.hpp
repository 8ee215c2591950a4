#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

inline std::vector<Color> rainbowColors() {
  std::vector<Color> colors;
  colors.reserve(rainbowColorsGroup.size());
  for (const Color* color : rainbowColorsGroup) colors.push_back(*color);
  return colors;
}

// The pictures of one kind of burst (bare names are in the shared image folder) and the scale of its group.
struct TraceBurst {
  double xScale = 1, yScale = 1;
  std::vector<std::string> t_img;  // Empty: the board's default list.
};

// How a tracing board looks and behaves. Sizes are content units at the board's natural scale.
struct TraceAlphabetOptions {
  int mode = 1;         // 1: a nib draws from the start marker; 2: trace over guide dots; 3: trace without them.
  bool isAuto = false;  // The board ignores touches and traces itself.
  bool isOpeningAudioPlayWords = true;
  bool isOpeningEffect = false;  // Letters and digits: their picture first, then the board.
  bool isEndEffect = false;      // Letters and digits: flash the finished letter before `onComplete`.
  Millis endEffectDelay = 2000ms;
  bool isArrowPermanentShow = false;  // Otherwise a stroke's arrows show only after a wrong move.
  std::string word = "A";             // A longer text is traced from the "other" strokes.

  double basicDistance = 12;        // Stroke points nearer than this to the last kept one are dropped.
  double paintImgDistance = 90;     // Between stamp pictures and arrows along a stroke.
  double nibPaintImgSize = 180;     // Half the side of the nib's square.
  double paintImgSize = 90;         // Radius of a stamp picture.
  double inductionPaintSize = 45;   // Radius of a point's touch circle.
  double basicWhitePaintSize = 30;  // Radius of a guide dot.
  double arrowScale = 1;
  double startEndSize = 60;  // Radius of a start or end marker.
  Color basicWhitePaintColor = _W_;
  std::vector<Color> arroawTableColor = rainbowColors();  // The arrows of a stroke cycle through these.

  Color bgColor = _K_;
  std::optional<Color> borderColor;  // The frame's own silver when absent.
  std::string bgImgFillPathName;     // Fills the background in place of `bgColor`.
  std::vector<std::string> bg_border_t_totemImagePathName;
  std::string fgImgFillPathName;    // Texture of the finished letter.
  std::string startEndImgPathName;  // Inside the start and end markers.
  std::string nibPaintImgPathName;  // Empty: one of the default nibs.
  std::string paintImgPathName;     // Empty: one of the character's default stamps.
  std::string arrowImgPathName = std::string(qoxImgPath) + "arrow_7.png";

  TraceBurst effectGroupFlyOut_beganTouch;  // At a start marker when pressed.
  TraceBurst effectGroupFlyOut_touchMove;   // Where tracing reveals a stamp picture.
  TraceBurst effectGroupFlyOut_endEffect;   // At a finished stroke's end.

  // Sound files under the effects folder; an empty list is the board's default.
  std::vector<std::string> t_sounds_create, t_sounds_btn_start, t_sounds_btn_end, t_sounds_btn_induction_moved,
      t_sounds_btn_lastOneEnd;

  Callback onComplete;  // Once, after the last stroke (after the end effect when there is one).
};

}  // namespace qox
