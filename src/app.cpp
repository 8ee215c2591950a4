#include "src/app.hpp"

#include "engine/audio/audio.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun_simple_tool/language_code.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/load_qox.hpp"
#include "qox/storage/counter.hpp"
#include "src/first_start.hpp"
#include "src/frame/go_scene.hpp"
#include "src/fun_back.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/scene_table.hpp"

namespace app {
namespace {

constexpr std::string_view nameOf(ApplicationEvent event) {
  switch (event) {
    case ApplicationEvent::Start: return "applicationStart";
    case ApplicationEvent::Exit: return "applicationExit";
    case ApplicationEvent::Suspend: return "applicationSuspend";
    case ApplicationEvent::Resume: return "applicationResume";
    case ApplicationEvent::Open: return "applicationOpen";
  }
  return "";
}

}  // namespace

// The engine holds the seed, the clock and the content area; the rest of start-up runs here in its order.
App::App(platform::Platform platform, const LaunchOptions& options)
    : engine_(std::move(platform),
              {.contentSize = {config::kContentWidth, config::kContentHeight}, .seed = options.seed}) {
  config::settings() = options.settings;
  platform::Device& device = qox::device();
  device.setStatusBarHidden(true);
  setMultitouch(true);
  device.setIdleTimer(true);  // A lesson is no film: the device may dim and sleep as usual.
  device.setActivityIndicator(false);
  audio::reserveChannels(2);  // For music, named by the screens that play it.
  loadQOX();
  if (onAndroid) device.setSystemUiVisibility(platform::SystemUiVisibility::ImmersiveSticky);

  gV.languageCode = fst_getLanguageCode();
  gV.IS_EYE_CARE_SAVER_OPEN = false;
  gV.FIRST_START_TIME = firstStartTime();
  // A move of gold cut short by the last run's end is completed before any lesson; one that cannot be yet is
  // completed before any counter is used again.
  (void)storage::settleCounterMove();

  Toast::show("Welcome", 1200ms, Toast::Place::Middle);
  useSceneTable();
  params_ = {.homeScene = options.homeScene.empty() ? std::string(kHubScene) : options.homeScene};
  goToScene(kSplashScene, params_, 369ms);

  if (!oniOS) onKey(stage(), fun_back);
  onApplicationEvent(stage(), [](ApplicationEvent event) { print("{}", nameOf(event)); });
  words::loadEnglishWordList();  // Last, so that its pools are shuffled by this run's seed.
}

void App::go(const std::string& scene) { fun_goScene(scene, params_); }

}  // namespace app
