/*
 * Builds the backdrop and a sideways strip of lesson cards, then turns a tap on the strip into a
 * scene change. The constructor builds everything once. Each lesson of the table becomes a card
 * whose group is held both in `cards_` and among the strip's children, and the touch callback
 * finds the tapped card again by that shared group. The busy hold taken there keeps a second tap
 * from opening another scene.
 */
#include "src/unit/mu_01_05_0001_unit_menu/unit_menu.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/area_totem.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace app {
namespace {

constexpr Millis kCardHold = 1000ms;  // A lesson takes a moment to open; a second tap must not start another.

struct Entry {
  std::string_view scene;
  std::string_view icon;
};
// Another lesson takes a row here and a larger array size; the cards follow the table's order from
// left to right.
constexpr std::array<Entry, 3> kLessons = {{{"src.unit.u_01_05_0102", "icon_u_01_05_0102.png"},
                                            {"src.unit.u_01_05_0103", "icon_u_01_05_0103.png"},
                                            {"src.unit.u_01_05_0104", "icon_u_01_05_0104.png"}}};

}  // namespace

UnitMenu::UnitMenu(const SceneParams& params) : SceneFrame({.staysWhenOwnHome = false}, params) { fun_buildContent(); }

void UnitMenu::fun_buildContent() {
  slot(9)
      .insert(sia_make_landscapeBg({.imgName = "bg_simple_wood_1.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 2,
                                    .yScale = 2,
                                    .cloneLength = 2}))
      .at(centerX, centerY);
  std::vector<std::string> capitals;
  // The letters' pictures are numbered from 1, so this runs from "az_u_6_1.png" to
  // "az_u_6_26.png".
  for (int n = 1; n <= 26; ++n) capitals.push_back(std::string(qoxImgPath) + "az_u_6_" + std::to_string(n) + ".png");
  slot(9).insert(fst_areaTotem({.x = centerX,
                                .y = centerY,
                                .pointGapPixelSize = 192,
                                ._color_ = Color::grey(0.9).withAlpha(0.9),
                                .t_imgPathName = capitals}));

  // Spacers as wide as the letterbox margin, so that the row starts at the content's left edge.
  std::vector<Object> children = {fst_newHideRect(std::abs(screenLeft))};
  for (const Entry& lesson : kLessons) {
    // The card is stored first and its group is then handed to the strip, since `fun_touchTarget`
    // compares the touched object with `cards_`.
    cards_.push_back(makeCard(std::string(lesson.scene), std::string(lesson.icon)));
    children.push_back(cards_.back().view);
  }
  children.push_back(fst_newHideRect(std::abs(screenLeft)));
  strip_ = slot(11).insert(mScrollView({.x = centerX,
                                        .y = centerY + 30,
                                        .svW = actualW,
                                        .svH = 480,
                                        .t_children = children,
                                        .gapPixel_children = 15,
                                        .isOrientation = Orientation::Horizontal,
                                        .backgroundColor = Color::grey(1).withAlpha(0),
                                        .isBounceEnabled = true,
                                        .fun_touchTarget = [this](const TouchEvent&) { fun_touchTarget(); },
                                        .fun_reachedTopLimit = [] { printLine("sv fun_reachedTopLimit "); },
                                        .fun_reachedBottomLimit = [] { printLine("sv fun_reachedBottomLimit "); },
                                        .fun_reachedLeftLimit = [] { printLine("sv fun_reachedLeftLimit "); },
                                        .fun_reachedRightLimit = [] { printLine("sv fun_reachedRightLimit "); }}));
}

// Keeps the plate as `rect_bg` beside the group, because `fun_touchTarget` recolours the plate
// alone and leaves the icon as it is.
UnitMenu::Card UnitMenu::makeCard(std::string sceneName, const std::string& icon) {
  Card card{.view = newGroup(stage()), .sceneName = std::move(sceneName)};
  card.rect_bg = newRoundedRect(card.view, 384, 384, 30).tinted(_xw_7_2);
  f_objScaleToPixelSize(newImage(card.view, std::string(imagesPath) + icon), 450);
  return card;
}

void UnitMenu::fun_touchTarget() {
  const Object target = strip_->touchTarget();
  const auto chosen = std::ranges::find_if(cards_, [&](const Card& card) { return card.view == target; });
  // The test against `end()` has to come first: below this line `chosen` is dereferenced. A tap
  // during the hold changes no colour and plays no sound.
  if (chosen == cards_.end() || busy().isBusy()) return;  // A spacer; or refused without a word.
  // Taken before the scene change is asked for, so that a tap arriving while the lesson opens
  // meets the busy test above.
  busy().hold(kCardHold);
  f_audioPlay();
  // All plates go back to the plain colour first, which leaves one card at most marked as chosen.
  for (const Card& card : cards_) card.rect_bg.setFillColor(_xw_7_2);
  chosen->rect_bg.setFillColor(_xw_7_3);
  fun_goScene(chosen->sceneName);
}

}  // namespace app
