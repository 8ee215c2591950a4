/*
 * Counts a consent file that cannot be read as no consent, and starts mediation and the banner
 * only when no welcome scene is named, just before the home scene opens.
 */
#include "src/start/start_route.hpp"

#include "qox/extensions/io.hpp"
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/frame/go_scene.hpp"

namespace app {

bool hasConsent() {
  const ReadResult read = readFile(kConsentFile, Folder::Support);
  return read.ok() && read.bytes == "agree";
}

void goOnFromStart(const SceneParams& params) {
  if (!params.welcomeScene.empty()) return fun_goScene(params.welcomeScene, params);
  fun_mediationShow();
  fun_adShow(AdKind::Banner);
  fun_goScene(params.homeScene, params);
}

}  // namespace app
