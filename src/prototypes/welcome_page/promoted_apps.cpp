/*
 * Lists two apps with their Android store pages and picks the address that suits the platform in
 * use.
 */
#include "src/prototypes/welcome_page/promoted_apps.hpp"

#include <fmt/core.h>

#include "config.hpp"
#include "qox/globals/var.hpp"
#include "src/names.hpp"

namespace app {
namespace {

constexpr std::string_view kWordExplorerPackageId = "com.sorvanta.wordexplorer";

std::string detailsPage(std::string_view packageId) {
  return fmt::format("https://{}/store/apps/details?id={}", config::settings().storeHost, packageId);
}

}  // namespace

// ios_url is left unset in both entries, so on an iOS device storeAddressOf returns an empty
// string.
std::vector<PromotedApp> promotedApps() {
  return {
      {.android_url = detailsPage(kWordExplorerPackageId), .icon = std::string(imagesPath) + "icon_u_01_05_0010.png"},
      {.android_url = detailsPage(config::appPackageId), .icon = std::string(imagesPath) + "icon_fablewicks.png"},
  };
}

std::string storeAddressOf(const PromotedApp& app) {
  // Tested first, so the simulator gets the Android page even if oniOS is also set.
  if (onAndroid || onSimulator) return app.android_url;
  if (oniOS) return app.ios_url;
  return {};
}

}  // namespace app
