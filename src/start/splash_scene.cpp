#include "src/start/splash_scene.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/logo.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/frame/go_scene.hpp"
#include "src/frame/scene_log.hpp"
#include "src/start/start_route.hpp"

namespace app {
namespace {

constexpr std::string_view kBrandVoice = "sounds/os/os_p002_sorvanta.mp3";
constexpr Millis kHeartDelay = 369ms;
constexpr Millis kHeartTime = 369ms;
constexpr Millis kFirstLetter = kHeartDelay + kHeartTime;  // With the brand voice.
constexpr Millis kLetterStep = 100ms;

}  // namespace

SplashScene::SplashScene(const SceneParams& params) : params_(params) {
  adLayer().setUp();  // Before anything else of the run asks for an advert.
  root_ = newGroup(view());
  background_ = newGroup(root_);
  content_ = newGroup(root_);
  logScene(name(), "create");
}

SplashScene::~SplashScene() { logScene(name(), "destroy"); }

void SplashScene::willShow() { logScene(name(), "show will"); }

void SplashScene::didShow() {
  logScene(name(), "show did");
  sia_set_bg_touch(background_, _W_);
  after(kLogoDelay, [this] {
    showMark();
    showName();
  });
}

void SplashScene::willHide() { logScene(name(), "hide will"); }

void SplashScene::didHide() {
  logScene(name(), "hide did");
  scenes::remove(name());
}

// Each heart slides across the centre to the far side; the name is spoken as the last one lands.
void SplashScene::showMark() {
  const LogoIcon mark = content_.insert(sia_show_logo_icon({.style = 0}));
  mark.scaled(0.3).at(centerX, centerY);
  for (const Shape& heart : mark.t_child) {
    tween::to(heart, {.delay = kHeartDelay, .time = kHeartTime, .anchorY = 1});
  }
  after(kHeartDelay + kHeartTime, [] { f_audioPlay(kBrandVoice, 2, {}, 1); });
}

void SplashScene::showName() {
  const GlyphWord word = content_.insert(sia_show_logo_words({.xScale = 0.3, .yScale = 0.3, .kindIndex = 6}));
  word.at(centerX, centerY + 120);
  const int letterCount = static_cast<int>(word.t_g_letter.size());
  for (int index = 0; index < letterCount; ++index) {
    const GlyphLetter letter = word.t_g_letter[static_cast<std::size_t>(index)];
    letter.hide();
    after(kFirstLetter + kLetterStep * index, [this, letter, letterCount] {
      letter.show();
      letter.setFillColor(_W_);  // Its own colours.
      onLetterShown(letterCount);
    });
  }
}

// Consent is read as the name completes; one given in the pause after is seen on the next start.
void SplashScene::onLetterShown(int letterCount) {
  if (++shownLetters_ != letterCount || params_.homeScene.empty()) return;
  const bool isAgreed = hasConsent();
  after(kRouteDelay, [this, isAgreed] { route(isAgreed); });
}

void SplashScene::route(bool isAgreed) const {
  if (isAgreed) return goOnFromStart(params_);
  fun_goScene(kConsentScene, params_);
}

}  // namespace app
