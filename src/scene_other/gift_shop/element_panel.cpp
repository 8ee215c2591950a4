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
      {Element::Earth, "element_1.png", {-196, -196}, {0, -196}, 90, _xw_g1},
      {Element::Water, "element_2.png", {196, -196}, {196, 0}, 180, _xw_b1},
      {Element::Fire, "element_3.png", {196, 196}, {0, 196}, 270, _xw_r1},
      {Element::Wind, "element_4.png", {-196, 196}, {-196, 0}, 0, _xw_y1},
  }};
  return table;
}

Shape icon(Group parent, const ElementLook& look, double pixelSize) {
  Shape shape = newImage(parent, std::string(imagesPath) + look.icon);
  f_objScaleToPixelSize(shape, pixelSize);
  return shape;
}

}  // namespace

// On a 512 card: the four elements at its corners, each beating the next round the ring along the arrow between
// them, and in the middle a column of ten pips per element for the monster's strength in it. The ring keeps inside
// the card's edge and clear of the columns, whose marks stand under them.
Group fun_makeElementPanel(const MonsterRecord& record) {
  Group inner = newAnchoredGroup(stage());
  // A card of its own, so that the gallery's silhouettes behind the detail page never show through it.
  newRoundedRect(inner, 512, 512, 30).tinted(_xw_1_1.withAlpha(0.96));
  for (const ElementLook& look : looks()) {
    icon(inner, look, 96).at(look.corner);
    Shape arrow = newImage(inner, std::string(imagesPath) + "arrow_28.png");
    f_objScaleToPixelSize(arrow, 84);
    arrow.at(look.arrow).rotated(look.arrowRotation).tinted(look.color);
  }
  double x = -96;
  for (const ElementLook& look : looks()) {
    icon(inner, look, 60).at(x, 128);
    const long long strength = record.t_property.of(look.element);
    for (int pip = 1; pip <= 10; ++pip) {
      newRoundedRect(inner, 50, 17, 8).at(x, 106 - pip * 24).tinted(pip <= strength ? look.color : Color::grey(0.75));
    }
    x += 64;
  }
  f_objScaleToPixelSize(inner, 560);
  Group outer = newAnchoredGroup(stage());
  outer.insert(inner);
  return outer;
}

}  // namespace app
