#pragma once

#include <utility>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/scene_other/gift_shop/gold_page.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// The gift shop: pending gold becomes spendable in the chest, and spendable gold buys stickers and tries at catching
// monsters. Three tabs switch the one page that the content scroller shows.
class SceneGiftShop final : public SceneFrame, public Shop {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_gift_shop";

  explicit SceneGiftShop(const SceneParams& params);

  BusyFlag& busy() override { return SceneFrame::busy(); }
  Tag tag() const override { return ownTag(); }
  Object owner() const override { return view(); }
  void touched(Object target, Callback open) override;
  void clearTouched() override;
  void fun_audioPlayBGM() override;
  void stopMusic() override;

 private:
  void buildBackground();
  void buildContent();
  void buildTabs();
  Object albumLead();
  static Plate makeTab(const std::string& label, double pixelSize);
  void onTabTapped(const std::string& label);
  void onContentTapped();

  Ref<ScrollView> sv_contentView_;
  Ref<ScrollView> tabStrip_;
  std::vector<std::pair<Object, std::string>> tabs_;
  Ref<GoldPage> goldPage_;  // Only while the GOLD page shows.
  std::string titleLabel_;
  Object currentTouchChildTarget_;
  Callback openTouched_;
  bool isBgmStop_ = false;
  int bgm_channel_ = 0;
};

}  // namespace app
