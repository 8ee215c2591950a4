#pragma once

#include "qox/interfaces/share_interface_api/glyph_number.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// The GOLD page: the wallet of spendable gold and the chest of pending gold. A tap on a full chest flies its gold
// coin by coin into the wallet and then moves it into the total; a watched video fills the chest again.
class GoldPage : public Widget {
 public:
  static constexpr int kMostCoins = 10;

  explicit GoldPage(Shop& shop);

  bool isRunning() const { return isRunning_; }  // From the press until the last coin has landed.

 private:
  void buildChest();
  void buildOffer();
  bool onChestTouched(const TouchEvent& touch);
  void runCoins();
  void onCoinLanded(int coin, int count, double step);
  void finishRun();

  Shop& shop_;
  Shape coinIcon_;
  double iconScale_ = 1;  // The wallet icon's own size, which each landing coin pulses about.
  Ref<GlyphNumber> wallet_;
  Group chest_;
  double total_ = 0;
  double shown_ = 0;
  double pending_ = 0;
  bool isRunning_ = false;
};

}  // namespace app
