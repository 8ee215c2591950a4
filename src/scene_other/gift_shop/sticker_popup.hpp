#pragma once

#include <string>

#include "qox/interfaces/share_interface_api/modal_panel.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// What the album keeps on each of its pictures.
struct StickerPicture {
  std::string key;  // The sticker id, drawn and spoken.
  bool isBuy = false;
  std::string imgPathName;
};

// The popup of one sticker on the stage: its word and picture, both spoken when touched, and either a close button
// (bought) or the price with "no" and "yes" (not yet). Its buttons act once; a refused purchase lets them act again.
class StickerPopup : public ModalPanel {
 public:
  StickerPopup(Shop& shop, Shape picture);

 private:
  void buildBought();
  void buildOffer();
  void purchase(Object yes);
  void close();

  Shop& shop_;
  Shape picture_;
  StickerPicture sticker_;
  bool isTouch_ = false;
};

}  // namespace app
