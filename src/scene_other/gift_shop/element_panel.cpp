#include "src/scene_other/gift_shop/element_panel.hpp"

#include <array>

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace app {
namespace {

struct ElementLook {
  Element element;
  const char* icon;
  Vec2 corner;
  Vec2 arrow;
  double arrowRotation;
  Color color;
};

const std::array<ElementLook, 4>& looks() {
  static const std::array<ElementLook, 4> table = {{
      {Element::Earth, "element_1.png", {-210, -210}, {0, -210}, 90, _xw_g1},
      {Element::Water, "element_2.png", {210, -210}, {210, 0}, 180, _xw_b1},
      {Element::Fire, "element_3.png", {210, 210}, {0, 210}, 270, _xw_r1},
      {Element::Wind, "element_4.png", {-210, 210}, {-210, 0}, 0, _xw_y1},
  }};
  return table;
}

Shape icon(Group parent, const ElementLook& look) {
  Shape shape = newImage(parent, std::string(imagesPath) + look.icon);
  f_objScaleToPixelSize(shape, 99);
  return shape;
}

}  // namespace

Group fun_makeElementPanel(const MonsterRecord& record) {
  Group inner = newAnchoredGroup(stage());
  // A card of its own, so that the gallery's silhouettes behind the detail page never show through it.
  newRoundedRect(inner, 512, 512, 30).tinted(_xw_1_1.withAlpha(0.96));
  for (const ElementLook& look : looks()) {
    icon(inner, look).at(look.corner);
    newImage(inner, std::string(imagesPath) + "arrow_28.png")
        .at(look.arrow)
        .rotated(look.arrowRotation)
        .tinted(look.color);
  }
  double x = -135;
  for (const ElementLook& look : looks()) {
    icon(inner, look).at(x, 150);
    const long long strength = record.t_property.of(look.element);
    for (int pip = 1; pip <= 10; ++pip) {
      newRoundedRect(inner, 72, 21, 15)
          .at(x, 150 - 30 - pip * 27)
          .tinted(pip <= strength ? look.color : Color::grey(0.75));
    }
    x += 90;
  }
  f_objScaleToPixelSize(inner, 600);
  Group outer = newAnchoredGroup(stage());
  outer.insert(inner);
  return outer;
}

}  // namespace app
