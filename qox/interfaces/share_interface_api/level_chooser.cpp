/*
 * Builds a column of difficulty buttons from a fixed table and ends the panel once one is tapped.
 * A level's number, counted from 1, picks its table row, its height in the column and its handler,
 * so those three must keep the same order. The options are moved into the panel first, because the
 * touch handlers read the callbacks from there when a tap comes.
 */
#include "qox/interfaces/share_interface_api/level_chooser.hpp"

#include <algorithm>
#include <string>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

struct Level {
  std::string_view label;
  double width;
  Color color;
  std::string_view plate;
  std::string_view icon;
};

// Row n - 1 describes level n. A new row also needs a handler in the constructor and a wider range
// check there.
const std::array<Level, 4> kLevels = {{
    {"EASY", 250, _My_1_G_, "btn_25.png", "leaf_17.png"},
    {"NORMAL", 350, _My_1_B_, "btn_215.png", "love_13.png"},
    {"HARD", 400, _My_1_R2_, "btn_220.png", "crown_1.png"},
    {"SUPER HARD", 500, _My_1_R_, "btn_214.png", "star_2.png"},
}};

std::string picture(std::string_view name) { return std::string(qoxImgPath) + std::string(name); }

Group newLevelButton(Group panel, const Level& level) {
  const Group button = newGroup(panel);
  newRoundedRect(button, level.width, 90, 15).tinted(level.color).stroked(3, _W_);
  const Text label = newText(button, std::string(level.label), {.size = 60, .font = Font::Bold});
  f_objScaleToHeightSize(label, 60);
  // The same picture plate sits on both ends of the bar: for "EASY", 250 wide, at x -125 and 125.
  for (const double end : {-level.width / 2, level.width / 2}) {
    const Plate tile = fst_newImgImg({.imgPathName = picture(level.plate),
                                      .imgPathName_2 = picture(level.icon),
                                      .pixelSize = 256,
                                      .pixelSize_2 = 128});
    f_objScaleToPixelSize(tile, 128);
    button.insert(tile).setPosition(end, 0);
  }
  return button;
}

}  // namespace

// `at` throws `std::out_of_range` for a level outside 1 to 4; level 0 turns into a huge index and
// throws as well.
std::string_view levelLabel(int level) { return kLevels.at(static_cast<std::size_t>(level - 1)).label; }

double levelY(int amount, int level) {
  // The start moves up as levels are added, which keeps the column near the centre: two levels
  // stand at -45 and 55, three at -90, 10 and 110, four at -135, -35, 65 and 165.
  const double first = amount >= 4 ? -135 : amount == 3 ? -90 : -45;
  return first + 100 * (level - 1);
}

LevelChooser::LevelChooser(LevelChooserOptions options) : ModalPanel(_K_.withAlpha(0.3)), options_(std::move(options)) {
  // The held amount sets the spacing and the default list, but does not trim a list the caller
  // gives: level 4 in a layout of two still gets a button, at y 255.
  const int amount = std::clamp(options_.optionsAmount, 2, 4);
  std::vector<int> shown = options_.t_optionsVisibleIndex;
  if (shown.empty()) {
    for (int level = 1; level <= amount; ++level) shown.push_back(level);
  }
  for (const int level : shown) {
    // Other numbers are skipped, as they would index past the table.
    if (level < 1 || level > 4) continue;
    const Group button =
        newLevelButton(view(), kLevels[static_cast<std::size_t>(level - 1)]).at(0, levelY(amount, level));
    button.onTouch([this, level](const TouchEvent& touch) {
      if (touch.began()) {
        f_audioPlay();
        const std::array<Callback*, 4> handlers = {&options_.onLevel_1, &options_.onLevel_2, &options_.onLevel_3,
                                                   &options_.onLevel_4};
        // The handler runs while the panel is still up. An empty one is skipped and the panel
        // closes all the same.
        if (const Callback& chosen = *handlers[static_cast<std::size_t>(level - 1)]) chosen();
        close();
      }
      return kConsume;
    });
  }
  if (!options_.isClose) return;
  // The key takes the place one step above level 1, y -235 in a layout of four; when level 1 is
  // not shown it goes to y 0.
  const bool hasFirst = std::ranges::find(shown, 1) != shown.end();
  const Shape key = newImage(view(), picture("x.png")).at(0, hasFirst ? levelY(amount, 1) - 100 : 0);
  f_objScaleToPixelSize(key, 128);
  key.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      if (options_.onClose) options_.onClose();
      close();
    }
    return kConsume;
  });
}

Ref<LevelChooser> sia_show_easyNormalHard(LevelChooserOptions options) {
  return make<LevelChooser>(stage(), std::move(options));
}

}  // namespace qox
