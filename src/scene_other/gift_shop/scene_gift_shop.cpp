#include "src/scene_other/gift_shop/scene_gift_shop.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/area_totem.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/scene_other/gift_shop/monster_page.hpp"
#include "src/scene_other/gift_shop/shop_pictures.hpp"
#include "src/scene_other/gift_shop/sticker_page.hpp"

namespace app {
namespace {

constexpr int kMusicChannel = 2;
constexpr double kContentWidth = 900, kContentHeight = 480;
constexpr double kContentGap = 15;
constexpr double kAlbumMargin = 30;  // Between the panel's edge and an album's nearest picture.
const std::string kMusic = "sounds/se/mbg_m_zangyousenshi_5.mp3";

}  // namespace

SceneGiftShop::SceneGiftShop(const SceneParams& params) : SceneFrame({.readsParams = false, .layerCount = 7}, params) {
  buildBackground();
  buildContent();
  buildTabs();
}

void SceneGiftShop::buildBackground() {
  slot(8)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_simple_25.png", .imagesPath = std::string(imagesPath), .xScale = 2.1, .yScale = 2.4}))
      .at(centerX, centerY);
  newRoundedRect(slot(9), 960, 560, 15).at(centerX, centerY - 40).tinted(_My_1_R_);
  newRoundedRect(slot(10), 900, 480, 15).at(centerX, centerY).tinted(_My_1_1_);
  slot(10)
      .insert(
          fst_border(960, 640,
                     {.borderSize = 45,
                      .color = Color{0, 0, 0, 0},
                      .borderGap = 45,
                      .t_totemImagePathName = {sharePicture("cookies_love_24.png"), sharePicture("cookies_love_19.png"),
                                               sharePicture("cookies_2.png"), sharePicture("cookies_3.png"),
                                               sharePicture("candy_8.png"), sharePicture("candy_9.png")}}))
      .at(centerX, centerY);
  slot(8)
      .insert(fst_areaTotem(
          {.pointGapPixelSize = 128,
           .t_imgPathName = {std::string(qoxImgPath) + "gift_5.png", std::string(qoxImgPath) + "gift_6.png",
                             std::string(qoxImgPath) + "gift_7.png", sharePicture("gift_1.png"),
                             sharePicture("gift_2.png"), sharePicture("gift_3.png"), sharePicture("gift_4.png"),
                             sharePicture("gift_9.png"), sharePicture("gift_10.png")}}))
      .at(centerX, centerY);
}

void SceneGiftShop::buildContent() {
  goldPage_ = make<GoldPage>(stage(), *this);
  sv_contentView_ = mScrollView({.x = centerX,
                                 .y = centerY,
                                 .svW = kContentWidth,
                                 .svH = kContentHeight,
                                 .t_children = std::vector<Object>{goldPage_},
                                 .gapPixel_children = kContentGap,
                                 .isOrientation = Orientation::Horizontal,
                                 .isBounceEnabled = true,
                                 .fun_touchTarget = [this](const TouchEvent&) { onContentTapped(); }});
  slot(10).insert(sv_contentView_);
}

// An album keeps a margin from the panel's left edge and, on a screen short enough that the back button reaches
// down over its first row, starts right of the button, so that no picture lies under it until the album is scrolled.
Object SceneGiftShop::albumLead() {
  const double left = centerX - kContentWidth / 2, top = centerY - kContentHeight / 2;
  const Bounds button = backButton().contentBounds();
  double lead = kAlbumMargin;
  if (button.yMax > top + kAlbumMargin) lead = std::max(lead, button.xMax + kContentGap - left);
  return newRect(stage(), lead - kContentGap, kContentHeight).tinted(Color{1, 1, 1, 0});
}

Plate SceneGiftShop::makeTab(const std::string& label, double pixelSize) {
  Plate tab = fst_newTextImg({.imgPathName = sharePicture("frame_wood_2.png"),
                              .pixelSize = pixelSize,
                              .text = label,
                              .textColor = Color{0.3, 0.75, 1, 1}});
  f_objScaleToHeightSize(tab.text_, 80);
  // The label keeps clear of the posts at the sign's sides.
  const double widest = std::min(256.0, tab.width() * 0.66);
  if (tab.text_.scaledSize().x > widest) f_objScaleToWidthSize(tab.text_, widest);
  return tab;
}

// The strip is as wide as the content, but on a narrow screen the back button stands over its left end: there the
// strip begins right of the button, and the three tabs share what is left, so that every tab can be read and reached
// without scrolling and no part of the strip lies under the button.
void SceneGiftShop::buildTabs() {
  constexpr double kFullWidth = 960;
  constexpr double kGap = 15;
  const double stripLeft = centerX - kFullWidth / 2;
  const double covered = std::clamp(backButton().contentBounds().xMax + kGap - stripLeft, 0.0, kFullWidth / 2);
  const double stripWidth = kFullWidth - covered;
  std::vector<Object> tabs;
  const double tabWidth = (stripWidth - 2 * kGap) / 3;
  for (const std::string label : {"GOLD", "STICKER", "MONSTER"}) {
    // The strip places each tab by its own size, not its scale: a tab too wide is made again smaller.
    double pixelSize = 512;
    Plate tab = makeTab(label, pixelSize);
    if (tab.width() > tabWidth) {
      pixelSize *= tabWidth / tab.width();
      tab.remove();
      tab = makeTab(label, pixelSize);
    }
    tabs_.push_back({tab, label});
    tabs.push_back(tab);
  }
  tabStrip_ = mScrollView({.x = stripLeft + covered + stripWidth / 2,
                           .y = centerY - 280,
                           .svW = stripWidth,
                           .svH = 80,
                           .t_children = tabs,
                           .gapPixel_children = kGap,
                           .isOrientation = Orientation::Horizontal,
                           .isBounceEnabled = true,
                           .fun_touchTarget = [this](const TouchEvent&) {
                             for (const auto& [tab, label] : tabs_) {
                               if (tab == tabStrip_->touchTarget()) onTabTapped(label);
                             }
                           }});
  slot(10).insert(tabStrip_);
}

// The page shown is thrown away with everything in it and built again from what is stored. During a coin run the tabs
// wait: the run ends by writing the transfer and freeing the shop, and must not be cut short.
void SceneGiftShop::onTabTapped(const std::string& label) {
  if (goldPage_ && goldPage_->isRunning()) return;
  f_audioPlay();
  sv_contentView_->fun_removeSvData();
  goldPage_ = {};
  std::vector<Object> page;
  if (label == "STICKER") {
    titleLabel_ = label;
    page = {albumLead(), make<StickerPage>(stage(), *this)};
  } else if (label == "MONSTER") {
    titleLabel_ = label;
    page = {albumLead(), make<MonsterPage>(stage(), *this)};
  } else {
    titleLabel_ = "GOLD";
    goldPage_ = make<GoldPage>(stage(), *this);
    page = {goldPage_};
  }
  sv_contentView_->fun_insertSvData(page);
}

void SceneGiftShop::onContentTapped() {
  if (currentTouchChildTarget_ && openTouched_) openTouched_();
}

void SceneGiftShop::touched(Object target, Callback open) {
  currentTouchChildTarget_ = target;
  openTouched_ = std::move(open);
}

void SceneGiftShop::clearTouched() {
  currentTouchChildTarget_ = {};
  openTouched_ = {};
}

// One stop request suppresses exactly one restart: the stop's own completion finds the flag and clears it.
void SceneGiftShop::fun_audioPlayBGM() {
  if (!isBgmStop_) {
    const std::vector<std::string> tracks = {kMusic};
    bgm_channel_ = f_audioPlayRandom(
        tracks, 0, {.channel = kMusicChannel, .onComplete = whileAlive([this] { fun_audioPlayBGM(); })});
  }
  isBgmStop_ = false;
}

void SceneGiftShop::stopMusic() {
  isBgmStop_ = true;
  audio::stop(bgm_channel_);
}

}  // namespace app
