#pragma once

#include <vector>

#include "engine/core/random.hpp"

namespace app::unit {

// The letter numbers 1 to 26 in shuffled order, dealt from the end, so that no letter comes again before the bag has
// been emptied. A deal that needs more letters than are left drops them and starts a freshly shuffled bag.
class LetterBag {
 public:
  std::vector<int> deal(int count, engine::Random& random);
  int take(engine::Random& random) { return deal(1, random).front(); }

  int left() const { return static_cast<int>(letters_.size()); }

 private:
  std::vector<int> letters_;  // Empty until the first deal.
};

}  // namespace app::unit
