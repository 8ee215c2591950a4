#include "src/scene_other/gift_shop/gold_page.hpp"

#include <algorithm>
#include <cmath>

#include "engine/widgets/alert.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects_animation/breathing.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/ads/ad_globals.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/scene_other/gift_shop/chest_transfer.hpp"
#include "src/scene_other/gift_shop/shop_pictures.hpp"

namespace app {
namespace {

constexpr Vec2 kWalletAt{-240, -150};
constexpr Vec2 kCoinStart{0, 90};  // Above the chest's lid.
constexpr Millis kCoinGap = 300ms;
const Color kEmptyChest = Color::grey(0.6);

}  // namespace

GoldPage::GoldPage(Shop& shop) : shop_(shop) {
  // The whole page swallows touches, so it never scrolls and nothing behind it hears them.
  newRect(view(), 900, 480).faded(0.01).onTouch([](const TouchEvent&) { return kConsume; });

  coinIcon_ = newImage(view(), sharePicture("coin_41.png")).at(kWalletAt);
  f_objScaleToPixelSize(coinIcon_, 192);
  iconScale_ = coinIcon_.xScale();
  wallet_ = sia_make_nums({.value = 0, .scale = 0.45, .style = 3, .spacing = 6, .maximum = 99999});
  view().insert(wallet_).at(180, -150);

  total_ = shown_ = fst_getLocalNumData(kGoldTotal);
  pending_ = fst_getLocalNumData(kGoldInTheGame);
  wallet_->fun_set_num(total_);
  buildChest();
  if (IS_OPEN_AD) buildOffer();
}

void GoldPage::buildChest() {
  chest_ = fst_displayNewGroup({sharePicture("treasure_chest_11.png"), sharePicture("treasure_chest_13.png")});
  view().insert(chest_).at(0, 240);
  chest_.setAnchor(0.5, 1);
  if (pending_ <= 0) {
    chest_.setFillColor(kEmptyChest);
  } else {
    effect_anim_xyScale(chest_, {.time = 900ms, .xScale = 1.1, .yScale = 1.1, .tag = shop_.tag()});
  }
  chest_.onTouch([this](const TouchEvent& touch) { return onChestTouched(touch); });
}

bool GoldPage::onChestTouched(const TouchEvent& touch) {
  if (shop_.busy().refuses(touch) || !touch.began()) return kConsume;
  if (pending_ <= 0) {
    shop_.busy().hold(BusyFlag::kPressTime);
    shake(chest_);
    f_audioPlay("sounds/se/coin06.mp3");
    return kConsume;
  }
  shop_.busy().hold();  // Until the last coin has landed.
  runCoins();
  return kConsume;
}

void GoldPage::runCoins() {
  isRunning_ = true;
  chest_.child(0).hide();
  chest_.child(1).show();
  // A coin at least: a stored fraction of one still opens the chest, and its last coin frees the shop.
  const int count = std::max(1, static_cast<int>(std::min<double>(kMostCoins, pending_)));
  const double step = pending_ / count;
  const Vec2 wallet = coinIcon_.localToContent();
  for (int coin = 1; coin <= count; ++coin) {
    const Millis delay = kCoinGap * (coin - 1);
    effect_group_flyOut(view(), {.x = wallet.x,
                                 .y = wallet.y,
                                 .amount = 12,
                                 .t_imgName = {"star_2.png", "star_5.png", sharePicture("coin_41.png")},
                                 .isDelayVisible = false,
                                 .delay = delay,
                                 .time = 2000ms,
                                 .length = 300,
                                 .lengthRange = 200,
                                 .angle = 0,
                                 .angleRange = 180,
                                 .rotation = 0,
                                 .rotationRange = 1800});
    Shape piece = newImage(view(), sharePicture("coin_41.png")).at(kCoinStart).scaled(0.3).hidden();
    tween::to(piece, {.delay = delay,
                      .time = kCoinGap,
                      .position = kWalletAt,
                      .onStart =
                          [piece] {
                            piece.show();
                            f_audioPlay("sounds/se/coin07.mp3");
                          },
                      .onComplete =
                          [this, piece, coin, count, step] {
                            piece.remove();
                            onCoinLanded(coin, count, step);
                          }});
  }
}

void GoldPage::onCoinLanded(int coin, int count, double step) {
  // The icon pulses about the size it was given, not about a plain scale of 1.
  tween::cancelOn(coinIcon_);
  coinIcon_.setScale(iconScale_);
  tween::to(coinIcon_, {.time = 150ms, .scale = iconScale_ * 1.2, .onComplete = [icon = coinIcon_, rest = iconScale_] {
                          icon.setScale(rest);
                        }});
  shown_ = std::floor(shown_ + step);
  wallet_->fun_set_num(shown_);
  if (coin == count) finishRun();
}

void GoldPage::finishRun() {
  chest_.child(0).show();
  chest_.child(1).hide();
  chest_.setFillColor(kEmptyChest);
  tween::cancelOn(chest_);
  if (const std::optional<double> total = fun_moveGoldToTotal(pending_)) {
    total_ = *total;
    pending_ = 0;
  }
  wallet_->fun_set_num(total_);
  isRunning_ = false;
  shop_.busy().hold(BusyFlag::kPressTime);
}

void GoldPage::buildOffer() {
  // A round button with the wallet's coin at its left end, so that the words read as coins to be had.
  constexpr double kW = 270, kH = 84;
  Plate offer = fst_newTextRoundRect({.w = kW,
                                      .h = kH,
                                      .cornerRadius = kH / 2,
                                      .objColor = _xw_1_2,
                                      .objColor2 = _xw_1_2,
                                      .strokeColor = _xw_1_3,
                                      .text = "Get 200P",
                                      .textColor = _xw_1_1});
  Shape coin = newImage(offer, sharePicture("coin_41.png")).at(-kW / 2 + kH / 2, 0);
  f_objScaleToPixelSize(coin, kH);
  const double textLeft = coin.contentBounds().xMax - offer.contentBounds().xMin + 8;
  f_objScaleToHeightSize(offer.text_, 0.56 * kH);
  const double room = kW - textLeft - kH / 3;
  if (offer.text_.scaledSize().x > room) f_objScaleToWidthSize(offer.text_, room);
  offer.text_.setPosition(-kW / 2 + textLeft + room / 2, 0);
  view().insert(offer).at(300, 180);
  offer.onTouch([offer](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    f_audioPlay();
    showAlert({.title = "Ad",
               .message = "Watch the full video ad.\nGet 200 P coins.",
               .buttons = {{.label = "OK",
                            .action =
                                [offer] {
                                  f_audioPlay();
                                  click_effect_1(offer);
                                  AD_REWARDED_VIDEO_REWARD_TYPE = "GET_200P";
                                  fun_adShow(AdKind::RewardedVideo);
                                }},
                           {.label = "NO", .action = [] { f_audioPlay(); }}}});
    return kConsume;
  });
}

}  // namespace app
