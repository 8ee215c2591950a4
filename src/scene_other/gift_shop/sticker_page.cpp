#include "src/scene_other/gift_shop/sticker_page.hpp"

#include "qox/globals/fun/image_check.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/list/sticker_data.hpp"
#include "src/scene_other/gift_shop/album_grid.hpp"
#include "src/scene_other/gift_shop/sticker_popup.hpp"

namespace app {

StickerPage::StickerPage(Shop& shop) : shop_(shop) {
  view().setAnchorChildren(true);
  int place = 0;
  for (const auto& [id, record] : fun_loadStickerData().stickers) {
    ++place;
    addSticker(place, id, record.isBuy, std::string(imagesPath) + record.imgName);
  }
}

// A picture that cannot be loaded leaves its place empty.
void StickerPage::addSticker(int place, const std::string& id, bool isBuy, const std::string& picturePath) {
  if (!f_isImageExist(picturePath)) return;
  Shape picture = newImage(view(), picturePath).at(albumPlace(place));
  f_objScaleToPixelSize(picture, 150);
  if (!isBuy) picture.setFillColor(kSilhouette);
  picture.extra<StickerPicture>() = {.key = id, .isBuy = isBuy, .imgPathName = picturePath};
  picture.onTouch([this, picture](const TouchEvent& touch) {
    if (shop_.busy().refuses(touch)) return kConsume;
    // The scroller sees every phase: a drag scrolls the album, a tap opens the popup.
    if (touch.began()) {
      shop_.touched(picture, [this, picture, began = touch] {
        fun_tapBurst(picture, began);
        make<StickerPopup>(stage(), shop_, picture);
      });
    }
    return kPassOn;
  });
}

}  // namespace app
