/*
 * Holds the app's settings and changes them by name. Two tables pair each name with a pointer to
 * the member it stands for: the constructor walks the table of texts to fill in the build's
 * defaults, and `set` searches both, switches before texts. A setting left out of its table can
 * still be read as a field, but `set` answers that there is no such name.
 */
#include "config.hpp"

#include <utility>

namespace config {
namespace {

// Pointers to members, not to the fields of one object, so the same constant table serves
// whichever `Settings` `set` is called on.
constexpr std::pair<std::string_view, bool Settings::*> kSwitches[] = {
    {"isDebug", &Settings::isDebug},
    {"isShowOperatingBezierCurve", &Settings::isShowOperatingBezierCurve},
    {"isShow_interface_designScene", &Settings::isShow_interface_designScene},
    {"isShow_effect_ui_particles", &Settings::isShow_effect_ui_particles},
    {"isEnableCustomShaderEffects", &Settings::isEnableCustomShaderEffects},
    {"IS_PRIVACY_POLICY_PAGE_OPEN_GROWN_CHECK", &Settings::IS_PRIVACY_POLICY_PAGE_OPEN_GROWN_CHECK},
    {"WS_IS_SHOW_RECORD_BOOK", &Settings::WS_IS_SHOW_RECORD_BOOK},
    {"WS_IS_SHOW_SHOP", &Settings::WS_IS_SHOW_SHOP},
    {"adTestMode", &Settings::adTestMode},
};

struct TextSetting {
  std::string_view name;
  std::string Settings::*value;
  std::string_view built;
};

constexpr TextSetting kTexts[] = {
    {"storeHost", &Settings::storeHost, FABLEWICK_STORE_HOST},
    {"probeHost", &Settings::probeHost, FABLEWICK_PROBE_HOST},
    {"reachabilityHost", &Settings::reachabilityHost, FABLEWICK_REACHABILITY_HOST},
    {"contactAddress", &Settings::contactAddress, FABLEWICK_CONTACT_ADDRESS},
    {"webAddress", &Settings::webAddress, FABLEWICK_WEB_ADDRESS},
    {"adAppId", &Settings::adAppId, FABLEWICK_AD_APP_ID},
    {"adBannerId", &Settings::adBannerId, FABLEWICK_AD_BANNER_ID},
    {"adInterstitialId", &Settings::adInterstitialId, FABLEWICK_AD_INTERSTITIAL_ID},
    {"adRewardedVideoId", &Settings::adRewardedVideoId, FABLEWICK_AD_REWARDED_VIDEO_ID},
    {"adTestAppId", &Settings::adTestAppId, FABLEWICK_AD_TEST_APP_ID},
    {"adTestBannerId", &Settings::adTestBannerId, FABLEWICK_AD_TEST_BANNER_ID},
    {"adTestInterstitialId", &Settings::adTestInterstitialId, FABLEWICK_AD_TEST_INTERSTITIAL_ID},
    {"adTestRewardedVideoId", &Settings::adTestRewardedVideoId, FABLEWICK_AD_TEST_REWARDED_VIDEO_ID},
};

}  // namespace

Settings::Settings() {
  // The switches already have their defaults from the header; a text has none there, so one
  // missing from `kTexts` would start out empty.
  for (const TextSetting& text : kTexts) this->*text.value = text.built;
}

std::optional<std::string> Settings::set(std::string_view assignment) {
  // Only the first equals sign splits: "webAddress=a=b" sets `webAddress` to "a=b", and
  // "webAddress=" empties it.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return "expected NAME=VALUE, not \"" + std::string(assignment) + '"';
  const std::string name(assignment.substr(0, equals));
  const std::string_view value = assignment.substr(equals + 1);

  for (const auto& [switchName, isOn] : kSwitches) {
    if (switchName != name) continue;
    // Just these two spellings pass. "isDebug=1" gets the complaint and leaves the switch as it
    // was.
    if (value != "true" && value != "false") return name + " is either true or false";
    this->*isOn = value == "true";
    return std::nullopt;
  }
  for (const TextSetting& text : kTexts) {
    if (text.name != name) continue;
    this->*text.value = value;
    return std::nullopt;
  }
  return "there is no setting named " + name;
}

Settings& settings() {
  // Built on the first call and shared from then on, so a change made through the reference is
  // seen by every later reader.
  static Settings current;
  return current;
}

}  // namespace config
