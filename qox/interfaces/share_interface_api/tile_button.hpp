#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/qox.hpp"

namespace qox {

enum class TitlePlace { Top, Bottom };

struct TileButtonOptions {
  std::string imgPathName;  // The tile's picture; required.
  std::string bg_fillImgPathName = std::string(qoxImgPath) + "bg_star_sky.png";
  std::optional<double> w;  // The picture's size without them.
  std::optional<double> h;
  std::optional<std::string> title;  // In letter pictures.
  Color titleColor = _B_;
  std::string title_bg_fillImgPathName = std::string(qoxImgPath) + "bg_star_sky.png";
  std::variant<Vec2, TitlePlace> titlePoint = Vec2{0, 0};
  double borderSize = 30;
  std::vector<std::string> t_totemImagePathName = {std::string(qoxImgPath) + "snowflake_8.png",
                                                   std::string(qoxImgPath) + "star_2.png",
                                                   std::string(qoxImgPath) + "star_5.png"};
};

// A picture tile on a filled backing, with a title plate and a decorated frame. Nothing when the picture is missing.
std::optional<Group> sia_make_btnStyle_1(const TileButtonOptions& options);

}  // namespace qox
