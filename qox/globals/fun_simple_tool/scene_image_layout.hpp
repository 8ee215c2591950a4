#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "qox/qox.hpp"

namespace qox {

// One picture of a designed scene, as the scene-layout design tool records it.
struct ImageRecord {
  std::string kindName;  // The picture name's part before its first "_": "grass" for "grass_3.png".
  std::string imgName;   // In the shared image folder.
  int g_momIndex = 1;    // The layer, 1 at the bottom.
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;  // Negative mirrors.
  double rotation = 0;
  double anchorX = 0.5, anchorY = 0.5;
  double initW = 0, initH = 0;  // The picture's natural size.
};

// The layers, bottom first, each with its pictures in drawing order.
using SceneImageLayout = std::vector<std::vector<ImageRecord>>;

inline constexpr int kLayoutLayers = 18;

// A layout from its JSON form (or the same read from its data-module text). A record without a picture name is left
// out; anything that is not a list of lists gives nothing. Each complaint is one console line.
std::optional<SceneImageLayout> sceneImageLayoutFrom(const Json& value);

}  // namespace qox
