#pragma once

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/widget.hpp"
#include "engine/input/events.hpp"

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

class ProgressBar : public Widget {
 public:
  explicit ProgressBar(double width);

  double progress() const { return progress_; }
  void setProgress(double progress);  // Clamped to 0..1.

 private:
  double width_;
  double progress_ = 0;
  Shape bar_;  // Grows from the left end.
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
