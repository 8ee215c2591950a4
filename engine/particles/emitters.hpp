#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/display/object.hpp"

namespace engine {

// Every emitter that is on the stage, stepped once a frame after the tweens and frame listeners.
class Emitters {
 public:
  void add(Object emitter) { emitters_.push_back(emitter); }
  void step(Random& random);
  int count() const { return static_cast<int>(emitters_.size()); }

 private:
  std::vector<Object> emitters_;  // Stale ones are dropped at the next step.
};

}  // namespace engine
