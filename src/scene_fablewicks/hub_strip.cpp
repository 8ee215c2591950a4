// The train rides in a strip that a finger drags sideways, with an arrow at each edge for a push of 600. A touch
// claims the unit or bubble it began on; only a tap acts on it, and whatever way a touch ends, the claim goes with it.
#include <algorithm>

#include <fmt/core.h>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "src/scene_fablewicks/scene_game_alphabet.hpp"

namespace app {
namespace {

constexpr double kStripWidth = 1600;
constexpr double kTrainY = 369;
constexpr double kArrowStep = 600;

std::string dragSound() { return fmt::format("{}by_chance.mp3", sePath); }

}  // namespace

void SceneGameAlphabet::buildStrip(Group train) {
  std::vector<Object> children;
  const auto room = [&children](int count) {
    for (int i = 0; i < count; ++i) children.push_back(newRect(stage(), 150, 150).hidden());
  };
  room(2);
  children.push_back(train);
  room(3);
  strip_ = slot(13).insert(mScrollView({
      .x = centerX,
      .y = centerY,
      .svW = kStripWidth,
      .svH = 640,
      .t_children = children,
      .gapPixel_children = 0,
      .isOrientation = Orientation::Horizontal,
      .hideBackground = true,
      .isBounceEnabled = true,
      .fun_touchTarget = [this](const TouchEvent&) { onTrainTapped(); },
      .fun_movedSv = [this](const TouchEvent&) { currentTouchBtn = {}; },
      .fun_endedSv = [](const TouchEvent&) { f_audioPlay(dragSound()); },
      // A touch refused while busy leaves no claim behind for the next tap to act on.
      .fun_ended = [this](const TouchEvent&) { currentTouchBtn = {}; },
  }));
  all_unit_width = train.width();
  train.setY(kTrainY);
}

void SceneGameAlphabet::onTrainTapped() {
  if (busy().isBusy() || !currentTouchBtn) return;
  for (WordBubble& bubble : bubbles_) {
    if (bubble.view == currentTouchBtn) return onBubbleTapped(bubble);
  }
  for (TrainUnit& unit : units_) {
    if (unit.view == currentTouchBtn) return onUnitTapped(unit);
  }
}

// Each arrow is a small round button at an edge, on the line between the cars' cards and their portholes: at the
// height of the cards it lay over one and took the taps meant for it. The banner advert keeps the bottom.
void SceneGameAlphabet::buildArrows() {
  constexpr double kRadius = 42, kBelowMiddle = 50;
  for (const int index : {1, 2}) {
    const Group arrow = newGroup(layer(6));
    newCircle(arrow, kRadius).at(0, 4).tinted(Color{0.8, 0.45, 0.1, 1});  // Its rim, a shade below it.
    newCircle(arrow, kRadius).tinted(Color{1, 0.97, 0.9, 1});
    const bool isLeft = index == 1;
    newImage(arrow, fmt::format("{}arrow_30.png", imagesPath))
        .scaled(1.5 * 0.5, 0.5)
        .tinted(_O_)
        .faded(0.9)
        .rotated(isLeft ? -90 : 90)
        .at(isLeft ? -3 : 3, 0);
    const double inset = kRadius + 8;
    arrow.setPosition(isLeft ? screenLeft + inset : screenRight - inset, centerY + kBelowMiddle);
    arrow.onTouch([this, index, arrow](const TouchEvent& touch) {
      if (touch.began()) onArrow(index, arrow);
      return kConsume;
    });
  }
}

// The left arrow goes on along the train, the right one back towards the locomotive; at its end an arrow shakes.
void SceneGameAlphabet::onArrow(int index, Object arrow) {
  const double farthest = -(all_unit_width - kStripWidth / 2);
  const double offset = strip_->contentPosition().x;
  const bool isOnward = index == 1;
  if (isOnward ? offset <= farthest : offset >= 0) return shake(arrow);
  f_audioPlay(dragSound());
  click_effect_1(arrow);
  const double target = isOnward ? std::max(offset - kArrowStep, farthest) : std::min(offset + kArrowStep, 0.0);
  strip_->scrollToPosition({target, 0}, 300ms);
}

}  // namespace app
