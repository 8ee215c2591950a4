#include "src/scene_other/gift_shop/sticker_popup.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/list/sticker_data.hpp"
#include "src/list/sticker_list.hpp"
#include "src/scene_other/gift_shop/shop_pictures.hpp"

namespace app {
namespace {

std::string library(std::string_view name) { return std::string(qoxImgPath) + std::string(name); }

// A touch that begins speaks the word; every phase stops here.
void speaksOnTouch(Object object, const std::string& word) {
  object.onTouch([word](const TouchEvent& touch) {
    if (touch.began()) f_audioPlayWords(word);
    return kConsume;
  });
}

}  // namespace

StickerPopup::StickerPopup(Shop& shop, Shape picture)
    : ModalPanel(Color{0, 0, 0, 0.6}), shop_(shop), picture_(picture), sticker_(picture.extra<StickerPicture>()) {
  view().removeWith(shop_.owner());
  // Two stored ids are read otherwise: the popup shows and says the word the picture is.
  const std::string said = stickerWord(sticker_.key);
  GlyphWord word = sia_make_words(said);
  view().insert(word).at(0, -210);
  if (word.width() > 840) f_objScaleToPixelSize(word, 840);
  speaksOnTouch(word, said);
  Shape shown = newImage(view(), sticker_.imgPathName);
  f_objScaleToPixelSize(shown, 320);
  speaksOnTouch(shown, said);
  if (sticker_.isBuy) {
    buildBought();
  } else {
    buildOffer();
  }
}

void StickerPopup::buildBought() {
  Plate back = fst_newImgImg({.imgPathName = sharePicture("btn_53.png"),
                              .imgPathName_2 = sharePicture("arrow_32.png"),
                              .pixelSize = 192,
                              .pixelSize_2 = 128});
  view().insert(back).at(-360, 120);
  back.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !isTouch_) {
      isTouch_ = true;
      f_audioPlay();
      close();
    }
    return kConsume;
  });
}

void StickerPopup::buildOffer() {
  Group price = newAnchoredGroup(view());
  f_objScaleToPixelSize(newImage(price, sharePicture("coin_41.png")), 64);
  newText(price, std::to_string(kStickerPrice), {.size = 66, .font = Font::Bold}).at(100, 0);
  price.setPosition(0, 195);

  Plate no = fst_newImgImg({.imgPathName = library("btn_48.png"), .imgPathName_2 = library("btn_no_1.png")});
  view().insert(no).at(-360, 120);
  no.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !isTouch_) {
      isTouch_ = true;
      f_audioPlay();
      close();
    }
    return kConsume;
  });
  Plate yes = fst_newImgImg(
      {.imgPathName = library("btn_48.png"), .imgPathName_2 = library("btn_yes_1.png"), .pixelSize_2 = 256});
  view().insert(yes).at(360, 120);
  yes.onTouch([this, yes](const TouchEvent& touch) {
    if (touch.began() && !isTouch_) {
      isTouch_ = true;
      purchase(yes);
    }
    return kConsume;
  });
}

// The sticker is saved as bought before the gold is taken: a save that fails costs nothing and is refused like too
// little gold.
void StickerPopup::purchase(Object yes) {
  if (fun_buySticker(sticker_.key) != StickerPurchase::Bought) {
    f_audioPlay("sounds/se/blip03.mp3");
    shake(yes);
    after(
        600ms, [this] { isTouch_ = false; }, shop_.tag());
    return;
  }
  f_audioPlay("sounds/se/checkout_counter_.mp3");
  picture_.extra<StickerPicture>().isBuy = true;
  picture_.setFillColor(_W_);
  effect_group_flyOut(view(), {.x = centerX + 360,
                               .y = centerY + 120,
                               .amount = 36,
                               .t_imgName = {sharePicture("coin_13.png")},
                               .isDelayVisible = false,
                               .time = 1200ms,
                               .length = 300,
                               .lengthRange = 60,
                               .angle = 0,
                               .angleRange = 180,
                               .rotation = 0,
                               .rotationRange = 1800});
  close();
}

void StickerPopup::close() {
  shop_.clearTouched();
  view().remove();
}

}  // namespace app
