/*
 * Builds three touch boxes in a row or a column and repaints all of them on each tap, so that just
 * one stands in the chosen colour. The constructor, the tap handlers and `languageBox` share one
 * numbering, 1 to 3, which is lowered by one wherever it indexes an array.
 */
#include "qox/interfaces/share_interface_api/language_chooser.hpp"

#include "qox/globals/fun/scaling.hpp"

namespace qox {

int languageBox(std::string_view code) { return code == "cn" ? 2 : code == "tw" ? 3 : 1; }

LanguageChooser::LanguageChooser(LanguageChooserOptions options) : options_(std::move(options)) {
  view().setAnchorChildren(true);
  constexpr std::array<std::string_view, 3> kLabels = {"EN", "简", "繁"};
  for (int i = 1; i <= 3; ++i) {
    const Group box = newAnchoredGroup(view());
    const Text label = newText(box, std::string(kLabels[static_cast<std::size_t>(i - 1)]), {.size = 45});
    f_objScaleToPixelSize(label, options_.pixelSize);
    const Shape rect =
        newRoundedRect(box, options_.pixelSize, options_.pixelSize, 9).tinted(_K_.withAlpha(0.1)).stroked(6, _W_);
    // The middle box lies at 0 and the others a box and a tenth away: at 60 pixels the three stand
    // at -66, 0 and 66.
    const double offset = (i - 2) * options_.pixelSize * 1.1;
    box.setPosition(options_.orientation == Orientation::Horizontal ? Vec2{offset, 0} : Vec2{0, offset});
    box.onTouch([this, i](const TouchEvent& touch) {
      if (touch.began()) choose(i);
      return kConsume;
    });
    boxes_[static_cast<std::size_t>(i - 1)] = {box, label, rect};
  }
  // This must follow the loop, since `paint` reads all three entries of `boxes_`. The default is
  // only painted; its callback is not called.
  paint(options_.defaultIndex);
}

void LanguageChooser::paint(int chosen) const {
  for (int i = 1; i <= 3; ++i) {
    const Color& color = i == chosen ? options_.checkBoxColor : options_.boxColor;
    box(i).text_.setFillColor(color);
    box(i).rect_.setStrokeColor(color);
  }
}

void LanguageChooser::choose(int index) const {
  paint(index);
  // The order must match the labels. A tap on the box already chosen calls its callback again.
  const std::array<const Callback*, 3> callbacks = {&options_.touchEn, &options_.touchCn, &options_.touchTw};
  if (const Callback& callback = *callbacks[static_cast<std::size_t>(index - 1)]) callback();
}

Ref<LanguageChooser> sia_make_language_checkBox(LanguageChooserOptions options) {
  return make<LanguageChooser>(stage(), std::move(options));
}

}  // namespace qox
