#include "src/unit/u_01_05_0010_word_explorer/word_explorer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/area_totem.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/settings_panel.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/unit/u_01_05_0010_word_explorer/category_card.hpp"
#include "src/unit/u_01_05_0010_word_explorer/colour_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/letter_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/number_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/picture_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/shape_view.hpp"
#include "src/unit/u_01_05_0010_word_explorer/test_picker.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_level.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app {

namespace explorer = unit::word_explorer;

namespace {

constexpr Color kTeal{0.3, 0.6, 0.6, 1};
constexpr std::string_view kWelcomePage = "src.scene_other.scene_welcome";
constexpr int kSlotBackground = 7, kSlotBoard = 8, kSlotStrip = 9, kSlotView = 10;
// The test picker and the test lie over everything in the top layer, so that they go with the scene.
constexpr int kLayerDetail = 4, kLayerButtons = 6, kLayerTrace = 7, kLayerTest = 8;
// The gear and the test button stand in a column this wide at the screen's right, under the autoplay button and the
// views' trace button. Where the margins beside the board are narrower, the strip leaves a column this wide at each
// side, so that they cover no card.
constexpr double kSideColumn = 150;
constexpr double kButtonSize = 128;  // The buttons' diagonal.
constexpr double kTestSize = 96;     // Smaller, since it pulses to 1.6 times its size.
constexpr double kTestY = 370, kGearY = 520;
// The blackboard stands 40 above the middle, but never higher than its top edge showing whole on a short screen.
constexpr double kBoardHalfHeight = 290 * 2.1 / 2;
// While the strip is moved from its rest, its ends fade into the board, so that a card running on past them reads as
// more to come.
constexpr double kStripFade = 70;
constexpr double kCardStep = 1.2 * explorer::kCardWidth;

double stripWidth() { return std::min(960.0, actualW - 2 * kSideColumn); }
// At rest the strip shows whole cards from end to end, shrunk a little where the window holds a part of one more.
double cardScale() {
  const double gap = kCardStep - explorer::kCardWidth;
  const double cards = std::ceil((stripWidth() + gap) / kCardStep - 0.01);
  return std::min(1.0, stripWidth() / (cards * kCardStep - gap));
}
double boardY() { return std::max(centerY - 40, screenTop + kBoardHalfHeight + 4); }

}  // namespace

WordExplorer::WordExplorer(const SceneParams& params) : SceneFrame({.cancelsOwnTimers = true}, params) {
  explorer::prepareDataSet();
  buildBackground();
  buildGear();
  buildTestButton();
  buildStrip();
  buildAutoplayButton();
}

void WordExplorer::buildBackground() {
  qox::LandscapeBackground bricks =
      qox::sia_make_landscapeBg({.imgName = "bg_toy_brick_2.png",
                                 .imagesPath = std::string(imagesPath),
                                 .xScale = 2,
                                 .yScale = std::max(2.0, actualH / 320)});  // Tall screens too.
  slot(kSlotBackground).insert(bricks).at(centerX, centerY);
  newImage(slot(kSlotBoard), std::string(imagesPath) + "blackboard_1.png").scaled(2.4, 2.1).at(centerX, boardY());
  newRect(slot(kSlotStrip), 960, 560).tinted(kTeal).at(centerX, boardY());
}

void WordExplorer::buildGear() {
  Shape gear = newImage(layer(kLayerButtons), std::string(qoxImgPath) + "gear_setting_2.png");
  qox::f_objScaleToPixelSize(gear, kButtonSize);
  gear.at(screenRight - explorer::kSideButtonInset, kGearY);
  gear.onTouch([this](const TouchEvent& touch) {
    if (isAutoPlay_) {
      refuseDuringAutoplay();
    } else if (touch.began()) {
      f_audioPlay();
      const std::string file(explorer::kDataSetFile);
      qox::sia_show_settingSV({.fileNameDataSet = file, .tt_settingData = qox::loadDataSet(file)});
    }
    return kConsume;
  });
}

void WordExplorer::buildTestButton() {
  Shape button = newImage(layer(kLayerButtons), std::string(imagesPath) + "girl_test_1.png");
  qox::f_objScaleToPixelSize(button, kTestSize);
  button.at(screenRight - explorer::kSideButtonInset, kTestY);
  qox::click_effect_1(button, {.time = 1666ms, .iterations = 0});  // Its own tag: closing a view leaves it.
  button.onTouch([this](const TouchEvent& touch) {
    if (isAutoPlay_) {
      refuseDuringAutoplay();
    } else if (touch.began()) {
      f_audioPlay();
      fun_showTestPicker();
      fun_adShow(AdKind::Interstitial);
    }
    return kConsume;
  });
}

void WordExplorer::fun_showTestPicker() { make<explorer::TestPicker>(layer(kLayerTest), ownTag()); }

