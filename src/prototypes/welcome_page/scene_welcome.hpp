#pragma once

#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun_simple_tool/plate.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/prototypes/welcome_page/promoted_apps.hpp"

namespace app {

// A title page before the home scene: the title in sunny letters over a night wood where a chicken snores, a big
// arrow that leads home, the record book and the gift shop, and, once the app has been used for a while, a column of
// the maker's apps found in the store. Built once a run and kept: it shows again as it was, and its clouds, its arrow
// and the network watch go on while other screens show.
class SceneWelcome final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_welcome";
  static constexpr Millis kNetworkWatch = 300000ms;
  static constexpr double kLookupAfter = 1800;         // Seconds of use before the maker's apps are looked up.
  static constexpr double kInterstitialAfter = 86400;  // Seconds of use before the arrow asks for an advert.

  explicit SceneWelcome(const SceneParams& params);

  void willHide() override;
  void didHide() override;

 private:
  struct ColumnEntry {
    Object view;
    std::string url;
  };

  void lookUpPromotedApps();
  void buildScenery();
  void buildSleepingLetters(Vec2 chicken);
  void buildColumn();
  void buildTitle();
  void buildClouds();
  void buildStartArrow();
  void buildRecordBook();
  void buildGiftShop();
  void watchNetwork();

  void onAppFound(const PromotedApp& found);
  void fillColumn();
  void onColumnTapped();
  void onStartArrow(const TouchEvent& touch);
  void onRecordBook(Object book, const TouchEvent& touch);
  void onGiftShop(const TouchEvent& touch);
  void goBack() override { fun_askExitApp(); }  // Whatever came before, the page asks to quit.

  Ref<ScrollView> column_;
  Plate columnLabel_;
  std::vector<PromotedApp> found_;    // In the order the store answered.
  std::vector<ColumnEntry> entries_;  // What the column shows now, spacers included.
  Ref<GrownUpsGate> gate_;            // Open over the page, for the gift shop.
};

}  // namespace app
