#include "qox/display/text.hpp"

namespace qox {
namespace {

// The direction of each type as signs on the two axes, from 1 (up) clockwise; the screen's y grows downwards.
constexpr Vec2 kOffsetSigns[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

AfterglowText::AfterglowText(const AfterglowOptions& options) {
  view().setAnchorChildren(true);
  const bool isHalo = options.type < 1 || options.type > 8;
  const double backSize = isHalo ? options.size + (options.xAfterGlow + options.yAfterGlow) * 0.3 : options.size;
  const Vec2 sign = isHalo ? Vec2{} : kOffsetSigns[options.type - 1];
  back_ = newText(view(), options.text, {.size = backSize, .font = options.font})
              .tinted(options.textColor_after)
              .at(sign.x * options.xAfterGlow, sign.y * options.yAfterGlow);
  front_ = newText(view(), options.text, {.size = options.size, .font = options.font}).tinted(options.textColor_before);
}

void AfterglowText::fun_setText(const std::string& text) {
  back_.setText(text);
  front_.setText(text);
}

Ref<AfterglowText> newTextAfterglow(const AfterglowOptions& options) { return make<AfterglowText>(stage(), options); }

}  // namespace qox
