#include "src/scene_other/scene_testAd.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/ads/ad_layer.hpp"

namespace app {

SceneTestAd::SceneTestAd(const SceneParams& params) : SceneFrame({}, params) {
  newRect(slot(9), actualW, actualH).at(centerX, centerY).tinted(_S_);  // Edge to edge on any screen.
  button("banner", 200, {centerX - 300, 120}, [] { fun_adShow(AdKind::Banner); });
  button("interstitial", 240, {centerX, 120}, [] { fun_adShow(AdKind::Interstitial); });
  button("rewardedVideo", 240, {centerX + 300, 120}, [] { fun_adShow(AdKind::RewardedVideo); });
  button("load", 240, {centerX, 260}, [] {
    print("load ...");
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) fun_adLoad(kind);
  });
}

// The buttons answer at once, busy or not: this screen is for trying the adverts, not for children.
void SceneTestAd::button(const std::string& label, double width, Vec2 at, Callback action) {
  Plate plate = fst_newTextRoundRect({.w = width, .text = label});
  slot(10).insert(plate).at(at);
  plate.onTouch([action](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlay();
      action();
    }
    return kConsume;
  });
}

}  // namespace app
