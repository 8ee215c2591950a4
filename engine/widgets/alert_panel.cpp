/*
 * Builds the picture of an alert from plain shapes and texts. The texts are made first, as their
 * measured heights decide the height of the panel; the card and its shadow then go beneath them,
 * and the buttons along the bottom edge. Positions in the panel count from its centre, so its top
 * is at minus half the height. A tap only reports the button's index, and closing is left to the
 * callback.
 */
#include "engine/widgets/alert_panel.hpp"

#include <algorithm>

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/tap_listener.hpp"

namespace engine {
namespace {

constexpr double kWidth = 560;
constexpr double kPadding = 32;
constexpr double kGap = 14;
constexpr double kButtonHeight = 76;
constexpr double kCorner = 22;

constexpr Color kInk = Color::grey(0.13);
constexpr Color kSoftInk = Color::grey(0.32);
constexpr Color kRule = Color::grey(0.86);
constexpr Color kPressed = Color::grey(0.92);
constexpr Color kUnpressed = Color::grey(1, 0.001);  // Clear, yet it takes touches.
constexpr Color kAccent = Color::hex(0x2b6cd4);

Text addText(Group panel, const std::string& text, const TextStyle& style, const Color& color) {
  return newText(panel, text, style).tinted(color);
}

// Needs at least one button to share the width among, which `AlertQueue::add` sees to.
void addButtons(Group panel, const Alert& alert, double top, const std::function<void(std::size_t)>& onButton) {
  const double width = kWidth / static_cast<double>(alert.buttons.size());
  newRect(panel, kWidth, 1).at(0, top).tinted(kRule);
  for (std::size_t index = 0; index < alert.buttons.size(); ++index) {
    // The centre of this button's share: two buttons get 280 each and sit at -140 and 140.
    const double x = -kWidth / 2 + width * (static_cast<double>(index) + 0.5);
    const Shape face = newRoundedRect(panel, width - 8, kButtonHeight - 8, kCorner / 2)
                           .at(x, top + kButtonHeight / 2)
                           .tinted(kUnpressed);
    if (index > 0) newRect(panel, 1, kButtonHeight).at(x - width / 2, top + kButtonHeight / 2).tinted(kRule);
    const Text label = addText(panel, alert.buttons[index].label, {.size = 30, .font = Font::Bold}, kAccent)
                           .at(x, top + kButtonHeight / 2);
    // Shrinks a long label to fit: two buttons leave room for 248 each, so a label 310 wide is
    // scaled by 0.8.
    if (label.width() > width - kPadding) label.setScale((width - kPadding) / label.width());
    face.onTouch(tapListener([onButton, index] { onButton(index); },
                             [face](bool isPressed) { face.setFillColor(isPressed ? kPressed : kUnpressed); }));
  }
}

}  // namespace

Group drawAlert(Group parent, const Alert& alert, std::function<void(std::size_t button)> onButton) {
  const Group root = newGroup(parent);
  const Bounds screen = screenBounds();
  newRect(root, screen.width(), screen.height()).at(screen.center()).tinted(Color::grey(0, 0.45)).swallowTouches();

  const Group panel = newGroup(root);
  const double textWidth = kWidth - 2 * kPadding;
  const Text title = addText(
      panel, alert.title, {.size = 34, .font = Font::Bold, .wrapWidth = textWidth, .align = TextAlign::Center}, kInk);
  const Text message =
      addText(panel, alert.message, {.size = 28, .wrapWidth = textWidth, .align = TextAlign::Center}, kSoftInk);
  // An empty title or message counts as no height and drops the gap, whatever its text object
  // measures.
  const double titleHeight = alert.title.empty() ? 0 : title.height();
  const double messageHeight = alert.message.empty() ? 0 : message.height();
  const double gap = titleHeight > 0 && messageHeight > 0 ? kGap : 0;
  // With a title 40 high and a message of 100 this is 64 + 40 + 14 + 100 + 76 = 294. The message
  // then ends at 39 and the buttons start at 71, one padding below.
  const double height = kPadding * 2 + titleHeight + gap + messageHeight + kButtonHeight;
  const double top = -height / 2;

  // Drawn under the texts, which were measured first.
  const Shape shadow = newRoundedRect(panel, kWidth, height, kCorner).at(0, 6).tinted(Color::grey(0, 0.18));
  const Shape card = newRoundedRect(panel, kWidth, height, kCorner);
  // The order matters: the shadow goes to the back last and so ends up under the card.
  card.toBack();
  shadow.toBack();
  title.setPosition(0, top + kPadding + titleHeight / 2);
  message.setPosition(0, top + kPadding + titleHeight + gap + messageHeight / 2);
  addButtons(panel, alert, height / 2 - kButtonHeight, onButton);

  panel.setPosition(contentArea().center());
  return root;
}

}  // namespace engine
