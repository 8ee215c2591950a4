#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace app::unit::word_explorer {

void fun_makeViewPanel(Group view) {
  const auto swallow = [](const TouchEvent&) { return kConsume; };
  newRect(view, actualW, actualH).faded(0.001).onTouch(swallow);
  newRect(view, 960, 560).tinted({0.3, 0.6, 0.6, 1}).onTouch(swallow);
}

void traceButton(Group view, double y, Callback action) {
  Shape button = newImage(view, "images/share/cat_writing_1.png");
  qox::f_objScaleToPixelSize(button, 150);
  button.at((actualW - 128) / 2, y);
  button.onTouch([action = std::move(action)](const TouchEvent& touch) {
    if (touch.began()) action();
    return kConsume;
  });
}

}  // namespace app::unit::word_explorer
