#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/spin_mirroring.hpp"
#include "qox/qox.hpp"

namespace qox {

inline std::vector<std::string> rainPictures() {
  std::vector<std::string> pictures;
  for (const char* name : {"star_9", "star_10", "snowflake_9", "snowflake_6", "leaf_22", "leaf_17"}) {
    pictures.push_back(std::string(qoxImgPath) + name + ".png");
  }
  return pictures;
}

struct ConfettiRainOptions {
  double amount = 9;                                        // Pieces a second.
  std::vector<std::string> t_imgPathName = rainPictures();  // Empty: rectangles.
  double imgPixelSize = 90;                                 // Diagonal of a picture before its random size factor.
  double rectW = 30, rectH = 45;
  double sizeRate = 0.6;                          // The smallest random size factor.
  std::optional<double> minStartX, maxStartX;     // `centerX` ± 450.
  std::optional<double> minStartY, maxStartY;     // Fully above the screen.
  double minEndX = -300, maxEndX = 300;           // From the start x.
  std::optional<double> minEndY, maxEndY;         // Fully below the screen.
  std::vector<Color> t_color = confettiColors();  // Empty: untinted.
  std::optional<double> startX, startY, endX, endY;
  std::optional<Millis> time;
  Tag tag;  // Of each piece's tweens; by default the piece itself.
};

// Confetti that keeps falling until it is stopped, in a group on the stage above every scene. Its holder keeps the Ref
// and calls `fun_destroy` once before its screen goes; pieces in the air then finish their fall over the next screen.
class ConfettiRain : public Widget {
 public:
  explicit ConfettiRain(ConfettiRainOptions options);

  void fun_start();    // Starts a piece every 1000 / `amount` ms.
  void fun_stop();     // No new pieces; those falling land.
  void fun_destroy();  // Stops, and goes at the first check, once a second, that finds no piece left.

 private:
  Object makePiece() const;
  void drop();

  ConfettiRainOptions options_;
  Timer tTH_rateFall;
  Timer tTH_detect;
};

Ref<ConfettiRain> effect_manyObjSpinMirroringFall(ConfettiRainOptions options = {});

}  // namespace qox
