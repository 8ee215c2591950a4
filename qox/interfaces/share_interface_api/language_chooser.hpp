#pragma once

#include <array>
#include <string_view>

#include "qox/globals/orientation.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

struct LanguageChooserOptions {
  int defaultIndex = 1;  // 1 "EN", 2 "简", 3 "繁"; any other leaves none chosen.
  Orientation orientation = Orientation::Horizontal;
  double pixelSize = 60;  // Of a box.
  Color boxColor = _S_;
  Color checkBoxColor = _Y_;
  Callback touchEn;
  Callback touchCn;
  Callback touchTw;
};

// Three boxes with which a grown-up picks the interface language. It stores nothing: the screen does.
class LanguageChooser : public Widget {
 public:
  explicit LanguageChooser(LanguageChooserOptions options);

  const LanguageChooserOptions& callbacks() const { return options_; }  // For the screen to apply the stored one.
  struct Box {
    Group group;
    Text text_;
    Shape rect_;  // Over the label: a faint square whose outline shows the choice.
  };
  const Box& box(int index) const { return boxes_[static_cast<std::size_t>(index - 1)]; }

 private:
  void choose(int index) const;
  void paint(int chosen) const;  // The label and the outline of each box, one of them in the chosen colour.

  LanguageChooserOptions options_;
  std::array<Box, 3> boxes_;
};

Ref<LanguageChooser> sia_make_language_checkBox(LanguageChooserOptions options = {});

// The box of a stored language code: "en" 1, "cn" 2, "tw" 3, any other 1.
int languageBox(std::string_view code);

}  // namespace qox
