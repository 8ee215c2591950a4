#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

namespace qox {

// A few star bursts of pictures at random places, each with a chime, for a cleared stage.
struct ImageFireworksOptions {
  int severalTimesOfFireworks = 2;
  Millis eachDelay = 600ms;
  Millis eachTime = 3000ms;
  int baseNumOfFireworks = 6;
  double rateNumOfFireworks = 1.2;  // Every burst has base + round(bursts x rate) pieces.
  std::optional<double> x1, x2;     // A burst's centre: `centerX` ± 240 by default.
  std::optional<double> y1, y2;     // `centerY` ± 160.
  double length = 600, lengthRange = 120;
  double angle = 0, angleRange = 180;
  double rotation = 0, rotationRange = 1800;
  std::vector<std::string> t_imgPathName = {std::string(qoxImgPath) + "star_72.png",
                                            std::string(qoxImgPath) + "star_110.png",
                                            std::string(qoxImgPath) + "star_82.png"};
  std::vector<std::string> t_se = {std::string(sePath) + "xylophone_1.mp3", std::string(sePath) + "xylophone_2.mp3",
                                   std::string(sePath) + "xylophone_3.mp3", std::string(sePath) + "xylophone_4.mp3",
                                   std::string(sePath) + "xylophone_5.mp3", std::string(sePath) + "xylophone_6.mp3"};
  std::vector<Color> t_color;
  Callback onStart;     // As the first burst starts.
  Callback onComplete;  // When the last burst has ended.
};

void effect_fireworks_img_1(Owner owner, ImageFireworksOptions options = {});

}  // namespace qox
