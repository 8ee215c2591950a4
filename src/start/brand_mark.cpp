#include "src/start/brand_mark.hpp"

#include <array>

#include "qox/display/mPolygon.hpp"
#include "qox/globals/var_palette.hpp"

namespace app {

BrandMark makeBrandMark() {
  static constexpr std::array<const Color*, 6> kColors = {&_RED_, &_ORANGE_, &_GOLD_, &_EMERALD_, &_AZURE_, &_VIOLET_};
  BrandMark mark{{newGroup()}, {}};
  for (std::size_t index = 0; index < kColors.size(); ++index) {
    // Pointing away from the centre, its tip on it: anchored at its top edge, turned upside down.
    const Shape heart = shapeHeart({.pixelSize = 300, .isArc = true});
    mark.insert(heart);
    heart.setAnchor(0.5, 0);
    heart.setRotation(180 + 60.0 * static_cast<double>(index));
    heart.setFillColor(*kColors[index]);
    mark.hearts.push_back(heart);
  }
  return mark;
}

}  // namespace app
