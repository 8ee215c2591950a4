#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "qox/globals/fun_simple_tool/scene_image_layout.hpp"
#include "qox/qox.hpp"

namespace qox {

struct SceneLayoutOptions {
  std::optional<SceneImageLayout> ttt_imgData;  // Absent: nothing is built.
  std::string imagesPath = "images/share/";
  Group g_main = stage();
  std::vector<Group> t_g_secondary;  // The layer groups, bottom first; empty: eighteen new ones in `g_main`.
};

// A picture as built, with what the layout said of it. A picture that cannot be loaded is a placeholder group of
// its natural size that says "loading...".
struct BuiltPicture {
  Object object;
  std::string kindName;
  std::string imgName;
  int insertMomIndex = 1;
  double initW = 0, initH = 0;
};

struct SceneLayout {
  Group g_main;
  std::vector<Group> layers;
  std::map<std::string, std::vector<BuiltPicture>, std::less<>> tt_keyImgData;  // Each kind in building order.
};

// Builds every picture of the layout in its layer with its place, scale, turn and anchor. Layers beyond the layer
// groups there are are left out, with a console line.
std::optional<SceneLayout> fst_sortOut_scenesImagePoint(SceneLayoutOptions options);

// Reads the data-module form of a layout by its module path ("src.design_scene.forest_1" is
// "src/design_scene/forest_1.txt"); the text is parsed, never run. Nothing, and a console line, without a path or a
// readable layout.
std::optional<SceneImageLayout> fst_read_scenesImagePoint(std::string_view path,
                                                          platform::Folder folder = platform::Folder::Resources);

}  // namespace qox
