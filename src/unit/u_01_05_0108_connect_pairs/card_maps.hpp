#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/grid.hpp"

namespace app::unit::connect_pairs {

// The ten layouts of the block, dealt so that every one is used before any is used again. A dealt layout is turned
// one of four ways (as stored, upside down, mirrored, or both) and set inside the empty ring.
class MapDeck {
 public:
  Grid deal(engine::Random& random);

 private:
  std::vector<int> left_;  // Layouts not yet used in this cycle.
};

}  // namespace app::unit::connect_pairs
