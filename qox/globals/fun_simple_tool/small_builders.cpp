#include "qox/globals/fun_simple_tool/small_builders.hpp"

#include "qox/globals/fun/random_color.hpp"
#include "qox/globals/var.hpp"

namespace qox {

Shape fst_newHideRect(double size) { return newRect(stage(), size, size).hidden(); }

Group fst_displayNewGroup(const std::vector<std::string>& paths) {
  const Group group = newAnchoredGroup(stage());
  for (const std::string& path : paths) {
    if (path.find("png", 1) == std::string::npos) continue;
    const Shape image = newImage(group, path);
    if (image && group.numChildren() > 1) image.hide();
  }
  return group;
}

Shape fst_newSimpleRect(const SimpleRectOptions& options) {
  const Shape dot = newCircle(stage(), options.r)
                        .at(options.x.value_or(centerX), options.y.value_or(centerY))
                        .tinted(options.fillColor.value_or(randomColor()));
  dot.onTouch([onBegan = options.touchFunBegan](const TouchEvent& touch) {
    if (touch.began()) call(onBegan);
    return kConsume;
  });
  return dot;
}

}  // namespace qox