void WordExplorer::buildStrip() {
  Group row = newAnchoredGroup(slot(kSlotStrip));
  int index = 0;
  for (const explorer::Category& category : explorer::categories()) {
    Group card = explorer::categoryCard(category, index, [this, &category] { lastTouched_ = &category; });
    row.insert(card).scaled(cardScale()).at(index * kCardStep * cardScale(), 0);
    ++index;
  }
  auto strip = qox::mScrollView({.x = centerX,
                                 .y = boardY(),
                                 .svW = stripWidth(),
                                 .svH = 560,
                                 .t_children = std::vector<Object>{row},
                                 .gapPixel_children = 15,
                                 .isOrientation = qox::Orientation::Horizontal,
                                 .hideBackground = true,
                                 .isBounceEnabled = true,
                                 .fun_touchTarget =
                                     [this](const TouchEvent&) {
                                       if (lastTouched_) openCategory(*lastTouched_);
                                     },
                                 .fun_endedSv = [](const TouchEvent&) { f_audioPlay("sounds/se/by_chance.mp3"); }});
  slot(kSlotStrip).insert(strip);
  // The fades show only while the strip is on its way between its two rests, at the first cards and at the last, so
  // that the cards at either rest read whole.
  std::array<Shape, 2> fades;
  for (int side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1 : 1;
    const Shape fade =
        newRect(slot(kSlotStrip), kStripFade, 560).at(centerX + sign * (stripWidth() - kStripFade) / 2, boardY());
    fade.setFill(GradientFill{kTeal.withAlpha(0), kTeal, side == 0 ? Direction::Left : Direction::Right});
    fade.setTouchable(false);
    fades[static_cast<std::size_t>(side)] = fade;
  }
  const double far = std::max(0.0, row.contentBounds().width() - stripWidth());
  const auto follow = [held = strip.weak(), fades, far] {
    const auto shown = held.lock();
    if (!shown) return;
    const double offset = -shown->contentPosition().x;
    const double away = std::clamp(std::min(offset, far - offset) / kStripFade, 0.0, 1.0);
    for (const Shape& fade : fades) fade.setAlpha(away);
  };
  follow();
  strip.eachFrame(follow);
}

void WordExplorer::buildAutoplayButton() {
  // At the head of the right-hand column, a little smaller, so that it keeps off the view's top-right picture.
  g_btn_autoPlay_ =
      qox::sia_make_btn_autoplay({.x = screenRight - explorer::kSideButtonInset, .y = screenTop + 60}).scaled(0.85);
  layer(kLayerButtons).insert(g_btn_autoPlay_);
  g_btn_autoPlay_.setVisible(false);
  g_btn_autoPlay_.onTouch([this](const TouchEvent& touch) {
    if (!touch.began() || busy().refuses(touch)) return kConsume;
    busy().hold(BusyFlag::kPressTime);
    f_audioPlay();
    isAutoPlay_ = !isAutoPlay_;
    timer::cancel(ownTag());
    if (isAutoPlay_) {
      g_btn_autoPlay_->fun_autoplayOn();
      if (currentView_) currentView_->startWalk();
    } else {
      if (currentView_) currentView_->walkStopped();
      g_btn_autoPlay_->fun_autoplayOff();
    }
    return kConsume;
  });
}

void WordExplorer::openCategory(const explorer::Category& category) {
  if (fun_mediationCanShow(AdKind::Interstitial)) fun_mediationShow();
  fun_adShow(AdKind::Interstitial);
  qox::f_audioPlayWords(category.key, qox::kVoice, 2);
  g_btn_autoPlay_.setVisible(true);
  fun_makeTotem(explorer::totemPictures(category));
  explorer::ViewHost host{.isAutoPlay = [this] { return isAutoPlay_; },
                          .tag = ownTag(),
                          .detailLayer = layer(kLayerDetail),
                          .trace = [this](const std::string& word) { trace(word); },
                          .refuseDuringAutoplay = [this] { refuseDuringAutoplay(); }};
  if (category.key == "ALPHABETS") {
    currentView_ = make<explorer::LetterView>(slot(kSlotView), std::move(host));
  } else if (category.key == "NUMBERS") {
    currentView_ = make<explorer::NumberView>(slot(kSlotView), std::move(host));
  } else if (category.key == "SHAPES") {
    currentView_ = make<explorer::ShapeView>(slot(kSlotView), std::move(host));
  } else if (category.key == "COLORS") {
    currentView_ = make<explorer::ColourView>(slot(kSlotView), std::move(host), currentColorTouchItemIndex_);
  } else {
    currentView_ = make<explorer::PictureView>(slot(kSlotView), std::string(category.key), explorer::wordsOf(category),
                                               std::move(host));
  }
  currentView_.at(centerX, boardY());
}

void WordExplorer::fun_makeTotem(const std::vector<std::string>& pictures) {
  if (totem_) totem_.remove();
  totem_ = qox::fst_areaTotem({.pointGapPixelSize = 128,
                               .minPixelSize = 100,
                               .maxPixelSize = 192,
                               ._color_ = {0.9, 0.9, 0.9, 0.9},
                               .t_imgPathName = pictures});
  slot(kSlotBackground).insert(totem_).at(centerX, centerY);
}

void WordExplorer::trace(const std::string& word) {
  f_audioPlay();
  layer(kLayerTrace).insert(explorer::openTrace(word, explorer::traceLevel()));
}

void WordExplorer::refuseDuringAutoplay() const {
  if (qox::Toast::stackLength() == 0) {
    qox::Toast::show("Please turn off automatic first!", 2000ms, qox::Toast::Place::Middle);
  }
}

// Home rather than the screen before; when the explorer is home itself, the title page in front of it. Entered with
// no params at all, as only tools do, it simply goes back.
std::string WordExplorer::backTarget() const {
  const SceneParams& given = params();
  if (given.homeScene.empty()) return SceneFrame::backTarget();
  if (given.homeScene != name()) return given.homeScene;
  return given.welcomeScene.empty() ? std::string(kWelcomePage) : given.welcomeScene;
}

bool WordExplorer::backStaysHere() {
  if (isAutoPlay_) {
    refuseDuringAutoplay();
    return true;
  }
  if (currentView_ && currentView_->closeDetail()) return true;
  if (!currentView_) return false;  // The frame leaves, or waits out the busy moment.
  if (busy().isBusy()) return true;
  busy().hold(BusyFlag::kPressTime);
  timer::cancel(ownTag());
  tween::cancelTag(ownTag());
  g_btn_autoPlay_.setVisible(false);
  currentView_.remove();
  currentView_ = {};
  return true;
}

}  // namespace app
