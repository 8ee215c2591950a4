#include "src/scene_other/gift_shop/monster_detail.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/scene_other/gift_shop/capture_game.hpp"
#include "src/scene_other/gift_shop/element_panel.hpp"
#include "src/scene_other/gift_shop/shop_pictures.hpp"

namespace app {
namespace {

const Tag kCapsulePulse{"tag_img_btnCapture"};
// The capsule and its price stand in a row below the shop's tab strip, which the dimmed page still shows, and above
// the strengths.
constexpr double kPriceRow = -188;
constexpr long long kMostStars = 12;

}  // namespace

MonsterDetail::MonsterDetail(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Shape cell)
    : ModalPanel(Color{0, 0, 0, 0.6}), shop_(shop), data_(std::move(data)), key_(std::move(key)), cell_(cell) {
  view().removeWith(shop_.owner());
  const MonsterRecord& record = data_->monsters.at(key_);
  newImage(view(), record.imagesPathName).at(-240, -40).setSize(480, 480);
  view().insert(fun_makeElementPanel(record)).at(240, 62);
  fun_show_monsterQuantityStar();
  buildCapsule();
  buildClose();
}

void MonsterDetail::fun_show_monsterQuantityStar() {
  stars_.remove();
  stars_ = newAnchoredGroup(view());
  const long long count = data_->monsters.at(key_).captureQuantity;
  const auto star = [this](double x) {
    Plate plate = fst_newImgImg({.imgPathName = sharePicture("shape_star.png"),
                                 .imgPathName_2 = sharePicture("shape_star.png"),
                                 .pixelSize = 64,
                                 .pixelSize_2 = 48});
    stars_.insert(plate).at(x, 0);
  };
  if (count > kMostStars) {
    star(32);
    Text times = newText(stars_, "X" + std::to_string(count), {.size = 32}).tinted(_GOLD_).anchored(0, 0.5);
    times.setPosition(62, 6);
    f_objScaleToPixelSize(times, 90);
  } else {
    for (long long j = 1; j <= count; ++j) star(static_cast<double>(j) * 32);
  }
  stars_.setPosition(-240, 200);
}

void MonsterDetail::buildClose() {
  Shape close = newImage(view(), std::string(qoxImgPath) + "x_.png");
  close.setPosition((actualW - close.width()) / 2, -(actualH - close.height()) / 2);
  f_objScaleToPixelSize(close, 128);
  // On a narrow screen the price, as large as it is, would run under the close button: it stops short of it.
  const double room = close.contentBounds().xMin - 16 - price_.contentBounds().xMin;
  if (price_.scaledSize().x > room) f_objScaleToWidthSize(price_, room);
  close.onTouch([this](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    f_audioPlay();
    if (data_->monsters.at(key_).captureQuantity > 0) cell_.setFillColor(_W_);
    shop_.clearTouched();
    tween::cancelTag(kCapsulePulse);
    view().remove();
    return kConsume;
  });
}

void MonsterDetail::buildCapsule() {
  Shape capsule = newImage(view(), sharePicture("gashapon_1.png")).at(60, kPriceRow);
  f_objScaleToPixelSize(capsule, 136);
  click_effect_2(capsule, {.time = 600ms, .tag = kCapsulePulse, .iterations = 0});
  f_objScaleToPixelSize(newImage(view(), sharePicture("coin_41.png")).at(196, kPriceRow), 96);
  price_ = newText(view(), std::to_string(data_->monsters.at(key_).price), {.size = 66}).anchored(0, 0.5);
  price_.setPosition(240, kPriceRow);
  f_objScaleToPixelSize(price_, 150);
  capsule.onTouch([this, capsule](const TouchEvent& touch) {
    if (shop_.busy().refuses(touch) || !touch.began()) return kConsume;
    onCapsuleTouched(capsule);
    return kConsume;
  });
}

void MonsterDetail::onCapsuleTouched(Object capsule) {
  shop_.busy().hold(BusyFlag::kPressTime);
  const MonsterRecord& record = data_->monsters.at(key_);
  if (fst_getLocalNumData(kGoldTotal) < static_cast<double>(record.price)) {
    f_audioPlay("sounds/se/blip04.mp3");
    shake(capsule);
    price_.setFillColor(_R_);
    shake(price_);
    return;
  }
  f_audioPlay();
  price_.setFillColor(_W_);
  fun_sceneGroupMonsterCapture(shop_, data_, key_, whileAlive([this] { fun_show_monsterQuantityStar(); }));
}

}  // namespace app
