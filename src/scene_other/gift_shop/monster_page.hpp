#pragma once

#include <memory>

#include "src/list/monster_data.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// The MONSTER page: every monster of the gallery in key order, dark until first caught. A tap opens its detail page,
// from which the capture game is played. The page, its detail and the game share one collection, so a catch shows
// in all three at once.
class MonsterPage : public Widget {
 public:
  explicit MonsterPage(Shop& shop);

 private:
  void addCell(int place, const std::string& key);

  Shop& shop_;
  std::shared_ptr<MonsterData> data_;
};

}  // namespace app
