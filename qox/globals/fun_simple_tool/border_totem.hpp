#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

inline const std::vector<std::string>& defaultTotemImages() {
  static const std::vector<std::string> images = [] {
    std::vector<std::string> paths;
    for (const char* name : {"star_5.png", "gift_5.png", "gift_7.png", "snowflake_8.png", "star_2.png"}) {
      paths.push_back(std::string(qoxImgPath) + name);
    }
    return paths;
  }();
  return images;
}

// How the pictures of a row turn: each at random (neither given), by a running angle, or all alike.
struct TotemOptions {
  double w = 360;
  double h = 360;
  std::optional<double> x;  // The content's centre
  std::optional<double> y;
  std::optional<double> rotation;      // The first turns this much, each next one this much more.
  std::optional<double> sameRotation;  // Every one turns this much.
  double totemSize = 45;
  double totemGap = 6;
  std::vector<std::string> t_totemImagePathName = defaultTotemImages();
};

// A row of small pictures along the longer side of a `w` by `h` bar (upright for a square), kept `totemSize` in from
// both ends, the pictures taken from the list in turn. The row is centred on (x, y).
Group fst_setBorderTotem(const TotemOptions& options = {});

}  // namespace qox
