/*
 * Builds the underwater screen from a layout file, then sets chosen kinds of the built pictures
 * swinging and counts them. If no layout is built, nothing sways but the list is still added.
 */
#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/sort_out_scenes_image_point.hpp"
#include "qox/interfaces/effects/swing_rotation.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"

namespace app::prototypes {
namespace {

constexpr std::string_view kLayout = "src/design_scene/underwater_world_1.json";

// A file that fails to load gives no layout, which is passed on as an empty optional.
std::optional<qox::SceneImageLayout> readLayout() {
  const qox::table::JsonFile file = qox::table::load(kLayout, platform::Folder::Resources);
  if (!file.ok()) return std::nullopt;
  return qox::sceneImageLayoutFrom(file.value);
}

}  // namespace

SubjectUnderwater::SubjectUnderwater(const SceneParams& /*ignored*/) : SubjectFrame({.slotCount = 18}) {
  const std::optional<qox::SceneLayout> built =
      qox::fst_sortOut_scenesImagePoint({.ttt_imgData = readLayout(), .g_main = layer(1), .t_g_secondary = slots()});
  if (built) {
    // A kind missing from the layout is skipped.
    auto sway = [&](std::string_view kind, std::string_view prefix) {
      const auto found = built->tt_keyImgData.find(kind);
      if (found == built->tt_keyImgData.end()) return;
      for (const qox::BuiltPicture& picture : found->second) {
        if (!picture.imgName.starts_with(prefix)) continue;
        // An anchor of 1 puts the pivot at the picture's bottom edge, so plants bend from their
        // base.
        qox::make_swing_rotation(picture.object, {.swing_type = qox::SwingType::Flowers, .time = 3000ms, .anchorY = 1});
        ++swaying_;
      }
    };
    sway("grass", "");
    sway("flowers", "");
    // Other sea pictures stay still.
    sway("sea", "sea_anemone");
  }
  placeholderList(layer(2), ListLook::Translucent, false);
}

}  // namespace app::prototypes
