#pragma once

#include <optional>
#include <string>

#include "qox/globals/fun_simple_tool/plate.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

// Texts on a base, sized to it: text buttons, number boxes and labelled picture buttons.
namespace qox {

struct TextRoundRectOptions {
  double w = 240;
  double h = 80;
  double cornerRadius = 9;
  Color objColor = _xw_7_3;   // The gradient runs from this colour...
  Color objColor2 = _xw_7_2;  // ...to this one,
  Direction bgColorDirection = Direction::Up;
  double strokeWidth = 6;
  Color strokeColor = _xw_7_2;
  std::string text = "simple text";
  Font font = Font::Bold;
  Color textColor = _My_1_3_;
};

// A rounded rectangle with its text 0.93 of its height high, or 0.93 of its width wide when that is too wide.
Plate fst_newTextRoundRect(const TextRoundRectOptions& options = {});

struct TextCircleOptions {
  double radius = 120;
  Color objColor = _My_1_1_;
  std::optional<Color> objColor2;  // Without it the gradient ends in yellow.
  Direction bgColorDirection = Direction::Up;
  double strokeWidth = 6;
  Color strokeColor = _My_1_R_;
  std::string text = "simple text";
  Font font = Font::Bold;
  Color textColor = _My_1_2_;
};

// A circle with its text's whole box inside it.
Plate fst_newTextCircle(const TextCircleOptions& options = {});

struct TextImgOptions {
  std::string imgPathName = std::string(qoxImgPath) + "btn_215.png";
  double pixelSize = 256;
  Color objColor = _W_;
  std::optional<double> strokeWidth;  // Without it, no outline.
  Color strokeColor = _W_;
  std::string text = "simple text";
  Font font = Font::Bold;
  Color textColor = _My_1_2_;
};

// A picture with its text 0.72 of its height high, or 0.72 of its width wide when that is too wide.
Plate fst_newTextImg(const TextImgOptions& options = {});

}  // namespace qox
