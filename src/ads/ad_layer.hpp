#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ads.hpp"
#include "src/names.hpp"

namespace app {

using platform::AdAudience;
using platform::AdKind;

// The app's side of the advertising service: which unit to load next, whether an advert may show now (one banner
// an initialisation, an interstitial and a rewarded video each at most once a minute), what a watched video pays,
// and a fresh start some minutes after a failure. The App owns the one of a run; the splash sets it up.
class AdLayer {
 public:
  static constexpr Millis kShowInterval = 60s;
  static constexpr Millis kRetryTime = 300000ms;
  static constexpr double kRewardGold = 200;
  static constexpr double kVideoVolume = 0.9;

  explicit AdLayer(platform::Ads& ads);
  AdLayer(const AdLayer&) = delete;
  AdLayer& operator=(const AdLayer&) = delete;
  ~AdLayer();

  // The first call initialises the service; later ones do nothing.
  void setUp();
  bool isSetUp() const { return isSetUp_; }

  // Asks for an advert of that kind with the next of its unit ids, unless one is loaded already.
  void load(AdKind kind, const AdAudience& audience = {});
  // Shows a loaded advert when the rules allow; the banner always along the bottom edge.
  void show(AdKind kind);

  bool isRetryPending() const { return static_cast<bool>(retry_); }

 private:
  struct Units {
    std::vector<std::string> ids;
    std::size_t next = 0;
  };

  void initialise();
  void onEvent(const platform::AdEvent& event);
  void showRewardedVideo();
  Units& units(AdKind kind) { return units_[static_cast<std::size_t>(kind)]; }

  platform::Ads& ads_;
  bool isSetUp_ = false;
  std::array<Units, 3> units_;
  Timer retry_;     // The one pending fresh start: a failure while it waits adds none.
  AdLayer* outer_;  // The running layer before this one, running again after it.
};

// The running app's layer: the latest made that is still there.
AdLayer& adLayer();

// The screens' calls. Until the splash has set the layer up they only say so.
void fun_adLoad(AdKind kind, const AdAudience& audience = {});
void fun_adShow(AdKind kind);

// A second mediation service is not built in: it can never show, and asking it to only leaves a line.
inline bool fun_mediationCanShow(AdKind) { return false; }
void fun_mediationShow();

}  // namespace app
