#pragma once

#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// The STICKER page: every sticker of the album in id order, dark until bought. A tap opens its popup, which speaks
// the word and sells the sticker.
class StickerPage : public Widget {
 public:
  explicit StickerPage(Shop& shop);

 private:
  void addSticker(int place, const std::string& id, bool isBuy, const std::string& picturePath);

  Shop& shop_;
};

}  // namespace app
