#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "platform/ads.hpp"

namespace engine {

// What a test advert says about itself, so that nobody takes it for a real one.
struct TestAdvert {
  std::string unitId;
  platform::AdAudience audience;
  double videoVolume = 1;
};

// A strip across the content's width at one edge of the screen.
Group drawBanner(Group parent, const TestAdvert& advert, platform::BannerEdge edge);

// Each covers the whole screen, keeps every touch and has a close button.
Group drawInterstitial(Group parent, const TestAdvert& advert, Callback onClose);
Group drawRewardedVideo(Group parent, const TestAdvert& advert, Millis length, Callback onReward, Callback onClose);

}  // namespace engine
