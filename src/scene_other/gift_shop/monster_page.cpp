#include "src/scene_other/gift_shop/monster_page.hpp"

#include "qox/globals/fun/image_check.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/list/monster_list.hpp"
#include "src/scene_other/gift_shop/album_grid.hpp"
#include "src/scene_other/gift_shop/monster_detail.hpp"

namespace app {

MonsterPage::MonsterPage(Shop& shop) : shop_(shop), data_(std::make_shared<MonsterData>(fun_loadMonsterData())) {
  view().setAnchorChildren(true);
  int place = 0;
  for (const std::string& key : monsterOrder(data_->monsters)) addCell(++place, key);
}

// A picture that cannot be loaded leaves its place empty.
void MonsterPage::addCell(int place, const std::string& key) {
  const MonsterRecord& record = data_->monsters.at(key);
  if (!f_isImageExist(record.imagesPathName)) return;
  Shape picture = newImage(view(), record.imagesPathName).at(albumPlace(place));
  if (record.captureQuantity <= 0) picture.setFillColor(kSilhouette);
  f_objScaleToPixelSize(picture, 150);
  picture.onTouch([this, picture, key](const TouchEvent& touch) {
    if (shop_.busy().refuses(touch)) return kConsume;
    // The scroller sees every phase: a drag scrolls the gallery, a tap opens the detail.
    if (touch.began()) {
      shop_.touched(picture, [this, picture, key, began = touch] {
        fun_tapBurst(picture, began);
        make<MonsterDetail>(stage(), shop_, data_, key, picture);
      });
    }
    return kPassOn;
  });
}

}  // namespace app
