/*
 * Stands in for an advertising service with timers and adverts drawn in the overlay. `load` fills
 * the slot of a kind, `show` draws from that slot, and what happens goes to the listener given to
 * `init`, through `send`.
 */
#include "engine/ads/local_ads.hpp"

#include "engine/ads/test_adverts.hpp"
#include "engine/engine.hpp"

namespace engine {

using platform::AdEvent;
using platform::AdKind;
using platform::AdPhase;

LocalAds::LocalAds() : layer_(newGroup(Engine::running().tree.overlay())) {}

LocalAds::~LocalAds() {
  if (Engine::isRunning()) layer_.remove();
}

void LocalAds::init(const platform::AdSettings& settings, std::function<void(const AdEvent&)> listener) {
  settings_ = settings;
  listener_ = std::move(listener);
  send({.phase = AdPhase::Init});
}

bool LocalAds::isLoaded(AdKind kind) const { return slot(kind).isLoaded; }

void LocalAds::load(AdKind kind, std::string_view unitId, const platform::AdAudience& audience) {
  if (!settings_) return;  // Nobody to tell yet.
  // Comes before the look at test mode, so the failure is reported with test mode off too.
  if (failsLoads) return send({.phase = AdPhase::Failed, .kind = kind, .message = "no fill"});
  Slot& loading = slot(kind);
  // A load repeated while one is under way or waiting to be shown is dropped, and the first unit
  // and audience stay.
  if (!settings_->isTestMode || loading.isLoading || loading.isLoaded) return;
  loading = {.isLoading = true, .unitId = std::string(unitId), .audience = audience};
  // No event tells of success; callers learn of it from `isLoaded`.
  layer_.after(kLoadTime, [this, kind] {
    slot(kind).isLoading = false;
    slot(kind).isLoaded = true;
  });
}

void LocalAds::show(AdKind kind, platform::BannerEdge edge) {
  const Slot& shown = slot(kind);
  if (!shown.isLoaded) return;
  const TestAdvert advert{.unitId = shown.unitId, .audience = shown.audience, .videoVolume = settings_->videoVolume};
  if (kind == AdKind::Banner) {
    // The banner's slot stays loaded, so it can be shown again after `hideBanner` without another
    // load. While one is up, a second call changes nothing, not even its edge.
    if (!banner_) banner_ = drawBanner(layer_, advert, edge);
    return;
  }
  if (cover_) return;  // One at a time.
  // A cover uses up its load: the next `show` of this kind needs a new one.
  slot(kind).isLoaded = false;
  const Callback onClose = [this, kind] {
    cover_.remove();
    cover_ = {};
    send({.phase = AdPhase::Closed, .kind = kind});
  };
  cover_ = kind == AdKind::Interstitial
               ? drawInterstitial(layer_, advert, onClose)
               : drawRewardedVideo(
                     layer_, advert, kVideoTime,
                     [this] { send({.phase = AdPhase::Reward, .kind = AdKind::RewardedVideo}); }, onClose);
}

void LocalAds::hideBanner() {
  banner_.remove();
  banner_ = {};
}

void LocalAds::send(AdEvent event) {
  // The listener is never called from inside `init`, `load` or `show`, so it may call back into
  // this object freely.
  layer_.after(0ms, [this, event = std::move(event)] { call(listener_, event); });
}

}  // namespace engine
