/*
 * Drops the emitters whose handles have gone stale, then moves each remaining particle system on
 * by one fixed frame, counted in seconds.
 */
#include "engine/particles/emitters.hpp"

#include "engine/display/node.hpp"
#include "engine/particles/particle_system.hpp"

namespace engine {

void Emitters::step(Random& random) {
  constexpr double kSeconds = kFrameTime.count() / 1000;
  // Goes first, since the loop below dereferences each handle's node unchecked.
  std::erase_if(emitters_, [](const Object& emitter) { return !emitter; });
  for (const Object& emitter : emitters_) {
    const Node& node = *emitter.node();
    node.particles->step(kSeconds, node.toParent(), random);
  }
}

}  // namespace engine
