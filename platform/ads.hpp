#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class AdKind { Banner, Interstitial, RewardedVideo };

// What the advertising service tells its one listener. `Init` concerns no kind in particular.
enum class AdPhase { Init, Closed, Reward, Failed };

struct AdEvent {
  AdPhase phase = AdPhase::Init;
  AdKind kind = AdKind::Banner;
  std::string message;  // Why it failed; empty otherwise.
};

struct AdSettings {
  std::string appId;
  bool isTestMode = false;  // Plainly marked test adverts instead of real ones.
  double videoVolume = 1;   // 0 to 1.
};

// What the app declares of the audience and of the user's choice with every load.
struct AdAudience {
  bool isChildSafe = true;
  bool isDesignedForFamilies = true;
  bool hasUserConsent = true;
};

enum class BannerEdge { Top, Bottom };

// The outside service that shows advertisements. Events come back on the app's thread between frames, never during
// the call that caused them.
class Ads {
 public:
  virtual ~Ads() = default;

  // Answers with `Init`; a second call starts over with the new listener.
  virtual void init(const AdSettings& settings, std::function<void(const AdEvent&)> listener) = 0;

  virtual bool isLoaded(AdKind kind) const = 0;
  virtual void load(AdKind kind, std::string_view unitId, const AdAudience& audience) = 0;  // `Failed` if it can't.

  // Shows a loaded advertisement; one that is not loaded shows nothing. A banner stays until hidden, the others cover
  // the screen until closed, and a rewarded video watched to its end sends `Reward` before `Closed`.
  virtual void show(AdKind kind, BannerEdge edge = BannerEdge::Bottom) = 0;
  virtual void hideBanner() = 0;
};

}  // namespace platform
