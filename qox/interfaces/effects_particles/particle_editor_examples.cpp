// The particle editor's starting points: the texture thumbnails and the list of example presets.
#include "qox/extensions/io.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_particles/particle_editor.hpp"
#include "qox/interfaces/effects_particles/particle_examples.hpp"

namespace qox {
namespace {

constexpr double kThumbRadius = 45;
constexpr int kThumbsPerRow = 10;
constexpr std::string_view kPresetFallbackTexture = "particle/1f_circle.png";

}  // namespace

void ParticleEditor::fillTexturePage(Group page) {
  // 2.2 radii make a step of 99, so circles 90 wide stand 9 apart before their stroke.
  const double step = kThumbRadius * 2.2;
  int index = 0;
  for (const std::string_view name : particleTextureNames()) {
    const std::string path = "particle/" + std::string(name);
    const Plate thumb = page.insert(
        fst_newImgCircle({.radius = kThumbRadius, .objColor = _DARKGREY_, .strokeWidth = 3, .imgPathName = path}));
    const int row = index / kThumbsPerRow;
    const int column = index % kThumbsPerRow;
    // Rows fill from left to right: index 12 gives row 1 and column 2, so x = 45 + 2 * 99 = 243
    // and y = 120 + 99 = 219.
    thumb.at(kThumbRadius + step * column, 120 + step * row);
    // The path is captured by value, since the loop's string is gone when the touch comes.
    thumb.onTouch([this, path](const TouchEvent& touch) {
      if (touch.began()) fun_rebuildEmitter({{"textureFileName", path}});
      return kConsume;
    });
    ++index;
  }
}

void ParticleEditor::fillPresetPage(Group page) {
  // The buttons stand in the order of particlePresetNames(), which the touch handler relies on to
  // turn a button back into its name.
  std::vector<Object> buttons;
  for (const std::string_view name : particlePresetNames())
    buttons.push_back(fst_newTextRoundRect({.w = 960, .h = 80, .text = std::string(name)}));
  presetList_ = page.insert(mScrollView({
      .svW = 960,
      .svH = 480,
      .t_children = buttons,
      .gapPixel_children = 15,
      .isOrientation = Orientation::Vertical,
      .isBounceEnabled = true,
      .fun_touchTarget =
          [this](const TouchEvent&) {
            const Object button = widgetOf<ScrollView>(presetList_)->touchTarget();
            const int index = button.extra<ScrollItem>().index;
            click_effect_1(button, {.iterations = 1});
            // The item index counts from 1 and the names from 0: index 1 loads name 0.
            loadPreset(std::string(particlePresetNames()[static_cast<std::size_t>(index - 1)]));
          },
  }));
}

void ParticleEditor::loadPreset(const std::string& name) {
  const std::string file = "particle/" + name + ".json";
  const table::JsonFile preset = table::load(file, Folder::Resources);
  if (!preset.ok() || !preset.value.is_object()) {
    print("effect_ui_particles_show: the preset {} cannot be read; nothing changes", file);
    return;
  }
  const std::string ownImage = "particle/" + name + ".png";
  const bool isExists_img = exists(ownImage, Folder::Resources);
  print("isExists_img {}", isExists_img);
  // A number the file leaves out takes the engine's own value, as the loader would give it, and not whatever the
  // last preset left in the set: a preset looks the same whatever came before it.
  Json overrides = preset.value;
  const ParticleParams defaults;
  for (const ParticleField& field : particleFields())
    if (!overrides.contains(field.name)) overrides[std::string(field.name)] = defaults.*field.value;
  // Written after the file's values, so a texture named in the preset file gives way to the
  // picture beside it, or to the circle when there is none.
  overrides["textureFileName"] = isExists_img ? ownImage : std::string(kPresetFallbackTexture);
  fun_rebuildEmitter(overrides);
  // Follows the rebuild so that the rows show the set as it ended up: the new numbers, or the
  // former ones when no emitter could be built. With the panel closed there are no rows and this
  // does nothing.
  refreshRows();
}

}  // namespace qox
