#pragma once

#include <array>
#include <string>

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/widget.hpp"
#include "engine/input/events.hpp"
#include "engine/time/tween.hpp"

namespace engine {

struct SwitchOptions {
  double size = 33;
  bool isOn = false;
  std::function<void(bool isOn)> onPress;  // After a touch has flipped it.
};

// A check box.
class Switch : public Widget {
 public:
  explicit Switch(SwitchOptions options);

  bool isOn() const { return tick_.isVisible(); }
  void setState(bool isOn) { tick_.setVisible(isOn); }

 private:
  Shape tick_;
};

struct ProgressBarOptions {
  double width = 300;
  double height = 16;
  // Six frames side by side: the left end, middle and right end of the track, then the same of the fill. Without
  // one the bar is drawn as two rounded rectangles.
  std::string sheet;
  Vec2 frameSize{64, 64};
  bool isAnimated = false;  // A new value is reached in a short glide.
};

// A bar that fills from its left end. A skinned bar keeps its ends square to its height and stretches the middle.
class ProgressBar : public Widget {
 public:
  explicit ProgressBar(ProgressBarOptions options);

  double progress() const { return progress_; }
  void setProgress(double progress);  // Clamped to 0..1.

 private:
  struct Strip {
    Group view;
    std::array<Group, 3> pieces;  // Left, middle, right; empty when drawn.
    Shape drawn;
  };

  Strip makeStrip(int firstFrame, Color tint);
  void layOut(const Strip& strip, double width) const;
  void show(double progress);

  ProgressBarOptions options_;
  double progress_ = 0;
  double shown_ = 0;
  Strip track_;
  Strip fill_;
  Tween glide_;
};

enum class InputType { Text, Number, Decimal };
enum class EditPhase { Began, Editing, Submitted, Ended };

struct TextFieldOptions {
  Vec2 size{180, 40};
  InputType inputType = InputType::Text;
  std::string text;
  std::function<void(EditPhase, const std::string& text)> onEdit;
};

// One line of typed text. A touch gives it the keyboard and the engine's text input; Enter submits, and a touch
// anywhere else ends the edit. The number types take digits only, a decimal one point besides.
class TextField : public Widget {
 public:
  explicit TextField(TextFieldOptions options);

  std::string text() const { return label_.text(); }
  void setText(std::string text);

 private:
  bool hasKeyboard() const;
  void beginEditing();
  void endEditing(EditPhase phase);
  bool onKey(const KeyEvent& key);
  void type(std::string_view typed);
  void eraseLast();
  void layOut();

  TextFieldOptions options_;
  Shape box_;
  Text label_;
  Shape caret_;
  Timer blink_;
  Object elsewhere_;  // While editing: a clear cover over the screen that hears every touch first and passes it on.
};

}  // namespace engine
