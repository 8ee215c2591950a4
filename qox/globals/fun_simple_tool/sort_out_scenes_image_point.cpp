#include "qox/globals/fun_simple_tool/sort_out_scenes_image_point.hpp"

#include <algorithm>

#include "qox/globals/device.hpp"
#include "qox/globals/fun_simple_tool/table_literal.hpp"

namespace qox {
namespace {

constexpr std::string_view kModuleExtension = ".txt";

// Stands where a picture could not be loaded, at the picture's natural size.
Group placeholder(Group layer, const ImageRecord& record) {
  const Group holder = newGroup(layer);
  newRect(holder, record.initW, record.initH).tinted(Color::grey(0, 0.6)).stroked(9, {1, 0, 0, 0.6});
  newText(holder, "loading...", {.size = 33});
  return holder;
}

}  // namespace

std::optional<SceneLayout> fst_sortOut_scenesImagePoint(SceneLayoutOptions options) {
  if (!options.ttt_imgData) return std::nullopt;
  SceneLayout scene{.g_main = options.g_main, .layers = std::move(options.t_g_secondary)};
  if (scene.layers.empty()) {
    for (int i = 0; i < kLayoutLayers; ++i) scene.layers.push_back(newGroup(scene.g_main));
  }

  const SceneImageLayout& layout = *options.ttt_imgData;
  if (layout.size() > scene.layers.size()) {
    print("fst_sortOut_scenesImagePoint: {} layers for {} layer groups; the rest are left out", layout.size(),
          scene.layers.size());
  }
  for (std::size_t i = 0; i < std::min(layout.size(), scene.layers.size()); ++i) {
    const Group layer = scene.layers[i];
    for (const ImageRecord& record : layout[i]) {
      const std::string path = options.imagesPath + record.imgName;
      Object picture = newImage(layer, path);
      if (!picture) {
        print("nil {}", path);
        picture = placeholder(layer, record);
      }
      picture.setAnchor(record.anchorX, record.anchorY);
      picture.setPosition(record.x, record.y);
      picture.setRotation(record.rotation);
      picture.setScale(record.xScale, record.yScale);
      scene.tt_keyImgData[record.kindName].push_back({.object = picture,
                                                      .kindName = record.kindName,
                                                      .imgName = record.imgName,
                                                      .insertMomIndex = record.g_momIndex,
                                                      .initW = record.initW,
                                                      .initH = record.initH});
    }
  }
  return scene;
}

std::optional<SceneImageLayout> fst_read_scenesImagePoint(std::string_view path, platform::Folder folder) {
  if (path.empty()) {
    print(">>> fst_read_scenesImagePoint not have path... !!!");
    return std::nullopt;
  }
  std::string file(path);
  std::ranges::replace(file, '.', '/');
  file += kModuleExtension;
  const platform::ReadResult text = files().read(folder, file);
  if (!text.ok()) {
    print("fst_read_scenesImagePoint: cannot read {}", file);
    return std::nullopt;
  }
  std::string error;
  const std::optional<Json> value = parseTableLiteral(text.bytes, &error);
  if (!value) {
    print("fst_read_scenesImagePoint: {}: {}", file, error);
    return std::nullopt;
  }
  return sceneImageLayoutFrom(*value);
}

}  // namespace qox
