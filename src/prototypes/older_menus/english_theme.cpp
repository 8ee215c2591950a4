#include "src/prototypes/older_menus/english_theme.hpp"

#include <algorithm>
#include <array>

#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/tile_button.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/prototypes/older_menus/subject_english.hpp"

namespace app {
namespace {

struct Topic {
  std::string_view title;
  std::string_view picture;
  std::string_view background;
  std::string_view scene;
};
constexpr std::array<Topic, 9> kTopics = {{
    {"ALPHABETS", "abc_2.png", "bg_simple_30.png", "src.unit.u_01_05_0001"},
    {"NUMBERS", "abacus_boy_2.png", "bg_simple_27.png", "src.unit.u_01_05_0002"},
    {"SHAPES", "swatches_1.png", "bg_simple_wood_3.png", "src.unit.u_01_05_0003"},
    {"COLORS", "blocks_boy_girl_1.png", "bg_simple_15.png", "src.unit.u_01_05_0004"},
    {"FRUITS", "fruit_tray_1.png", "bg_simple_16.png", "src.unit.u_01_05_0005"},
    {"ANIMAL", "abc_2.png", "bg_simple_16.png", "src.unit.u_01_05_0009"},
    {"VEGETABLES", "vegetable_blue_1.png", "bg_simple_17.png", "src.unit.u_01_05_0006"},
    {"HOUSEWARE", "abc_2.png", "bg_simple_30.png", "src.unit.u_01_05_0007"},
    {"JOBS", "abc_2.png", "bg_simple_30.png", "src.unit.u_01_05_0008"},
}};
constexpr double kTileHeight = 400;
constexpr double kEndSpace = 150;

std::string picturePath(std::string_view name) { return std::string(imagesPath) + std::string(name); }

}  // namespace

EnglishTheme::EnglishTheme(const SceneParams&) : PlainScene({.layerCount = 7, .backLayer = 6}) {
  slot(1)
      .insert(
          sia_make_landscapeBg({.imgName = "bg_simple_8.png", .imagesPath = std::string(imagesPath), .cloneLength = 2}))
      .at(centerX, centerY);
  buildTiles();
}

void EnglishTheme::buildTiles() {
  std::vector<Object> children = {fst_newHideRect(kEndSpace)};  // The first tile clear of the back button.
  for (const Topic& topic : kTopics) {
    const std::optional<Group> tile = sia_make_btnStyle_1({.imgPathName = picturePath(topic.picture),
                                                           .bg_fillImgPathName = picturePath(topic.background),
                                                           .h = kTileHeight,
                                                           .title = std::string(topic.title),
                                                           .titleColor = _B_,
                                                           .titlePoint = TitlePlace::Bottom,
                                                           .borderSize = 15});
    if (!tile) continue;
    tiles_.push_back({.view = *tile, .scenePathName = std::string(topic.scene)});
    children.push_back(*tile);
  }
  children.push_back(fst_newHideRect(kEndSpace));
  // The strip spans the whole screen, so that a wide one shows more tiles, none cut at the content's edge, and its
  // tint lies over the whole backdrop rather than as a band with seams.
  strip_ = slot(2).insert(mScrollView({.x = centerX,
                                       .y = centerY,
                                       .svW = actualW,
                                       .svH = 720,
                                       .t_children = children,
                                       .isOrientation = Orientation::Horizontal,
                                       .isBounceEnabled = true,
                                       .fun_touchTarget = [this](const TouchEvent&) { onTileTapped(); }}));
}

// The topic's scene when the app has one; otherwise the change only says "Temporary closed!" and the menu stays.
void EnglishTheme::onTileTapped() {
  const Object target = strip_->touchTarget();
  const auto tile = std::ranges::find_if(tiles_, [&](const Tile& each) { return each.view == target; });
  if (tile == tiles_.end()) return;
  if (tile->scenePathName.empty()) return (void)Toast::show("Temporary closed!");
  goScene(tile->scenePathName);
}

void EnglishTheme::onBack() { goScene(SubjectEnglish::kName); }

void EnglishTheme::didHide() {
  printLine("-----------------------------");
  PlainScene::didHide();
}

// Left for a topic it stays, to be come back to; left for the English menu it goes.
bool EnglishTheme::removesWhenHidden() const { return scenes::currentName() == SubjectEnglish::kName; }

}  // namespace app
