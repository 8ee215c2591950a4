#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

namespace qox {

// The app's reward: coins fly from a point up off the top of the screen, each on a bowed path with a sparkle trail.
// It only shows them; the caller plays the coin sound and adds the gold.
struct AddGoldOptions {
  int severalTimes = 6;        // Coins.
  std::optional<double> x, y;  // The start; by default 200 below the centre.
  Millis eachDelay = 90ms;     // Between two coins' starts.
  std::vector<std::string> t_imgPathName = {std::string(imagesPath) + "coin_13.png"};
  std::function<void(int index)> eachOnStart;     // As coin `index` (from 1) starts moving.
  std::function<void(int index)> eachOnComplete;  // After coin `index` has gone.
  Callback onComplete;                            // After the last coin.
  Tag tag;                                        // Of the coins' moves; by default the group.
};

// A group on the stage that removes itself after its last coin. Callbacks are skipped once the scene that asked has
// gone; the coins still fly.
Group effect_anim_addGold(Owner owner, AddGoldOptions options = {});

}  // namespace qox
