/*
 * Follows the app from its splash to the scene it opens next, which depends on the stored consent,
 * the launch options and the settings. startWithConsent() writes the consent file before it starts
 * the app, and timeToRoute() then runs frames until the splash has shown and been left. The tests
 * compare that time, the scene reached and the banner flag. Both helpers rely on splashesShown,
 * the count of splash lines before the start.
 */
#include "app/app_fixture.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "src/ads/ad_globals.hpp"
#include "src/scene_table.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"

namespace app {
namespace {

constexpr Millis kRouteAfterShown = 3436ms;

class StartFlowTest : public AppTest {
 protected:
  void startWithConsent(std::optional<std::string_view> consent) {
    // With no value nothing is written, and a file from an earlier start stays. Binary mode keeps
    // the bytes as given, and the temporary stream closes at the end of the statement, so the file
    // is complete before the app starts.
    if (consent) std::ofstream(fake.folder / "support" / "privacyPolicy", std::ios::binary) << *consent;
    LaunchOptions options{.homeScene = std::string(FrameAlone::kName)};
    options.settings.adTestMode = true;
    splashesShown = consoleLinesWith(kSplashShown);
    start(options);
  }
  // The time from the splash's full appearance to the next scene change it asks for.
  Millis timeToRoute() {
    while (consoleLinesWith(kSplashShown) == splashesShown) frames(1);
    // Timed from the splash's logged line. The ten-second limit below lets a splash that stays
    // fail its check instead of hanging the test.
    const Millis shown = engine().now();
    while (scenes::currentName() == kSplashScene && engine().now() < shown + 10s) frames(1);
    return engine().now() - shown;
  }

  static constexpr std::string_view kSplashShown = "| src.scene_brandedSplashScreen | show did --";
  int splashesShown = 0;
};

TEST_F(StartFlowTest, WithoutConsentTheSplashOpensTheConsentSceneAndAsksForNoBanner) {
  // The case without a file has to come first, as the later ones leave theirs behind. The others
  // show that the content must be exactly "agree": a line end, a space or a capital is no consent.
  for (const std::optional<std::string_view> consent :
       {std::optional<std::string_view>(), std::optional<std::string_view>("agree\n"),
        std::optional<std::string_view>("agree "), std::optional<std::string_view>("Agree")}) {
    startWithConsent(consent);
    // The time is read once a frame, and a frame at 60 a second lasts 16.7ms, hence the margin of
    // 17.
    EXPECT_NEAR(timeToRoute().count(), kRouteAfterShown.count(), 17) << consent.value_or("(none)");
    EXPECT_EQ(scenes::currentName(), kConsentScene);
    wait(2s);
    EXPECT_FALSE(IS_ADMOB_SHOW_BANNER);
  }
}

TEST_F(StartFlowTest, WithConsentTheSplashOpensTheHomeSceneWithTheBanner) {
  startWithConsent("agree");
  EXPECT_NEAR(timeToRoute().count(), kRouteAfterShown.count(), 17);
  EXPECT_EQ(scenes::currentName(), FrameAlone::kName);
  EXPECT_TRUE(IS_ADMOB_SHOW_BANNER);
  wait(1s);
  EXPECT_EQ(consoleLinesWith("| src.scene_brandedSplashScreen | destroy --"), 1) << "removed once hidden";
}

TEST_F(StartFlowTest, ATitlePageComesBeforeHomeAndWithoutTheBanner) {
  startWithConsent("agree");
  wait(1s);
  goToScene(kConsentScene);  // Somewhere else, so that the splash can be entered afresh.
  wait(1s);
  // Counted again, because the first splash has logged its line by now and timeToRoute() would
  // otherwise not wait for the second.
  splashesShown = consoleLinesWith(kSplashShown);
  // Home and title page are different scenes here, so reaching FrameAlone proves that the title
  // page went first.
  goToScene(kSplashScene, {.homeScene = std::string(kHubScene), .welcomeScene = std::string(FrameAlone::kName)});
  timeToRoute();
  EXPECT_EQ(scenes::currentName(), FrameAlone::kName);
  EXPECT_FALSE(IS_ADMOB_SHOW_BANNER);
}

TEST_F(StartFlowTest, TheBackKeyOnTheSplashAsksToExitAndNoLetsTheFlowGoOn) {
  startWithConsent("agree");
  wait(1s);
  EXPECT_TRUE(key(engine::KeyPhase::Up, "back"));
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->message, "Exit App?");
  EXPECT_TRUE(answerAlert("NO"));
  // Longer than the splash's whole wait, so the flow has time to reach home after the question is
  // answered.
  wait(4s);
  EXPECT_EQ(scenes::currentName(), FrameAlone::kName);
  EXPECT_FALSE(fake.device.quitAsked);
}

TEST_F(StartFlowTest, TheGrownUpsSwitchCoversThePolicyWithAGate) {
  for (const bool isChecked : {false, true}) {
    LaunchOptions options{.homeScene = std::string(FrameAlone::kName)};
    options.settings.IS_PRIVACY_POLICY_PAGE_OPEN_GROWN_CHECK = isChecked;
    start(options);
    timeToRoute();
    const Group root(*scenes::currentView().child(0).node());
    // Stays -1 when no child is of that kind. Later children are drawn over earlier ones, so the
    // greater index lies on top.
    int panelAt = -1, gateAt = -1;
    for (int index = 0; index < root.numChildren(); ++index) {
      if (widgetOf<ConsentPanel>(root.child(index))) panelAt = index;
      if (widgetOf<GrownUpsGate>(root.child(index))) gateAt = index;
    }
    EXPECT_GE(panelAt, 0);
    EXPECT_EQ(gateAt >= 0, isChecked);
    if (isChecked) {
      EXPECT_GT(gateAt, panelAt) << "the gate lies over the policy";
    }
  }
}

}  // namespace
}  // namespace app
