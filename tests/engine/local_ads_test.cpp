#include "engine/ads/local_ads.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/node.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

using platform::AdEvent;
using platform::AdKind;
using platform::AdPhase;

// Must follow the load time if that changes. The waits below add one frame so that they end after
// the load, not on its edge.
constexpr int kLoadFrames = 60;  // LocalAds::kLoadTime

class LocalAdsTest : public EngineTest {
 protected:
  void init(bool isTestMode) {
    ads.init({.appId = "fablewick", .isTestMode = isTestMode, .videoVolume = 0.9},
             [this](const AdEvent& event) { events.push_back(event); });
  }
  void loadAll() {
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
      // The refused consent is what the interstitial later shows as "consent: no".
      ads.load(kind, "fablewick/unit", {.hasUserConsent = false});
    }
    frames(kLoadFrames + 1);
  }
  // Reduces the events to pairs that can be compared as a whole, so a missing, extra or misplaced
  // event fails the test.
  std::vector<std::pair<AdPhase, AdKind>> heard() const {
    std::vector<std::pair<AdPhase, AdKind>> phases;
    for (const AdEvent& event : events) phases.emplace_back(event.phase, event.kind);
    return phases;
  }
  // Whether the overlay says this somewhere.
  bool shows(std::string_view text) const { return find(engine.tree.overlay().node(), text); }
  // Searches depth first for a part of a text; a node without children simply finds nothing.
  static bool find(const Node* node, std::string_view text) {
    if (node->kind == NodeKind::Text && node->text.find(text) != std::string::npos) return true;
    return std::ranges::any_of(node->children, [text](const auto& child) { return find(child.get(), text); });
  }
  // Measured from the top right corner of the content area, so it has to move with the button's
  // layout.
  Vec2 closeButton() const { return {contentArea().xMax - 100, contentArea().yMin + 60}; }

  LocalAds ads;
  platform::Ads& service = ads;  // As the app reaches it.
  std::vector<AdEvent> events;
};

TEST_F(LocalAdsTest, WithoutTestModeItInitialisesAndNeverHasAnAdvert) {
  init(false);
  EXPECT_TRUE(events.empty());  // Never during the call.
  frames(1);
  // Init carries a kind as well, and it is Banner. The outer parentheses keep the macro from
  // splitting its arguments at the commas inside the braces.
  EXPECT_EQ(heard(), (decltype(heard()){{AdPhase::Init, AdKind::Banner}}));
  loadAll();
  frames(600);
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    EXPECT_FALSE(ads.isLoaded(kind));
    service.show(kind);
  }
  EXPECT_FALSE(shows("Test advert"));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(LocalAdsTest, ATestBannerStandsAlongTheBottomUntilHidden) {
  init(true);
  loadAll();
  ASSERT_TRUE(ads.isLoaded(AdKind::Banner));
  service.show(AdKind::Banner);
  // Showing twice must not stack two banners, since the single hideBanner below has to clear the
  // text.
  service.show(AdKind::Banner);
  EXPECT_TRUE(shows("Test advert: banner"));
  const Bounds strip = engine.tree.overlay().contentBounds();
  EXPECT_EQ(strip.yMax, screenBounds().yMax);
  EXPECT_LT(strip.height(), 150);
  ads.hideBanner();
  EXPECT_FALSE(shows("Test advert"));
}

TEST_F(LocalAdsTest, ATestInterstitialCoversTheAppUntilClosed) {
  init(true);
  loadAll();
  int touches = 0;
  newRect(stage(), 960, 640).at(480, 320).onTouch([&touches](const TouchEvent&) { return ++touches, kConsume; });
  service.show(AdKind::Interstitial);
  // Showing uses up the load, so another show needs another load.
  EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
  EXPECT_TRUE(shows("Test advert: interstitial"));
  EXPECT_TRUE(shows("consent: no"));
  tap({480, 320});
  EXPECT_EQ(touches, 0);
  events.clear();
  tap(closeButton());
  frames(1);
  EXPECT_FALSE(shows("Test advert"));
  EXPECT_EQ(heard(), (decltype(heard()){{AdPhase::Closed, AdKind::Interstitial}}));
  tap({480, 320});
  // The total for the whole test: the covered tap added nothing, and one tap reaches the handler
  // as two touch events.
  EXPECT_EQ(touches, 2);
}

TEST_F(LocalAdsTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  for (const bool isWatched : {true, false}) {
    init(true);
    loadAll();
    service.show(AdKind::RewardedVideo);
    EXPECT_TRUE(shows("Reward in 5 s"));
    EXPECT_TRUE(shows("sound at 90 %"));
    events.clear();
    // At 60 frames a second this is just past the 5 s, or 4 s and so too early for the reward.
    frames(isWatched ? 5 * 60 + 1 : 4 * 60);
    tap(closeButton());
    frames(1);
    const decltype(heard()) watched{{AdPhase::Reward, AdKind::RewardedVideo}, {AdPhase::Closed, AdKind::RewardedVideo}};
    const decltype(heard()) skipped{{AdPhase::Closed, AdKind::RewardedVideo}};
    EXPECT_EQ(heard(), isWatched ? watched : skipped);
  }
}

TEST_F(LocalAdsTest, AFailingServiceAnswersEveryLoadWithFailed) {
  init(true);
  ads.failsLoads = true;
  // Lets the Init event arrive so that clearing the list removes it, and Failed is then the only
  // one left.
  frames(1);
  events.clear();
  ads.load(AdKind::Interstitial, "fablewick/interstitial", {});
  EXPECT_TRUE(events.empty());
  frames(kLoadFrames + 1);
  EXPECT_EQ(heard(), (decltype(heard()){{AdPhase::Failed, AdKind::Interstitial}}));
  EXPECT_FALSE(ads.isLoaded(AdKind::Interstitial));
}

TEST_F(LocalAdsTest, ALoadBeforeInitialisingIsIgnored) {
  // This request is dropped, not kept for later: even after init and a full load time there is no
  // banner.
  ads.load(AdKind::Banner, "fablewick/banner", {});
  init(true);
  frames(kLoadFrames + 1);
  EXPECT_EQ(heard(), (decltype(heard()){{AdPhase::Init, AdKind::Banner}}));
  EXPECT_FALSE(ads.isLoaded(AdKind::Banner));
}

}  // namespace
}  // namespace engine
