#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace config {

// Every screen is laid out for this area; a screen of other proportions shows letterbox margins around it.
inline constexpr double kContentWidth = 960;
inline constexpr double kContentHeight = 640;

inline constexpr std::string_view appName = "Fablewick";
inline constexpr std::string_view appVersion = "0.0.14";
inline constexpr std::string_view appPackageId = "com.sorvanta.fablewick";

// Switches, and what a publisher fills in. The texts get their defaults from the build (cmake/settings.cmake), and
// `--set NAME=VALUE` changes any of them for one run.
struct Settings {
  Settings();

  // Applies one NAME=VALUE; gives a complaint when it cannot.
  std::optional<std::string> set(std::string_view assignment);

  bool isDebug = true;
  bool isShowOperatingBezierCurve = false;
  bool isShow_interface_designScene = false;
  bool isShow_effect_ui_particles = false;
  bool isEnableCustomShaderEffects = true;
  bool IS_PRIVACY_POLICY_PAGE_OPEN_GROWN_CHECK = false;
  bool WS_IS_SHOW_RECORD_BOOK = true;
  bool WS_IS_SHOW_SHOP = true;
  bool adTestMode = false;

  std::string storeHost;
  std::string probeHost;
  std::string reachabilityHost;
  std::string contactAddress;
  std::string webAddress;
  std::string adAppId;
  std::string adBannerId;
  std::string adInterstitialId;
  std::string adRewardedVideoId;
  // The advertising service's own identifiers for testing, used instead of those above while `adTestMode` is on.
  std::string adTestAppId;
  std::string adTestBannerId;
  std::string adTestInterstitialId;
  std::string adTestRewardedVideoId;
};

// Those of the running app.
Settings& settings();

}  // namespace config
