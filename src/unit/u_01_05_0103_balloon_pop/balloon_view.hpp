#pragma once

#include <array>
#include <vector>

#include "qox/interfaces/effects/owner.hpp"
#include "src/names.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/letter_balloon.hpp"

// How the balloon lessons draw a letter balloon and burst it.
namespace app::balloons {

// Each lesson's own sizes of the balloon picture (by family) and of the letter above its middle.
struct BalloonLook {
  std::array<Vec2, 3> familyScale;
  double letterScale = 0.15;
  double letterRise = 100;  // Of the letter's centre above the balloon's.
};

// A group holding the balloon picture with the letter picture above its centre; the caller places it.
Group newLetterBalloon(Group parent, const unit::balloon_pop::LetterBalloon& balloon, const BalloonLook& look);

// Ribbons of random colours from the list that pop out upwards and then drift down and fade, on the stage.
void burstRibbons(Owner owner, Vec2 at, int amount, const std::vector<Color>& colours);

}  // namespace app::balloons
