#include "qox/globals/fun_simple_tool/scene_image_layout.hpp"

namespace qox {
namespace {

void read(const Json& record, std::string_view key, double& field) {
  field = jsonField<double>(record, key).value_or(field);
}

}  // namespace

std::optional<SceneImageLayout> sceneImageLayoutFrom(const Json& value) {
  if (!value.is_array()) {
    print("scene layout: expected a list of layers");
    return std::nullopt;
  }
  SceneImageLayout layout;
  for (const Json& layer : value) {
    if (!layer.is_array()) {
      print("scene layout: layer {} is no list", layout.size() + 1);
      return std::nullopt;
    }
    std::vector<ImageRecord>& pictures = layout.emplace_back();
    for (const Json& record : layer) {
      ImageRecord picture{.g_momIndex = static_cast<int>(layout.size())};
      const std::optional<std::string> name = jsonField<std::string>(record, "imgName");
      if (!name) {
        print("scene layout: a picture of layer {} has no imgName", layout.size());
        continue;
      }
      picture.imgName = *name;
      picture.kindName = jsonField<std::string>(record, "kindName").value_or(name->substr(0, name->find('_')));
      picture.g_momIndex = jsonField<int>(record, "g_momIndex").value_or(picture.g_momIndex);
      read(record, "x", picture.x);
      read(record, "y", picture.y);
      read(record, "xScale", picture.xScale);
      read(record, "yScale", picture.yScale);
      read(record, "rotation", picture.rotation);
      read(record, "anchorX", picture.anchorX);
      read(record, "anchorY", picture.anchorY);
      read(record, "initW", picture.initW);
      read(record, "initH", picture.initH);
      pictures.push_back(std::move(picture));
    }
  }
  return layout;
}

}  // namespace qox
