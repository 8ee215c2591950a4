/*
 * Runs the advert layer against local test adverts and checks what it asks of them. Settings go in
 * through the launch options, AdLayer turns them into calls on the platform's advert interface,
 * and CountingAds records those calls before passing them on. The tests compare the recorded
 * counts and unit ids with the expected ones. Time moves by stepped frames, so each wait is part
 * of the scenario and not a pause for something outside it.
 */
#include <map>

#include "app/app_fixture.hpp"
#include "config.hpp"
#include "engine/ads/local_ads.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/ads/ad_globals.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/scene_table.hpp"

namespace app {
namespace {

using platform::AdKind;

// The test adverts, with every call counted on the way through.
class CountingAds final : public platform::Ads {
 public:
  void init(const platform::AdSettings& settings, std::function<void(const platform::AdEvent&)> listener) override {
    // The listener is handed on unwrapped, so events go from the local adverts straight to the
    // layer and are not counted here.
    ++inits;
    lastSettings = settings;
    local.init(settings, std::move(listener));
  }
  bool isLoaded(AdKind kind) const override { return local.isLoaded(kind); }
  void load(AdKind kind, std::string_view unitId, const platform::AdAudience& audience) override {
    loads[kind].emplace_back(unitId);
    local.load(kind, unitId, audience);
  }
  void show(AdKind kind, platform::BannerEdge edge) override {
    ++shows[kind];
    // Checked for every kind, so the layer has to pass Bottom for interstitials and videos as well
    // as for the banner.
    EXPECT_EQ(edge, platform::BannerEdge::Bottom);
    local.show(kind, edge);
  }
  void hideBanner() override { local.hideBanner(); }

  engine::LocalAds local;
  int inits = 0;
  platform::AdSettings lastSettings;
  std::map<AdKind, std::vector<std::string>> loads;
  std::map<AdKind, int> shows;
};

class AdLayerTest : public AppTest {
 protected:
  void SetUp() override {
    LaunchOptions options;
    // The ordinary ids and the test ids all differ, so a recorded id tells which set the layer
    // used.
    options.settings.adTestMode = true;
    options.settings.adAppId = "app";
    options.settings.adBannerId = "banner";
    options.settings.adInterstitialId = "inter";
    options.settings.adRewardedVideoId = "video";
    options.settings.adTestAppId = "test-app";
    options.settings.adTestBannerId = "test-banner";
    // Two ids in one string: the layer splits them at the comma and uses them in turn, starting
    // with inter-1.
    options.settings.adTestInterstitialId = "inter-1,inter-2";
    options.settings.adTestRewardedVideoId = "test-video";
    start(options);
    setUpLayer();
  }
  // Builds the layer afresh on a new counter, so all counts start from zero. The old layer goes
  // first because it was built on the adverts that ads.emplace() destroys.
  void setUpLayer() {
    layer.reset();
    ads.emplace();
    layer.emplace(*ads);
    layer->setUp();
    wait(2s);  // Initialised, and every kind loaded.
  }
  void TearDown() override {
    layer.reset();
    ads.reset();
  }
  // The cover's close button, then time for the next advert to load.
  void closeCover() {
    engine().touch(TouchPhase::Began, {860, 60});
    engine().touch(TouchPhase::Ended, {860, 60});
    wait(2s);
  }

