/*
 * Builds a scene's back button in the kind its options ask for and publishes it in
 * gCurrentBackBtn. Either kind holds the busy flag before it calls goBack, so a second press
 * within that time does not leave twice.
 */
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "src/frame/scene_frame.hpp"

// The two kinds of back button and how each obeys the busy rule.
namespace app {
namespace {

constexpr std::string_view kBackSound = "sounds/se/select10.mp3";

}  // namespace

void SceneFrame::fun_makeBackButton() {
  if (options_.backKind == BackKind::Tap) {
    backButton_ = sia_make_btn_back();
    wireTapButton();
  } else {
    backButton_ = sia_make_btn_back_2({
        .fun_touchBegan =
            [this](const TouchEvent&) {
              f_audioPlay(kBackSound);
              click_effect_2(backButton_);
            },
        .fun_exe =
            [this](const TouchEvent&) {
              // The frame's goBack asks this again, so an override must bear being asked twice in
              // one press.
              if (backStaysHere()) return;
              if (busy_.isBusy()) return;
              busy_.hold(BusyFlag::kPressTime);
              f_audioPlay(kBackSound);
              goBack();
            },
    });
  }
  // layer() throws for a number above layerCount, so backLayer must lie within it.
  layer(options_.backLayer).insert(backButton_);
  gCurrentBackBtn = backButton_;
}

// It acts when the finger lifts, never as it lands.
void SceneFrame::wireTapButton() {
  backButton_.onTouch([this](const TouchEvent& touch) {
    if (busy_.isBusy()) {
      if (options_.backHintsWhenBusy) busy_.refuses(touch);
      return kConsume;
    }
    // The back key sends Began and then Ended: the first stops here, the second goes back.
    if (!touch.ended()) return kConsume;
    busy_.hold(BusyFlag::kPressTime);
    f_audioPlay(kBackSound);
    click_effect_2(backButton_);
    goBack();
    return kConsume;
  });
}

}  // namespace app
