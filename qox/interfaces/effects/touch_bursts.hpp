#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

// Ready-made star bursts for the spot a child touched or answered right. The first three spray outward, the last
// three draw inward. Each gives a group on the stage, placed at the point, that removes itself when its bursts end.
namespace qox {

inline std::vector<std::string> touchStars() {
  return {std::string(qoxImgPath) + "star_91.png", std::string(qoxImgPath) + "star_113.png",
          std::string(qoxImgPath) + "star_100.png"};
}

struct TouchOutOptions {
  std::optional<double> x, y;  // Content centre.
  int amount = 36;
  std::optional<double> length;                           // 90; 60 for the rings; 90 for the jets.
  std::optional<double> lengthRange;                      // 15; 0 for the rings; 60 for the jets.
  std::optional<double> angle;                            // 0; a random direction, once per call, for the jets.
  std::optional<double> angleRange;                       // 180; 0 for the jets.
  std::optional<Millis> time;                             // 3000 ms; 900 ms for the jets.
  std::vector<std::string> t_imgPathName = touchStars();  // A bare name is looked up in `imagesPath`.
  std::vector<Color> t_color = {_R_, _G_, _B_, _Y_};
  int severalLayers = 3;  // Rings.
  double eachLayersLength = 60;
  Millis eachDelay = 300ms;
  int severalSpray = 3;  // Jets.
};

Group touch_effect_1(Owner owner, TouchOutOptions options = {});  // One spray all round.
Group touch_effect_2(Owner owner, TouchOutOptions options = {});  // Widening rings.
Group touch_effect_3(Owner owner, TouchOutOptions options = {});  // Straight jets, evenly apart.

struct TouchInOptions {
  std::optional<double> x, y;
  int amount = 36;
  std::optional<bool> isDelayVisible = false;
  Millis delay = 0ms;
  Millis time = 900ms;
  double angle = 0;
  std::optional<double> angleRange;  // 180; 30 for the sprays.
  double length = 600, lengthRange = 0;
  double insideLength = 90, insideLengthRange = 0;
  double rotation = 720;
  Tag tag;  // By default the returned group.
  Easing transition = easing::outBack;
  std::vector<std::string> t_imgName = touchStars();
  std::vector<Color> t_color;
  int severalLayers = 3;
  Millis eachLayersDelay = 300ms;
  double eachLayersLength = 120, eachLayersInsideLength = 120;
  int severalSpray = 3;
  Callback onStart;     // Once per inner burst.
  Callback onComplete;  // Once per inner burst.
};

Group touch_effect_4(Owner owner, TouchInOptions options = {});  // A ring of stars converging.
Group touch_effect_5(Owner owner, TouchInOptions options = {});  // Rings one after another, each further out.
Group touch_effect_6(Owner owner, TouchInOptions options = {});  // Sprays from evenly spaced directions.

}  // namespace qox
