#include "src/prototypes/welcome_page/scene_welcome.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "config.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/check_network.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/store_version.hpp"
#include "qox/globals/fun/touch_ban.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_animation/letter_cycle.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/word_record.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/frame/scene_log.hpp"
#include "src/names.hpp"
#include "src/scene_fablewicks/scene_learn_record.hpp"
#include "src/scene_other/gift_shop/scene_gift_shop.hpp"

namespace app {
namespace {

constexpr double kTitleWidth = 660, kTitleHeight = 160;
constexpr double kSpacer = 30;
constexpr double kAboveBanner = 150;  // The entries' middle over the bottom edge, clear of a banner advert there.

FrameOptions welcomeFrame() {
  return {.layerCount = 7, .backLayer = 6, .backKind = BackKind::Tap, .staysAlways = true};
}

// Whole calendar seconds since the app first started on this device.
double secondsOfUse() { return std::floor(clockSeconds()) - gV.FIRST_START_TIME; }

Shape newPicture(Group parent, std::string_view folder, std::string_view name, Vec2 at = {}) {
  return newImage(parent, std::string(folder) + std::string(name)).at(at);
}

}  // namespace

SceneWelcome::SceneWelcome(const SceneParams& params) : SceneFrame(welcomeFrame(), params) {
  const bool looksUp = secondsOfUse() > kLookupAfter || onSimulator;  // Decided once, as the page is built.
  buildScenery();
  buildColumn();
  buildClouds();  // Behind the title, which reads over them.
  buildTitle();
  buildStartArrow();
  if (config::settings().WS_IS_SHOW_RECORD_BOOK) buildRecordBook();
  if (config::settings().WS_IS_SHOW_SHOP) buildGiftShop();
  if (looksUp) lookUpPromotedApps();  // The store's answers come later, when the page is whole.
  watchNetwork();
}

// The gate belongs to the page: it never stays over the screen that shows next, whatever led there.
void SceneWelcome::willHide() {
  SceneFrame::willHide();
  gate_.remove();
}

// Nothing pauses while the page is away: it stays as it is, clouds, arrow and snores included.
void SceneWelcome::didHide() { logScene(name(), "hide did"); }

void SceneWelcome::buildScenery() {
  const Group sky = slot(7), land = slot(9);
  newPicture(sky, qoxImgPath, "bg_sky_.png", {centerX, centerY}).scaled(3.3, 2);
  const LandscapeBackground hills = land.insert(
      sia_make_landscapeBg({.imgName = "bg_tree_space_.png", .xScale = 2.1, .yScale = 2.4, .cloneLength = 1}));
  hills.at(centerX, screenBottom - hills.sH / 2);

  f_objScaleToPixelSize(newPicture(land, qoxImgPath, "tree_forg_snails_.png", {centerX + 250, screenBottom - 215}),
                        512);
  f_objScaleToPixelSize(newPicture(land, qoxImgPath, "tree_10.png", {centerX - 120, screenBottom - 190}), 300);
  const Shape mirrored = newPicture(land, qoxImgPath, "tree_10.png", {centerX + 110, screenBottom - 175});
  f_objScaleToPixelSize(mirrored, 300);
  mirrored.setXScale(-mirrored.xScale());

  const Vec2 chicken{centerX - 300, screenBottom - 95};
  f_objScaleToPixelSize(newPicture(land, qoxImgPath, "chicken_rest_.png", chicken), 200);
  buildSleepingLetters(chicken);
}

// Three snores rising from the chicken, one letter at a time, each letter larger than the last.
void SceneWelcome::buildSleepingLetters(Vec2 chicken) {
  struct Trail {
    Vec2 offset;
    double angle;
    double pixelSize;
  };
  constexpr std::array<Trail, 3> kTrails = {{{{-60, -150}, -60, 64}, {{90, -60}, 15, 32}, {{-120, -30}, -60, 32}}};
  for (const Trail& trail : kTrails) {
    const auto letters = slot(9).insert(effect_anim_text_1({.t_text = {"Z", "Z", "Z", "Z"},
                                                            .pixelSize = trail.pixelSize,
                                                            .addRate = 1.2,
                                                            .gapPixel = -15,
                                                            .angle = trail.angle,
                                                            .t_color = {_W_, _W_, _W_, _W_}}));
    letters.at(chicken + trail.offset);
    letters->fun_animPlay({.time = 600ms});
  }
}

// In front of the trees, which would hide it at the right edge.
void SceneWelcome::buildColumn() {
  const Vec2 at{screenRight - 110, centerY - 10};
  column_ = slot(10).insert(mScrollView({.x = at.x,
                                         .y = at.y,
                                         .svW = 160,
                                         .svH = 240,
                                         .t_children = std::vector<Object>{},
                                         .gapPixel_children = kSpacer,
                                         .isOrientation = Orientation::Vertical,
                                         .isBounceEnabled = true,
                                         .fun_touchTarget = [this](const TouchEvent&) { onColumnTapped(); },
                                         .fun_reachedTopLimit = [] { printLine("sv fun_reachedTopLimit "); },
                                         .fun_reachedBottomLimit = [] { printLine("sv fun_reachedBottomLimit "); },
                                         .fun_reachedLeftLimit = [] { printLine("sv fun_reachedLeftLimit "); },
                                         .fun_reachedRightLimit = [] { printLine("sv fun_reachedRightLimit "); }}));
  column_.hide();
  columnLabel_ =
      slot(7).insert(fst_newTextRoundRect({.w = 90, .h = 40, .strokeWidth = 0, .text = "Reco", .textColor = _W_}));
  columnLabel_.at(at.x, at.y - 120 - 30).hide();
}

// Centred at the top; on a narrow screen it keeps as clear of the back button on the left as of the right edge.
void SceneWelcome::buildTitle() {
  constexpr double kClear = 15;
  const std::string text = params().welcomeSceneTitle.empty() ? "welcome" : params().welcomeSceneTitle;
  const GlyphWord title = slot(7).insert(sia_make_words(text, 1, 4));
  const double widest = std::min(kTitleWidth, 2 * (centerX - backButton().contentBounds().xMax - kClear));
  if (title.height() > kTitleHeight) f_objScaleToHeightSize(title, kTitleHeight);
  if (title.width() * title.xScale() > widest) f_objScaleToWidthSize(title, widest);
  title.at(centerX, screenTop + 40 + title.height() * title.yScale() / 2);
}

// One cloud in each top corner, the right one mirrored so that they are not seen as copies. The back button stands in
// the left corner: that cloud drifts beside it, never under it, and tucks behind the title where the screen is narrow.
void SceneWelcome::buildClouds() {
  constexpr double kMargin = 20, kDrift = 30;
  const Shape left = newPicture(slot(7), imagesPath, "cloud_4.png");
  const double beside = backButton().contentBounds().xMax + kMargin / 2 + kDrift;
  left.at(std::max(screenLeft + kMargin, beside) + left.width() / 2, screenTop + left.height() / 2 + kMargin);
  click_effect_shake_1(
      left,
      {.time = 3333ms, .tag = ownTag(), .iterations = 0, .xShakeLength = kDrift, .yShakeLength = 0, .shakeRate = 0});
  const Shape right = newPicture(slot(7), imagesPath, "cloud_4.png");
  right.at(screenRight - right.width() / 2 - kMargin, screenTop + right.height() / 2 + 30);
  right.setXScale(-right.xScale());
  click_effect_shake_1(
      right, {.time = 3333ms, .tag = ownTag(), .iterations = 0, .xShakeLength = 0, .yShakeLength = 15, .shakeRate = 0});
}

void SceneWelcome::buildStartArrow() {
  const Plate arrow = slot(9).insert(fst_newImgImg({.imgPathName_2 = std::string(qoxImgPath) + "arrow_43.png"}));
  arrow.obj_2.rotated(90).at(arrow.obj_.position() + Vec2{15, -7.5});
  arrow.at(centerX, centerY - 45);
  click_effect_1(arrow, {.time = 1666ms, .tag = ownTag(), .iterations = 0});
  arrow.onTouch([this](const TouchEvent& touch) {
    onStartArrow(touch);
    return kConsume;
  });
}

void SceneWelcome::buildRecordBook() {
  const Shape book = layer(6).insert(newPicture(stage(), imagesPath, "book_8.png"));
  f_objScaleToPixelSize(book, 99);
  book.at(screenRight - 75, screenBottom - kAboveBanner);
  book.onTouch([this, book](const TouchEvent& touch) {
    onRecordBook(book, touch);
    return kConsume;
  });
}

void SceneWelcome::buildGiftShop() {
  const Shape gift = layer(6).insert(newPicture(stage(), qoxImgPath, "gift_6.png"));
  f_objScaleToPixelSize(gift, 99);
  gift.at(screenRight - 175, screenBottom - kAboveBanner);
  gift.onTouch([this](const TouchEvent& touch) {
    onGiftShop(touch);
    return kConsume;
  });
}

// Untagged and never cancelled: once built, the page tells a lost connection over whatever screen shows.
void SceneWelcome::watchNetwork() {
  every(kNetworkWatch, [this] {
    f_checkNetwork(view(), [](bool isReachable) {
      if (isReachable) return;
      showAlert({.message = "Disconnected...\nPlease check the network!", .buttons = {{.label = "OK"}}});
    });
  });
}

// Unreachable at first, nothing is asked for the life of the page. Each app whose store page shows a version joins
// the column, in the order the answers come.
void SceneWelcome::lookUpPromotedApps() {
  f_checkNetwork(view(), [this](bool isReachable) {
    if (!isReachable) return;
    for (const PromotedApp& candidate : promotedApps()) {
      f_getMyAppVersionOnGooglePlayStore(view(),
                                         {.url = storeAddressOf(candidate),
                                          .onFound = [this, candidate](const std::string&) { onAppFound(candidate); }});
    }
  });
}

void SceneWelcome::onAppFound(const PromotedApp& found) {
  found_.push_back(found);
  fillColumn();
}

// The whole column anew from what has been found, between two spacers; it scrolls back to its start.
void SceneWelcome::fillColumn() {
  column_->fun_removeSvData();
  entries_.clear();
  entries_.push_back({.view = fst_newHideRect(kSpacer)});
  for (const PromotedApp& app : found_) {
    if (app.icon.empty()) continue;
    const Group icon = newGroup(stage());
    f_objScaleToPixelSize(newImage(icon, app.icon), 210);
    entries_.push_back({.view = icon, .url = storeAddressOf(app)});
  }
  entries_.push_back({.view = fst_newHideRect(kSpacer)});
  std::vector<Object> children;
  for (const ColumnEntry& entry : entries_) children.push_back(entry.view);
  column_->fun_insertSvData(children);
  column_.show();
  columnLabel_.show();
}

void SceneWelcome::onColumnTapped() {
  if (busy().isBusy()) return;
  busy().hold(BusyFlag::kPressTime);
  const Object target = column_->touchTarget();
  for (const ColumnEntry& entry : entries_) {
    if (entry.view != target || entry.url.empty()) continue;
    f_audioPlay();
    device().openUrl(entry.url);
  }
}

void SceneWelcome::onStartArrow(const TouchEvent& touch) {
  if (!acceptPress(touch)) return;
  f_audioPlay(std::string(sePath) + "bell_m_2.mp3");
  if (secondsOfUse() > kInterstitialAfter) {
    if (fun_mediationCanShow(AdKind::Interstitial)) fun_mediationShow();
    fun_adShow(AdKind::Interstitial);
  }
  if (params().homeScene.empty()) return;
  fun_adShow(AdKind::Banner);
  fun_goScene(params().homeScene);
}

void SceneWelcome::onRecordBook(Object book, const TouchEvent& touch) {
  if (!touch.began() || busy().isBusy()) return;
  busy().hold();  // Until the page shows again, or for a moment after a refusal.
  f_audioPlay();
  if (exists(kWordRecordFile)) {
    click_effect_1(book, {.iterations = 1});
    fun_goScene(SceneLearnRecord::kName);
    fun_adShow(AdKind::Interstitial);
    return;
  }
  shake(book);
  Toast::show("No record.", 2000ms, Toast::Place::Top);
  busy().hold(BusyFlag::kPressTime);
}

// No busy test: the gate that opens is modal and keeps every other touch away.
void SceneWelcome::onGiftShop(const TouchEvent& touch) {
  if (!touch.began()) return;
  f_audioPlay();
  gate_ = sia_show_for_grown_ups(
      {.isClose = true, .onClose = [] { f_audioPlay(); }, .onComplete = view().whileAlive([this] {
         f_touchBan(600ms);
         fun_goScene(SceneGiftShop::kName);
         fun_adShow(AdKind::Interstitial);
       })});
}

}  // namespace app
