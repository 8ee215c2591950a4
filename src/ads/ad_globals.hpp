#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the advertising layer shares with the screens. Each new advertising layer (one a run) sets them afresh.
namespace app {

inline bool IS_OPEN_AD = false;            // Set once the layer has begun to initialise; the shop's offer needs it.
inline bool IS_ADMOB_SHOW_BANNER = false;  // A banner was shown since the last initialisation.
// Calendar seconds of the last interstitial and rewarded video shown, stamped at the request.
inline std::optional<double> AD_INTERSTITIAL_INTERVAL_SHOW;
inline std::optional<double> AD_REWARDED_VIDEO_INTERVAL_SHOW;
// What the next watched rewarded video pays: only `kRewardGold200` pays. The gift shop sets it; nothing clears it.
inline std::string AD_REWARDED_VIDEO_REWARD_TYPE;
inline constexpr std::string_view kRewardGold200 = "GET_200P";

}  // namespace app
