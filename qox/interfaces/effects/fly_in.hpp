#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

// Pieces that converge on a point from a ring around it.
namespace qox {

// Given the piece when it has arrived, and `finish`, which the caller calls once its own last move of the piece ends.
using ArrivalHook = std::function<void(Object piece, Callback finish)>;

struct FlyInPieceOptions {
  std::optional<double> x, y;  // The meeting point; by default where the piece stands.
  double length = 300, lengthRange = 0;
  double insideLength = 0, insideLengthRange = 0;  // How far from the point the piece stops.
  std::optional<double> angle;                     // Compass degrees; by default a random one.
  double angleRange = 0;
  bool isSquare = false;  // Stops on a square around the point rather than a circle.
  std::optional<bool> isDelayVisible;
  Millis delay = 0ms;
  Millis time = 300ms;
  Tag tag;  // By default the piece.
  Easing transition = easing::outBack;
  double rotation = 360, rotationRange = 0;
  double xScale = 0.3, yScale = 0.3;
  double alpha = 1;
  Callback onStart;
  Callback onComplete;  // After the piece has been removed.
  ArrivalHook onCompleteTransition;
};

// Flies the piece in and removes it; an absent piece is a five-pointed star.
void effect_flyIn(Object piece, FlyInPieceOptions options);

inline std::vector<std::string> defaultBurstPictures() {
  return {std::string(qoxImgPath) + "star_2.png", std::string(qoxImgPath) + "snowflake_8.png",
          std::string(qoxImgPath) + "star_5.png"};
}

struct FlyInGroupOptions {
  std::optional<double> x, y;  // Content centre.
  int amount = 36;
  bool isSquare = false;
  std::optional<bool> isDelayVisible;
  Millis delay = 0ms;
  Millis time = 900ms;
  Tag tag;  // By default the group: cancelling it stops the whole burst.
  Easing transition = easing::outBack;
  double angle = 0, angleRange = 180;  // The pieces spread evenly over the range.
  double length = 600, lengthRange = 0;
  double insideLength = 128, insideLengthRange = 0;
  double rotation = 720, rotationRange = 0;
  double xScale = 0.3, yScale = 0.3;
  double alpha = 1;
  std::vector<Color> t_color;
  std::vector<std::string> t_imgName = defaultBurstPictures();  // Full paths, used in turn.
  Callback onStart;                                             // As the first piece starts.
  Callback onComplete;                                          // After the last piece, the group gone.
  ArrivalHook onCompleteTransition;
};

// A burst on the stage that removes itself; the caller may insert it into a layer, move or turn it. `afterwards` is
// the follow-up of an effect built on the burst: it runs after the caller's `onComplete`, even once the caller's scene
// has gone.
Group effect_group_flyIn(Owner owner, FlyInGroupOptions options = {}, Callback afterwards = {});

}  // namespace qox
