#include "qox/globals/fun_simple_tool/small_builders.hpp"

namespace qox {

Shape fst_newHideRect(double size) { return newRect(stage(), size, size).hidden(); }

Group fst_displayNewGroup(const std::vector<std::string>& paths) {
  const Group group = newAnchoredGroup();
  for (const std::string& path : paths) {
    if (path.find("png", 1) == std::string::npos) continue;
    const Shape image = newImage(group, path);
    if (image && group.numChildren() > 1) image.hide();
  }
  return group;
}

}  // namespace qox
