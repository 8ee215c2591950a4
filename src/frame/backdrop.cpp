/*
 * Centres one tinted rectangle of actualW by actualH and has it swallow touches.
 */
#include "src/frame/backdrop.hpp"

#include "qox/globals/var.hpp"

namespace app {

Shape makeBackdrop(Group parent, const Color& color) {
  const Shape backdrop = newRect(parent, actualW, actualH).at(centerX, centerY).tinted(color);
  backdrop.swallowTouches();
  return backdrop;
}

}  // namespace app
