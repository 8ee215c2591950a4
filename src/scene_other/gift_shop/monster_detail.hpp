#pragma once

#include <memory>
#include <string>

#include "qox/interfaces/share_interface_api/modal_panel.hpp"
#include "src/list/monster_data.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// One monster's page on the stage: its picture, its strengths, a star for each capture and the pulsing capsule that
// starts the capture game when the spendable gold reaches the price. Nothing is charged here.
class MonsterDetail : public ModalPanel {
 public:
  MonsterDetail(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Shape cell);

  void fun_show_monsterQuantityStar();

 private:
  void buildClose();
  void buildCapsule();
  void onCapsuleTouched(Object capsule);

  Shop& shop_;
  std::shared_ptr<MonsterData> data_;
  std::string key_;
  Shape cell_;
  Group stars_;
  Text price_;
};

}  // namespace app
