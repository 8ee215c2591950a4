#pragma once

#include <optional>
#include <string>

#include "qox/globals/fun_simple_tool/plate.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

// Pictures on a base: a picture on a button picture, on a rounded rectangle or on a circle.
namespace qox {

struct ImgRoundedRectOptions {
  double w = 256;
  double h = 256;
  double cornerRadius = 9;
  Color objColor = _My_1_1_;
  double strokeWidth = 6;
  Color strokeColor = _My_1_R_;
  std::string imgPathName = std::string(qoxImgPath) + "btn_215.png";
};

// The picture's diagonal is the rectangle's shorter side.
Plate fst_newImgRoundedRect(const ImgRoundedRectOptions& options = {});

struct ImgCircleOptions {
  double radius = 128;
  Color objColor = _My_1_1_;
  double strokeWidth = 6;
  Color strokeColor = _My_1_R_;
  std::string imgPathName = std::string(qoxImgPath) + "btn_215.png";
};

// The corners of the picture's box touch the circle.
Plate fst_newImgCircle(const ImgCircleOptions& options = {});

struct ImgImgOptions {
  std::string imgPathName = std::string(qoxImgPath) + "btn_215.png";
  std::string imgPathName_2 = std::string(qoxImgPath) + "btn_217.png";
  double pixelSize = 256;
  std::optional<double> pixelSize_2;  // 0.6 of `pixelSize` without it.
};

// Both centred on the group's centre, the second on top.
Plate fst_newImgImg(const ImgImgOptions& options = {});

}  // namespace qox
