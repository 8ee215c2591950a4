#pragma once

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/widget.hpp"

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
  Shape bar_;
};

enum class InputType { Text, Number, Decimal };
enum class EditPhase { Began, Editing, Submitted, Ended };

struct TextFieldOptions {
  Vec2 size{180, 40};
  InputType inputType = InputType::Text;
  std::string text;
  std::function<void(EditPhase, const std::string& text)> onEdit;
};

// One line of typed text. A touch gives it the keyboard; Enter submits, and a touch on another field ends the edit.
class TextField : public Widget {
 public:
  explicit TextField(TextFieldOptions options);

  std::string text() const { return label_.text(); }
  void setText(std::string text);

 private:
  bool hasKeyboard() const;
  void beginEditing();
  void endEditing(EditPhase phase);
  void type(std::string_view typed);
  void eraseLast();

  TextFieldOptions options_;
  Text label_;
  Shape caret_;
};

}  // namespace engine
