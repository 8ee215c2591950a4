#include "src/scene_fablewicks/scene_game_alphabet.hpp"

#include <fmt/core.h>

#include <array>

#include "config.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/check_network.hpp"
#include "qox/globals/fun/store_version.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/frame/go_scene.hpp"
#include "src/scene_fablewicks/hub_landscape.hpp"

namespace app {
namespace {

constexpr std::string_view kWelcomeScene = "src.scene_other.scene_welcome";

FrameOptions hubFrame() {
  return {.layerCount = 7,
          .backLayer = 6,
          .backKind = BackKind::Tap,
          .alertTitle = "",
          .backHintsWhenBusy = false,  // A child waiting for a car to open is not scolded for pressing Back.
          .staysAlways = true};
}

}  // namespace

SceneGameAlphabet::SceneGameAlphabet(const SceneParams& params) : SceneFrame(hubFrame(), params) {
  checkStoreVersion();
  fun_audioPlayBGM();
  sia_check_eyeCareOnOrOff(/*isAppStart=*/true);  // Once a run, since the hub is built once.
  buildHubLandscape([this](int number) { return slot(number); });
  train_.emplace(
      HubTrain::Places{.strip = slot(13), .arrows = layer(6)}, view(), ownTag(), busy(),
      [this](std::string_view scene) { leaveFor(scene); }, [this] { ambience_->destroyFall(); });
  ambience_.emplace(view(), ownTag(), train_->strip(), [this] { return menu_ ? Object(menu_->openGate()) : Object(); });
  menu_.emplace(layer(6), view(), busy(), [this](std::string_view scene) { leaveFor(scene); });
  watchNetwork();
}

void SceneGameAlphabet::didShow() {
  SceneFrame::didShow();
  ambience_->show();
  if (audio::isPaused(bgm_channel)) audio::resume(bgm_channel);
}

void SceneGameAlphabet::willHide() {
  SceneFrame::willHide();
  ambience_->hide();  // Whatever road leads away: its own roads stop the petals first, but a rest or a jump may not.
  if (audio::isPlaying(bgm_channel)) audio::pause(bgm_channel);
}

// A new track at random each time the last one ends, so the music never stops while the app runs.
void SceneGameAlphabet::fun_audioPlayBGM() {
  static const std::array<std::string, 3> tracks = {
      fmt::format("{}bgm_m_capybaranoyume_1.mp3", sePath),
      fmt::format("{}bgm_m_capybaranoyume_2.mp3", sePath),
      fmt::format("{}bgm_m_capybaranoyume_3.mp3", sePath),
  };
  audio::setVolume(kMusicChannel, 1);
  bgm_channel = f_audioPlayRandom(
      tracks, 0,
      {.channel = kMusicChannel, .fadeIn = 5000ms, .onComplete = view().whileAlive([this] { fun_audioPlayBGM(); })});
}

// Runs on while the hub is hidden, so a lost connection is told over any screen.
void SceneGameAlphabet::watchNetwork() {
  every(kNetworkWatch, [this] {
    f_checkNetwork(view(), [](bool isReachable) {
      if (isReachable) return;
      showAlert({.message = "Disconnected...\nPlease check the network!", .buttons = {{.label = "OK"}}});
    });
  });
}

void SceneGameAlphabet::checkStoreVersion() {
  f_googlePlayStoreNewVersion(
      view(), {.onCompareBig = [] {
        showAlert({.message = "There is a new version.\nPlease go to the google play store to update!",
                   .buttons = {{.label = "OK",
                                .action =
                                    [] {
                                      device().openUrl(fmt::format("https://{}/store/apps/details?id={}",
                                                                   config::settings().storeHost, config::appPackageId));
                                    }},
                               {.label = "Later"}}});
      }});
}

// The frame has sounded the press; Back leads to the title page the hub came from, or offers to exit.
void SceneGameAlphabet::goBack() {
  if (scenes::previousName() != kWelcomeScene) return fun_askExitApp();
  ambience_->destroyFall();
  fun_goScene(kWelcomeScene);
}

// Leaves for a lesson or a menu entry's scene and asks for an interstitial on the way. A scene the app lacks only
// shows its toast, and the hub takes taps again a moment later rather than waiting for a return that never comes.
void SceneGameAlphabet::leaveFor(std::string_view scene) {
  if (!scenes::exists(scene)) {
    busy().hold(BusyFlag::kPressTime);
    fun_goScene(scene);
    return;
  }
  busy().hold();  // Until the hub shows again.
  ambience_->destroyFall();
  fun_goScene(scene);
  fun_mediationShow();
  fun_adShow(AdKind::Interstitial);
}

}  // namespace app
