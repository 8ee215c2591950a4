/*
 * Edits one line of text at its end. The engine's keyboardFocus is the only record of which field
 * is being edited: beginEditing claims it, endEditing clears it, and keys and typed text are
 * ignored by a field that does not hold it. Typing and erasing both go through setText, which lays
 * out the label and caret again, and then report to onEdit; setText alone reports nothing.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/widgets/controls.hpp"

namespace engine {
namespace {

constexpr double kPadding = 8;
constexpr Color kInk = Color::grey(0.13);
constexpr Color kIdleStroke = Color::grey(0.62);
constexpr Color kEditingStroke = Color::hex(0x2b6cd4);

bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

Input& input() { return Engine::running().input; }

}  // namespace

TextField::TextField(TextFieldOptions options) : options_(std::move(options)) {
  const Vec2 size = options_.size;
  box_ = newRoundedRect(view(), size.x, size.y, 8).stroked(2, kIdleStroke);
  label_ = newText(view(), "", {.size = size.y * 0.6}).anchored(0, 0.5).tinted(kInk);
  caret_ = newRect(view(), 2, size.y * 0.62).tinted(kInk).hidden();
  view().setClip(size);
  setText(options_.text);

  view().onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !hasKeyboard()) beginEditing();
    return kConsume;
  });
  engine::onKey(view(), [this](const KeyEvent& key) { return onKey(key); });
  onTextInput(view(), [this](std::string_view typed) {
    if (hasKeyboard()) type(typed);
  });
}

void TextField::setText(std::string text) {
  label_.setText(std::move(text));
  layOut();
}

bool TextField::hasKeyboard() const { return input().keyboardFocus == view(); }

void TextField::beginEditing() {
  // The other field must end first. Once the focus had moved, its endEditing would return early
  // and leave its caret blinking.
  if (const auto other = widgetOf<TextField>(input().keyboardFocus)) other->endEditing(EditPhase::Ended);
  input().keyboardFocus = view();
  box_.setStrokeColor(kEditingStroke);
  caret_.show();
  blink_ = every(500ms, [this] { caret_.setVisible(!caret_.isVisible()); });

  const Group overlay = Engine::running().tree.overlay();
  const Bounds screen = screenBounds();
  elsewhere_ = newRect(overlay, screen.width(), screen.height()).at(screen.center()).hidden();
  overlay.insertAt(0, elsewhere_);  // Under any alert.
  elsewhere_.setHitTestable(true);
  // It lies in the overlay, outside the view, and its listener uses this field, so it must go when
  // the view goes.
  elsewhere_.removeWith(view());
  // Sees touches all over the screen and passes them on, so a press outside the box ends the
  // editing and still reaches what lies below.
  elsewhere_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !box_.contentBounds().contains(touch.position)) endEditing(EditPhase::Ended);
    return kPassOn;
  });
  call(options_.onEdit, EditPhase::Began, text());
}

void TextField::endEditing(EditPhase phase) {
  // Makes a repeated call harmless: onEdit hears one end for each beginning.
  if (!hasKeyboard()) return;
  input().keyboardFocus = {};
  blink_.cancel();
  caret_.hide();
  box_.setStrokeColor(kIdleStroke);
  elsewhere_.remove();
  call(options_.onEdit, phase, text());
}

bool TextField::onKey(const KeyEvent& key) {
  if (!hasKeyboard()) return false;
  if (key.phase == KeyPhase::Down) {
    if (key.keyName == "enter") endEditing(EditPhase::Submitted);
    if (key.keyName == "back") endEditing(EditPhase::Ended);
    if (key.keyName == "deleteBack") eraseLast();
  }
  return true;  // Keys are typing while the field has the keyboard.
}

void TextField::type(std::string_view typed) {
  std::string text = label_.text();
  const std::size_t before = text.size();
  for (const char letter : typed) {
    // The search for a point looks at the text as it grows, so "1.2.3" typed at once into an empty
    // decimal field becomes "1.23".
    const bool isAccepted = options_.inputType == InputType::Text
                                ? letter != '\n' && letter != '\r'  // One line.
                                : isDigit(letter) || (options_.inputType == InputType::Decimal && letter == '.' &&
                                                      text.find('.') == std::string::npos);
    if (isAccepted) text += letter;
  }
  // Nothing was accepted, so there is no edit to report.
  if (text.size() == before) return;
  setText(std::move(text));
  call(options_.onEdit, EditPhase::Editing, label_.text());
}

void TextField::eraseLast() {
  std::string text = label_.text();
  if (text.empty()) return;
  // Starts at the last byte and steps back over UTF-8 continuation bytes: in "aé", three bytes
  // long, it goes from 2 to 1, and the erase leaves "a".
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;  // Back to a letter's first byte.
  text.erase(end);
  setText(std::move(text));
  call(options_.onEdit, EditPhase::Editing, label_.text());
}

// Keeps the end of a long text, where the caret is, in view.
void TextField::layOut() {
  const double left = -options_.size.x / 2 + kPadding;
  const double right = options_.size.x / 2 - kPadding;
  const double width = label_.width();
  // In a field 200 wide the text may span -92 to 92. A text of 150 starts at -92; one of 250
  // starts at -158, so that it ends at 92 and its beginning is clipped.
  label_.setX(std::min(left, right - width));
  caret_.setX(label_.x() + width + 2);
}

}  // namespace engine
