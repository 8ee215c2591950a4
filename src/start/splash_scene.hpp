#pragma once

#include "engine/scene/scene.hpp"
#include "src/scene_table.hpp"

namespace app {

// The first screen of every run: the maker's mark and name on white, then on to the consent scene until a grown-up
// has agreed, else to the title page or, with the banner asked for, the home scene. It sets the adverts up first.
class SplashScene final : public Scene {
 public:
  static constexpr Millis kLogoDelay = 999ms;
  static constexpr Millis kRouteDelay = 999ms;

  explicit SplashScene(const SceneParams& params);
  ~SplashScene() override;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;

 private:
  void showMark();
  void showName();
  void onLetterShown(int letterCount);
  void route(bool hasConsent) const;

  SceneParams params_;
  Group root_;
  Group background_;
  Group content_;
  int shownLetters_ = 0;
};

}  // namespace app
