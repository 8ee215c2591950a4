/*
 * Builds the pieces that the explorer's views share: the touch-blocking panel, hidden spacing
 * shapes, title fitting, the trace button and the tappable picture strip. New shapes go straight
 * into the group passed in, and the button and the strip report touches through the caller's
 * callback.
 */
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

#include <algorithm>
#include <cctype>

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace app::unit::word_explorer {

void fun_makeViewPanel(Group view) {
  const auto swallow = [](const TouchEvent&) { return kConsume; };
  newRect(view, actualW, actualH).faded(0.001).onTouch(swallow);
  newRect(view, 960, 560).tinted({0.3, 0.6, 0.6, 1}).onTouch(swallow);
}

Object spacer(Group parent, double side) {
  Shape square = newRoundedRect(parent, side, side, 15);
  square.setVisible(false);
  return square;
}

Object columnHead(Group parent, double cardHeight) {
  constexpr double kWindow = 560, kGap = 30;  // The columns' window and their scroll view's gap between children.
  // For cards 170 tall the head is 560 - 340 - 75 = 145: head, gap, card, gap and card then take
  // 545, and the remaining 15 is half a gap. The height stays above zero only for cards under
  // 242.5.
  Shape head = newRect(parent, 150, kWindow - 2 * cardHeight - 2.5 * kGap);
  head.setVisible(false);
  return head;
}

void divider(Group view) { newRoundedRect(view, 18, 560, 18).at(-240, 0).faded(0.9).setFill(GradientFill{_W_, _Y_}); }

std::string lowered(std::string word) {
  // std::tolower is undefined for negative values other than EOF, and a plain char can be
  // negative, hence the cast to unsigned char first.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

void fitTitle(Object title, double bottom, double maxWidth) {
  constexpr double kHeight = 90;
  if (title.contentBounds().height() > kHeight) qox::f_objScaleToHeightSize(title, kHeight);
  if (title.contentBounds().width() > maxWidth) qox::f_objScaleToWidthSize(title, maxWidth);
  title.setPosition(0, bottom);
}

void traceButton(Group view, double y, Callback action) {
  Shape button = newImage(view, "images/share/cat_writing_1.png");
  qox::f_objScaleToPixelSize(button, 128);
  button.at(actualW / 2 - kSideButtonInset, y);
  button.onTouch([action = std::move(action)](const TouchEvent& touch) {
    if (touch.began()) action();
    return kConsume;
  });
}

Ref<qox::ScrollView> pictureStrip(Group view, std::vector<Object> children, std::function<void(Object child)> onTap) {
  // The strip hears its own taps through a weak hold on itself, made once the strip is: it never keeps itself alive.
  auto self = std::make_shared<std::weak_ptr<qox::ScrollView>>();
  // It ends short of the column of round buttons at the screen's right, where that column stands over the panel.
  const double right = std::min(480.0, actualW / 2 - 2 * kSideButtonInset);
  // With actualW at 960, right is 480 - 120 = 360: the strip is 840 wide at x = -60, so its left
  // edge stays at -480. From 1200 up it takes the full 960, centred.
  const Ref<qox::ScrollView> strip =
      qox::mScrollView({.x = (right - 480) / 2,
                        .y = 60,
                        .svW = right + 480,
                        .svH = 440,
                        .t_children = std::move(children),
                        .gapPixel_children = 15,
                        .isOrientation = qox::Orientation::Horizontal,
                        .hideBackground = true,
                        .isBounceEnabled = true,
                        .fun_touchTarget = [self, onTap = std::move(onTap)](const TouchEvent&) {
                          // An empty hold, before the assignment below or after the strip has
                          // gone, drops the touch.
                          if (const auto held = self->lock()) onTap(held->touchTarget());
                        }});
  *self = strip.weak();
  view.insert(strip);
  return strip;
}

}  // namespace app::unit::word_explorer