  std::optional<CountingAds> ads;
  std::optional<AdLayer> layer;
};

TEST_F(AdLayerTest, InitialisesInTestModeAndLoadsEveryKind) {
  EXPECT_EQ(ads->inits, 1);
  EXPECT_TRUE(ads->lastSettings.isTestMode);
  EXPECT_EQ(ads->lastSettings.videoVolume, 0.9);
  EXPECT_TRUE(IS_OPEN_AD);
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
    EXPECT_EQ(ads->loads[kind].size(), 1u);
    EXPECT_TRUE(ads->isLoaded(kind));
  }
  layer->setUp();
  EXPECT_EQ(ads->inits, 1) << "set up once a run";
}

TEST_F(AdLayerTest, TheTestSwitchChoosesTheServicesIdentifiersForTestingOrTheAppsOwn) {
  const struct {
    bool isTestMode;
    std::string appId, banner, interstitial, video;
  } cases[] = {{true, "test-app", "test-banner", "inter-1", "test-video"}, {false, "app", "banner", "inter", "video"}};
  for (const auto& each : cases) {
    // The app is already running, so the switch is changed in the live settings; the layer built
    // next reads it from there.
    config::settings().adTestMode = each.isTestMode;
    setUpLayer();
    EXPECT_EQ(ads->lastSettings.appId, each.appId);
    EXPECT_EQ(ads->lastSettings.isTestMode, each.isTestMode);
    EXPECT_EQ(ads->loads[AdKind::Banner], std::vector{each.banner});
    EXPECT_EQ(ads->loads[AdKind::Interstitial], std::vector{each.interstitial});
    EXPECT_EQ(ads->loads[AdKind::RewardedVideo], std::vector{each.video});
  }
}

TEST_F(AdLayerTest, UnitIdsAreTakenInTurnAndAClosedAdvertIsReplaced) {
  layer->load(AdKind::Interstitial);  // Loaded already: the turn passes all the same.
  layer->show(AdKind::Interstitial);
  closeCover();
  // Set-up asked for inter-1, the extra load used up the turn of inter-2 without a request, and
  // the replacement came round to inter-1 again. If a skipped load kept its turn, the second entry
  // would be inter-2.
  EXPECT_EQ(ads->loads[AdKind::Interstitial], (std::vector<std::string>{"inter-1", "inter-1"}));
  EXPECT_TRUE(ads->isLoaded(AdKind::Interstitial));
}

TEST_F(AdLayerTest, ABannerShowsOnceAnInitialisation) {
  layer->show(AdKind::Banner);
  layer->show(AdKind::Banner);
  EXPECT_EQ(ads->shows[AdKind::Banner], 1);
  EXPECT_TRUE(IS_ADMOB_SHOW_BANNER);
}

TEST_F(AdLayerTest, InterstitialsShowAtMostOnceAMinute) {
  layer->show(AdKind::Interstitial);
  closeCover();
  wait(55s);  // 57 s after the first.
  layer->show(AdKind::Interstitial);
  EXPECT_EQ(ads->shows[AdKind::Interstitial], 1);
  // Brings the time since the first show to 60 s, where the next one is allowed.
  wait(3s);
  layer->show(AdKind::Interstitial);
  EXPECT_EQ(ads->shows[AdKind::Interstitial], 2);
}

TEST_F(AdLayerTest, AVideoWithinTheMinuteIsRefusedAloudAndAWatchedOnePaysOnlyWhenAsked) {
  // Close enough to kGoldMax that the reward at the end of the test reaches the limit.
  put(kGoldInTheGame, "99899");
  layer->show(AdKind::RewardedVideo);
  wait(6s);  // Watched to the end: no reward type was asked for.
  closeCover();
  EXPECT_EQ(fst_getLocalNumData(kGoldInTheGame), 99899);

  // Some 8 s after the first show: 6 s of video and 2 s in closeCover(). The layer answers with a
  // toast and leaves the platform alone.
  layer->show(AdKind::RewardedVideo);
  EXPECT_EQ(ads->shows[AdKind::RewardedVideo], 1);
  EXPECT_EQ(consoleLinesWith("Toast:\tTry again later."), 1);

  wait(60s);
  // The reward is chosen through a global set before the show. The first video ran without it and
  // left the gold unchanged.
  AD_REWARDED_VIDEO_REWARD_TYPE = kRewardGold200;
  layer->show(AdKind::RewardedVideo);
  wait(6s);
  closeCover();
  EXPECT_EQ(fst_getLocalNumData(kGoldInTheGame), kGoldMax);
  EXPECT_EQ(consoleLinesWith("Toast:\tPlease touch \"GOLD\" Button."), 1);
}

TEST_F(AdLayerTest, FailuresLeaveOnePendingFreshStartThatAllowsTheBannerAgain) {
  layer->show(AdKind::Banner);
  layer->show(AdKind::Interstitial);
  // Switched on after set-up has loaded every kind, so the video below can still be shown and it
  // is the replacements that fail.
  ads->local.failsLoads = true;
  closeCover();  // Its replacement fails,
  layer->show(AdKind::RewardedVideo);
  wait(6s);
  closeCover();  // and so does this one: from here on two loads fail in every generation.
  EXPECT_TRUE(layer->isRetryPending());

  // One initialisation at set-up and one in each of three retry periods make 4. Two loads fail
  // after each start, so a retry for each failure would give more.
  wait(AdLayer::kRetryTime * 3);
  EXPECT_EQ(ads->inits, 4) << "one fresh start every five minutes, never more";
  EXPECT_TRUE(layer->isRetryPending());

  layer->show(AdKind::Banner);
  EXPECT_EQ(ads->shows[AdKind::Banner], 2) << "the still loaded banner shows again after a fresh start";
}

TEST_F(AdLayerTest, TheTestScreensButtonsAnswerAtOnceAndLoadAsksForEveryKindNotInHand) {
  ads->local.failsLoads = true;
  layer->show(AdKind::Interstitial);
  closeCover();  // Its replacement fails: no interstitial in hand.
  ASSERT_FALSE(ads->isLoaded(AdKind::Interstitial));
  goToScene("src.scene_other.scene_testAd");
  wait(1s);
  const auto tap = [this](Vec2 at) {
    engine().touch(TouchPhase::Began, at);
    engine().touch(TouchPhase::Ended, at);
  };
  // Set-up and the failed replacement have already asked for adverts, so the checks compare with
  // the counts just before the tap.
  const std::size_t interstitials = ads->loads[AdKind::Interstitial].size();
  const std::size_t banners = ads->loads[AdKind::Banner].size();
  // No frame is stepped between the tap and the checks, so the button has to do its work within
  // the touch itself.
  tap({480, 260});
  EXPECT_EQ(consoleLinesWith("load ..."), 1);
  EXPECT_EQ(ads->loads[AdKind::Interstitial].size(), interstitials + 1);
  EXPECT_EQ(ads->loads[AdKind::Banner].size(), banners) << "one in hand is not asked for again";
  tap({180, 120});
  EXPECT_EQ(ads->shows[AdKind::Banner], 1);
}

}  // namespace
}  // namespace app
