#include <algorithm>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/alphabet_tracing.hpp"

// The tracing board's screen as it is first laid out: the wooden board with its tiles, and what waits off screen.
namespace app {
namespace {

using unit::alphabet_tracing::SideButton;
using unit::alphabet_tracing::WordSlot;

// Five rows of letters; the middle row has six.
constexpr std::array<int, 5> kRowSizes = {5, 5, 6, 5, 5};
// The diagonal of a tile's letter, and the steps between tiles: the outer letters stay inside the board's face,
// clear of its wooden rim.
constexpr double kLetterSize = 86;
constexpr double kStep = 112, kStepOfSix = 92, kRowStep = 75;
const std::array<const char*, 3> kModePictures = {"btn_153.png", "btn_140.png", "btn_126.png"};

Vec2 boardCentre() { return {centerX, centerY - 60}; }

}  // namespace

void AlphabetTracing::fun_buildContent() {
  const Vec2 centre = boardCentre();
  // The board stands on the toy-brick wall of the word explorer, which fills every screen's margins.
  slot(1)
      .insert(sia_make_landscapeBg({.imgName = "bg_toy_brick_2.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 2,
                                    .yScale = std::max(2.0, actualH / 320)}))
      .at(centerX, centerY);
  newImage(slot(10), std::string(imagesPath) + "bg_hollow_1.png").at(centre.x, centre.y).scaled(3.12, 2.31);
  newImage(slot(8), std::string(imagesPath) + "frame_wood_2.png").at(centre.x, centre.y).scaled(3.3);
  buildTiles();
  buildSideButtons();
  casePanel_ = make<unit::alphabet_tracing::CasePanel>(layer(5));
  casePanel_.onTouch([this](const TouchEvent& touch) {
    if (acceptPress(touch)) onCaseTouched();
    return kConsume;
  });
  autoplayButton_ = layer(6).insert(sia_make_btn_autoplay({.x = screenRight - 99, .y = screenTop + 66}));
  autoplayButton_.onTouch([this](const TouchEvent& touch) {
    if (acceptPress(touch)) onAutoplayTouched();
    return kConsume;
  });
  buildWordPictures();
}

void AlphabetTracing::buildTiles() {
  const Vec2 centre = boardCentre();
  int letter = 1;
  for (int row = 1; row <= 5; ++row) {
    const int size = kRowSizes[static_cast<std::size_t>(row - 1)];
    for (int i = 1; i <= size; ++i, ++letter) {
      Tile& tile = tiles_[static_cast<std::size_t>(letter - 1)];
      // The row of six stands closer, so that its ends stay on the board rather than on its rim.
      const double step = size == 6 ? kStepOfSix : kStep;
      const double x = centerX + (i - (size + 1) / 2.0) * step;
      const double y = centre.y + (row - 3) * kRowStep;
      tile.view = newGroup(slot(8)).at(x, y);
      // Clear, yet it takes the touches: a faint fill would show where the tiles overlap.
      newRoundedRect(tile.view, step, kRowStep, 30).tinted({0, 0, 0, 0}).setHitTestable(true);
      const std::string number = std::to_string(letter) + ".png";
      // Sized to stay inside their tile, so that neighbours never touch.
      tile.upper = newImage(tile.view, std::string(qoxImgPath) + "az_u_6_" + number);
      tile.lower = newImage(tile.view, std::string(qoxImgPath) + "az_l_6_" + number).hidden();
      f_objScaleToPixelSize(tile.upper, kLetterSize);
      f_objScaleToPixelSize(tile.lower, kLetterSize);
      // Off the board, a quarter turn on from where the tile stands, so that the tiles swirl away, and far enough
      // that none is left in a corner.
      const double angle = std::atan2(y - centre.y, x - centre.x);
      const double away = std::max(0.6 * actualW, std::hypot(actualW / 2, actualH / 2 + 60) + 90);
      tile.board = {x, y};
      tile.away = centre + Vec2{-std::sin(angle), std::cos(angle)} * away;
      tile.view.onTouch([this, letter](const TouchEvent& touch) {
        if (acceptPress(touch)) fun_touchBegan_alphabet(letter);
        return kConsume;
      });
    }
  }
}

void AlphabetTracing::buildSideButtons() {
  for (int mode = 1; mode <= 3; ++mode) {
    // Low enough that the first stays clear of the autoplay button above it.
    const Vec2 rest{810, centerY + (mode - 2) * 140 + 10};
    auto& button = modeButtons_[static_cast<std::size_t>(mode - 1)];
    button = make<SideButton>(slot(9), std::string(imagesPath) + kModePictures[mode - 1], 150, rest, false, mode);
    button.onTouch([this, mode](const TouchEvent& touch) {
      if (acceptPress(touch)) fun_touchBegan_abcType(mode);
      return kConsume;
    });
  }
  for (int arrow = 1; arrow <= 2; ++arrow) {
    const Vec2 rest{centerX - 330, centerY + (arrow - 1.5) * 90 - 90};
    auto& button = arrows_[static_cast<std::size_t>(arrow - 1)];
    button = make<SideButton>(slot(9), std::string(imagesPath) + "arrow_12.png", 80, rest, true, arrow);
    if (arrow == 2) button->picture().setRotation(180);
    button.onTouch([this, arrow](const TouchEvent& touch) {
      if (acceptPress(touch)) fun_touchBegan_btn_perviousAndNext(arrow);
      return kConsume;
    });
  }
}

void AlphabetTracing::buildWordPictures() {
  // Beside the board where the screen is wide; where its margins are narrower, each picture keeps to the room
  // between the screen's edge and the arrows on the left or the mode buttons on the right, and stays whole.
  constexpr double kGap = 6;
  constexpr double kModesRight = 810 + 55;
  const double arrowsLeft = centerX - 330 - 40;
  const WordSlot::Room left{screenLeft + kGap, arrowsLeft - kGap}, right{kModesRight + kGap, screenRight - kGap};
  const std::array<Vec2, 3> rests = {Vec2{-36, 210}, Vec2{999, 210}, Vec2{999, 486}};
  for (int i = 1; i <= 3; ++i) {
    const Vec2 rest = rests[static_cast<std::size_t>(i - 1)];
    const Vec2 off{i == 1 ? screenLeft : screenRight, rest.y};
    wordSlots_[static_cast<std::size_t>(i - 1)] = make<WordSlot>(
        slot(10), rest, off, i,
        [this](WordSlot& slot, const TouchEvent& touch) {
          if (acceptPress(touch)) onWordSlotTouched(slot);
        },
        [this, i] {
          f_audioPlay();
          wordSlots_[static_cast<std::size_t>(i - 1)]->fun_backToInit();
          wordPanel_->fun_removeWordLetter();
        },
        i == 1 ? left : right);
  }
  wordPanel_ = make<unit::alphabet_tracing::WordPanel>(slot(10)).at(centerX, centerY + 168);
  wordPanel_.onTouch([this](const TouchEvent& touch) {
    if (acceptPress(touch)) wordPanel_->read();
    return kConsume;
  });
}

}  // namespace app
