#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "platform/ads.hpp"

namespace engine {

// Advertisements that the engine draws itself, over the app in the tree's overlay, for the desktop and for tests.
// Without test mode it initialises and never has an advert to show; with it, every load succeeds a moment later with
// a plainly labelled test advert. Make it while the engine runs, and let it go before the engine does.
class LocalAds final : public platform::Ads {
 public:
  static constexpr Millis kLoadTime = 1s;
  static constexpr Millis kVideoTime = 5s;

  LocalAds();
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;
  ~LocalAds() override;

  void init(const platform::AdSettings& settings, std::function<void(const platform::AdEvent&)> listener) override;
  bool isLoaded(platform::AdKind kind) const override;
  void load(platform::AdKind kind, std::string_view unitId, const platform::AdAudience& audience) override;
  void show(platform::AdKind kind, platform::BannerEdge edge) override;
  void hideBanner() override;

  bool failsLoads = false;  // Every load fails, for tests of what follows a failure.

 private:
  struct Slot {
    bool isLoading = false;
    bool isLoaded = false;
    std::string unitId;
    platform::AdAudience audience;
  };

  Slot& slot(platform::AdKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
  const Slot& slot(platform::AdKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
  void send(platform::AdEvent event);  // On a later frame.

  std::optional<platform::AdSettings> settings_;
  std::function<void(const platform::AdEvent&)> listener_;
  std::array<Slot, 3> slots_;
  Group layer_;  // Holds what shows, and owns the timers.
  Group banner_;
  Group cover_;  // An interstitial or a video.
};

}  // namespace engine
