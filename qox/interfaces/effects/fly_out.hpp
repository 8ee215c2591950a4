#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

// Pieces that spray out from a point, shrinking and fading as they fly.
namespace qox {

struct FlyOutPieceOptions {
  double length = 150;
  std::optional<double> angle;  // Compass degrees; by default a random one.
  Millis delay = 0ms;
  Millis time = 300ms;
  Easing transition = easing::outBack;
  std::optional<double> rotation;  // By default the angle, so the piece faces its flight.
  double xScale = 0.6, yScale = 0.6;
  double alpha = 0.6;
  Callback onStart;
  Callback onComplete;
};

// Flies the piece from where it stands; the piece stays the caller's. The tween is tagged with the piece. An absent
// piece is a five-pointed star.
void effect_flyOut(Object piece, FlyOutPieceOptions options = {});

inline std::vector<std::string> defaultBurstNames() { return {"star_2.png", "snowflake_8.png", "star_5.png"}; }

struct FlyOutGroupOptions {
  std::optional<double> x, y;  // Content centre.
  int amount = 6;
  std::vector<Object> t_obj;  // The caller's own pieces, which fly from where they stand; otherwise new pictures.
  std::vector<std::string> t_imgName = defaultBurstNames();  // Used in turn; a bare name is joined to `imgPath`.
  std::string imgPath = std::string(qoxImgPath);
  std::vector<Color> t_color;
  std::optional<bool> isDelayVisible;
  Millis delay = 0ms;
  Millis time = 3000ms;
  double length = 150, lengthRange = 0;
  std::optional<double> angle;  // Absent: every piece its own random direction.
  double angleRange = 0;
  double rotation = 0, rotationRange = 0;
  Callback onStart;     // As the first piece starts.
  Callback onComplete;  // After the last piece, the group gone.
};

// A burst on the stage that removes itself, and its pieces as they finish. `afterwards` is the follow-up of an effect
// built on the burst: it runs after the caller's `onComplete`, even once the caller's scene has gone.
Group effect_group_flyOut(Owner owner, FlyOutGroupOptions options = {}, Callback afterwards = {});

// Pops the pieces out of the centre to full size, then lets them drift away and fade.
struct FlyOutTwoStageOptions {
  std::optional<double> x, y;
  int amount = 36;
  std::vector<Object> t_obj;  // Taken into the group.
  std::vector<std::string> t_imgName = defaultBurstNames();
  std::string imgPath = std::string(qoxImgPath);
  std::vector<Color> t_color;
  std::optional<bool> isDelayVisible;
  Millis delay = 0ms;
  Millis time = 450ms;
  double length = 150, lengthRange = 0;
  std::optional<double> angle;
  double angleRange = 0;
  std::optional<double> rotation;
  double rotationRange = 0;
  Millis time_2 = 3000ms;
  double length_2 = 150, lengthRange_2 = 0;
  std::optional<double> angle_2;
  double angleRange_2 = 0;
  std::optional<double> rotation_2;
  double rotationRange_2 = 0;
  Callback onStart;
  Callback onComplete;
};
Group effect_group_flyOutTwoStage(Owner owner, FlyOutTwoStageOptions options = {}, Callback afterwards = {});

}  // namespace qox
