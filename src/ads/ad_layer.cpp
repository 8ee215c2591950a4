/*
 * Decides when the advertising service is asked to load or show an advert. setUp starts a
 * generation through initialise, and from then on the service's events drive the loading: Init
 * loads all three kinds, a closed interstitial or rewarded video loads its successor, and a
 * failure schedules another generation. Screens come in through fun_adLoad and fun_adShow, which
 * find the layer by the pointer `running`. The banner flag and the times of the last shows are
 * kept in the shared globals, not in the layer.
 */
#include "src/ads/ad_layer.hpp"

#include <cstdlib>
#include <utility>

#include "config.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/ads/ad_globals.hpp"

namespace app {
namespace {

AdLayer* running = nullptr;

// A unit id setting may list several, separated by commas; they are taken in turn.
std::vector<std::string> unitIds(std::string_view setting) {
  std::vector<std::string> ids;
  // "a,,b" gives "a" and "b": the empty piece between the commas is dropped. Spaces are not
  // trimmed, so they would become part of an id.
  while (!setting.empty()) {
    const std::size_t comma = setting.find(',');
    const std::string_view id = setting.substr(0, comma);
    if (!id.empty()) ids.emplace_back(id);
    setting = comma == std::string_view::npos ? std::string_view{} : setting.substr(comma + 1);
  }
  return ids;
}

// True when nothing has been shown yet. The interval is in milliseconds and the clock in seconds,
// so 60000 / 1000 = 60: shown at 100, refused at 159, allowed at 160.
bool isOutsideInterval(const std::optional<double>& lastShown) {
  return !lastShown || clockSeconds() - *lastShown >= AdLayer::kShowInterval.count() / 1000;
}

}  // namespace

// Each layer remembers the one it displaces and the destructor puts that one back, so layers must
// end in the reverse order of their making.
AdLayer::AdLayer(platform::Ads& ads) : ads_(ads), outer_(std::exchange(running, this)) {
  IS_OPEN_AD = false;
  IS_ADMOB_SHOW_BANNER = false;
  AD_INTERSTITIAL_INTERVAL_SHOW.reset();
  AD_REWARDED_VIDEO_INTERVAL_SHOW.reset();
  AD_REWARDED_VIDEO_REWARD_TYPE.clear();
}

AdLayer::~AdLayer() {
  // The waiting callback holds `this` and its timer belongs to no object, so it must not outlive
  // the layer.
  retry_.cancel();
  running = outer_;
}

void AdLayer::setUp() {
  // The flag guards only this entry; the fresh start after a failure calls initialise directly and
  // so gets past it.
  if (std::exchange(isSetUp_, true)) return;
  initialise();
}

// Every initialisation starts a new generation: unit lists from the top and a banner allowed again.
void AdLayer::initialise() {
  IS_OPEN_AD = true;
  const config::Settings& settings = config::settings();
  const bool isTest = settings.adTestMode;  // The service's identifiers for testing, else the app's own.
  units(AdKind::Banner) = {unitIds(isTest ? settings.adTestBannerId : settings.adBannerId)};
  units(AdKind::Interstitial) = {unitIds(isTest ? settings.adTestInterstitialId : settings.adInterstitialId)};
  units(AdKind::RewardedVideo) = {unitIds(isTest ? settings.adTestRewardedVideoId : settings.adRewardedVideoId)};
  IS_ADMOB_SHOW_BANNER = false;
  // The lists are filled before this call because the Init event loads from them, and load does
  // nothing on an empty list.
  ads_.init(
      {.appId = isTest ? settings.adTestAppId : settings.adAppId, .isTestMode = isTest, .videoVolume = kVideoVolume},
      [this](const platform::AdEvent& event) { onEvent(event); });
}

void AdLayer::load(AdKind kind, const AdAudience& audience) {
  Units& list = units(kind);
  // Also keeps the remainder below from dividing by zero.
  if (list.ids.empty()) return;
  const std::string& id = list.ids[list.next];
  list.next = (list.next + 1) % list.ids.size();  // Moves on whether or not this call loads.
  if (!ads_.isLoaded(kind)) ads_.load(kind, id, audience);
}

void AdLayer::show(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      if (!ads_.isLoaded(kind) || IS_ADMOB_SHOW_BANNER) return;
      IS_ADMOB_SHOW_BANNER = true;
      ads_.show(kind, platform::BannerEdge::Bottom);
      return;
    case AdKind::Interstitial:
      // Only a show that was really asked for is stamped, so a call that finds nothing loaded does
      // not start the minute's wait.
      if (!isOutsideInterval(AD_INTERSTITIAL_INTERVAL_SHOW) || !ads_.isLoaded(kind)) return;
      ads_.show(kind);
      AD_INTERSTITIAL_INTERVAL_SHOW = clockSeconds();
      return;
    case AdKind::RewardedVideo: return showRewardedVideo();
  }
}

// The interval is tested first, so a call within the minute gets the toast even if no video is
// loaded; past it, a missing video is passed over silently.
void AdLayer::showRewardedVideo() {
  if (!isOutsideInterval(AD_REWARDED_VIDEO_INTERVAL_SHOW)) {
    Toast::show("Try again later.", 1200ms, Toast::Place::Middle);
    return;
  }
  if (!ads_.isLoaded(AdKind::RewardedVideo)) return;
  ads_.show(AdKind::RewardedVideo);
  AD_REWARDED_VIDEO_INTERVAL_SHOW = clockSeconds();
}

void AdLayer::onEvent(const platform::AdEvent& event) {
  switch (event.phase) {
    case platform::AdPhase::Init:
      for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) load(kind);
      return;
    case platform::AdPhase::Closed:
      // A banner is not replaced, since IS_ADMOB_SHOW_BANNER bars another until the next
      // initialisation.
      if (event.kind != AdKind::Banner) load(event.kind);
      return;
    case platform::AdPhase::Reward:
      if (event.kind != AdKind::RewardedVideo || AD_REWARDED_VIDEO_REWARD_TYPE != kRewardGold200) return;
      fst_addLocalNumData(kGoldInTheGame, kRewardGold, 0, kGoldMax);
      Toast::show("Please touch \"GOLD\" Button.", 1200ms, Toast::Place::Middle);
      return;
    case platform::AdPhase::Failed:
      // The kind that failed does not matter: the whole layer starts over after 300000 ms, which
      // is five minutes.
      f_print("advert failed", event.message);
      // Each failure of a generation would otherwise start one more generation of its own.
      if (!retry_) retry_ = timer::afterForTheAppsLife(kRetryTime, [this] { initialise(); });  // Cancelled by ~AdLayer.
      return;
  }
}

AdLayer& adLayer() {
  if (!running) std::abort();  // Only while an App runs.
  return *running;
}

// Even the test for set-up needs a running layer, as adLayer aborts without one.
void fun_adLoad(AdKind kind, const AdAudience& audience) {
  if (!adLayer().isSetUp()) return f_print("fun_adLoad is nil fun...");
  adLayer().load(kind, audience);
}

void fun_adShow(AdKind kind) {
  if (!adLayer().isSetUp()) return f_print("fun_adShow is nil fun...");
  adLayer().show(kind);
}

void fun_mediationShow() { f_print("the second mediation service is not built in"); }

}  // namespace app
