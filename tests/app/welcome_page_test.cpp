// The title page's column of the maker's apps, against canned store pages: who is looked up, when, in which order the
// found ones stand, what a tap on one opens, and what the page does when the network is away.
#include <fmt/core.h>

#include <cmath>

#include "app/app_fixture.hpp"
#include "config.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "src/ads/ad_globals.hpp"
#include "src/prototypes/welcome_page/promoted_apps.hpp"
#include "src/prototypes/welcome_page/scene_welcome.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"
#include "support/baked_pictures.hpp"

namespace app {
namespace {

constexpr double kLaunch = 1700000000;  // The fake device's calendar at launch.
const std::string kExplorerIcon = "images/share/icon_u_01_05_0010.png";
const std::string kOwnIcon = "images/share/icon_fablewicks.png";

class WelcomePageTest : public AppTest {
 protected:
  // Done in the constructor, so that the fake graphics know the baked pictures before a test
  // starts the app.
  WelcomePageTest() { testing_support::declareBakedPictures(fake.graphics); }

  // Starts the app as first used `secondsOfUse` ago and builds the page at once, before the clock moves on.
  void openPage(double secondsOfUse, platform::System system = platform::System::Android) {
    fake.device.kind = system;
    // Two hours of use, for example, give 1700000000 - 7200 = 1699992800. Both this and the system
    // kind are set before start(), so the app finds them from its first moment.
    put("firstStartTime", fmt::format("{}", kLaunch - secondsOfUse));
    start();
    goToScene(SceneWelcome::kName);
  }
  // Frames pass with the network answering between them, as the device's loop does.
  void pass(Millis time) {
    // Time is passed in whole frames, so a span that is no multiple of kFrameTime is rounded up.
    // Polling before the frame lets that frame already see the answer.
    for (Millis done{}; done < time; done += kFrameTime) {
      fake.network.poll();
      frames(1);
    }
  }
  // The app started as a child would find it, with test adverts, past the splash; then the page with these params.
  void openSettledPage(const SceneParams& params, const std::function<void(config::Settings&)>& tweak = {}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // app starts.
    std::ofstream(fake.folder / "support" / "privacyPolicy") << "agree";
    LaunchOptions options{.homeScene = std::string(FrameAlone::kName)};
    options.settings.adTestMode = true;
    // Runs after the test advert setting, so a tweak can override that as well.
    if (tweak) tweak(options.settings);
    start(options);
    pass(8s);
    goToScene(SceneWelcome::kName, params);
    pass(1500ms);
  }
  // The middle of the first shown picture of that path in the current scene, if any.
  static std::optional<Vec2> pictureAt(const std::string& path, Object object = scenes::currentView()) {
    // A hidden group ends the search for everything inside it, so a picture is only found if its
    // ancestors are visible too.
    if (!object.isVisible()) return std::nullopt;
    if (const Group group = asGroup(object)) {
      for (const Object& child : group.children()) {
        if (const auto found = pictureAt(path, child)) return found;
      }
      return std::nullopt;
    }
    if (Shape(*object.node()).imagePath() != path) return std::nullopt;
    const Bounds box = object.contentBounds();
    return Vec2{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  }
  // The touch begins and ends at the same point with no frame between. The assertion inside leaves
  // only this helper, not the calling test, which goes on to its own checks.
  void tapPicture(const std::string& path) {
    const std::optional<Vec2> at = pictureAt(path);
    ASSERT_TRUE(at) << path << " is not shown";
    engine().touch(TouchPhase::Began, *at);
    engine().touch(TouchPhase::Ended, *at);
  }
  // The gate is looked for among the stage's direct children, not in the current scene's view. An
  // empty Ref means that no gate is open.
  static Ref<GrownUpsGate> openGate() {
    for (const Object& child : stage().children()) {
      if (Ref<GrownUpsGate> gate = widgetOf<GrownUpsGate>(child)) return gate;
    }
    return {};
  }
  // The tabs on both sides make the whole text match, so a longer toast that merely contains it is
  // not counted.
  int toastsSaying(std::string_view text) const { return consoleLinesWith(fmt::format("Toast:\t{}\t", text)); }

  // The two addresses are taken by position in promotedApps(), so reordering that list would swap
  // the apps these tests talk about.
  static std::string explorerPage() { return promotedApps()[0].android_url; }
  static std::string ownPage() { return promotedApps()[1].android_url; }
  // The status stays 200 even for a failure, so a failing answer differs from a good one by its ok
  // flag alone.
  void answer(const std::string& url, std::string body, bool ok = true) {
    fake.network.pages[url] = {.ok = ok, .status = 200, .body = std::move(body)};
  }
  // Other requests the app makes are filtered out, so the counts below concern store pages only.
  std::vector<std::string> storePagesAsked() const {
    std::vector<std::string> pages;
    for (const std::string& url : fake.network.asked) {
      if (url.find("/store/apps/details") != std::string::npos) pages.push_back(url);
    }
    return pages;
  }

  // The pictures shown, bottom first, that are the maker's icons.
  static std::vector<std::string> shownIcons(Object object, bool isShown = true) {
    // Visibility is handed down: an icon inside a hidden group is not counted, even if it is
    // marked visible itself.
    isShown = isShown && object.isVisible();
    std::vector<std::string> icons;
    if (const Group group = asGroup(object)) {
      for (const Object& child : group.children()) {
        for (std::string& icon : shownIcons(child, isShown)) icons.push_back(std::move(icon));
      }
    } else if (const std::string path = Shape(*object.node()).imagePath();
               isShown && path.find("/icon_") != std::string::npos) {
      icons.push_back(path);
    }
    return icons;
  }
  std::vector<std::string> column() const { return shownIcons(scenes::currentView()); }
};

TEST_F(WelcomePageTest, TheAppsWhosePagesShowAVersionJoinTheColumnInTheOrderAsked) {
  // A version counts when it stands in quotes between commas, as in this snippet; a page that
  // answers without one leaves its app out of the column.
  const std::string version = R"(x","1.4.2","y)";
  const struct {
    std::string explorer, own;
    bool explorerFails = false;
    std::vector<std::string> icons;
  } cases[] = {
      {version, version, false, {kExplorerIcon, kOwnIcon}},
      {"no version here", version, false, {kOwnIcon}},
      {version, "", false, {kExplorerIcon}},  // No page for this app: the request fails.
      {"", "", true, {}},
  };
  for (const auto& each : cases) {
    // Without this, a page answered in an earlier row would still be there for a row that wants it
    // missing.
    fake.network.pages.clear();
    answer(explorerPage(), each.explorer, !each.explorerFails);
    // An empty text here means that no page is registered at all, whereas the explorer's page is
    // always registered and may fail through its flag.
    if (!each.own.empty()) answer(ownPage(), each.own);
    openPage(2 * 3600);
    pass(2s);
    EXPECT_EQ(column(), each.icons) << each.explorer << " / " << each.own;
  }
}

TEST_F(WelcomePageTest, TheLookupWaitsForHalfAnHourOfUseExceptInTheSimulator) {
  // The limit itself is still too early: 1800 seconds ask for nothing, 1801 for both pages. The
  // simulator asks even at 0, and a full day of use does not help on iOS.
  const struct {
    double secondsOfUse;
    platform::System system;
    std::size_t pagesAsked;
  } cases[] = {
      {1800, platform::System::Android, 0},
      {1801, platform::System::Android, 2},
      {0, platform::System::Simulator, 2},
      {86400, platform::System::Ios, 0},  // Neither app has a page there.
  };
  for (const auto& each : cases) {
    // The list of requests grows across rows, so it is emptied before the count of the next one.
    fake.network.asked.clear();
    openPage(each.secondsOfUse, each.system);
    pass(2s);
    EXPECT_EQ(storePagesAsked().size(), each.pagesAsked) << each.secondsOfUse;
  }
}

TEST_F(WelcomePageTest, AnUnreachableNetworkAtTheStartLooksNothingUpAndEachWatchTickSaysSo) {
  // The page is available, so an empty column below can only come from the network being down.
  answer(explorerPage(), R"(x","1.4.2","y)");
  fake.network.isUp = false;
  openPage(2 * 3600);
  pass(2s);
  EXPECT_TRUE(storePagesAsked().empty());
  EXPECT_TRUE(column().empty());
  // The order down, up, down matters: the first decides that nothing is looked up, the second
  // shows a tick passing quietly, and the third shows a tick raising the alert.
  fake.network.isUp = true;
  pass(SceneWelcome::kNetworkWatch);
  EXPECT_EQ(openAlert(), nullptr) << "the next ticks test again, and the network is back";
  EXPECT_TRUE(storePagesAsked().empty()) << "nothing is looked up for the life of the page";
  fake.network.isUp = false;
  pass(SceneWelcome::kNetworkWatch);
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->message, "Disconnected...\nPlease check the network!");
}

TEST_F(WelcomePageTest, ATapOnAnIconOpensItsStorePageOnceAMoment) {
  answer(explorerPage(), R"(x","1.4.2","y)");
  answer(ownPage(), R"(x","0.0.14","y)");
  openPage(2 * 3600);
  pass(2s);
  ASSERT_EQ(column(), (std::vector<std::string>{kExplorerIcon, kOwnIcon}));
  const auto tapIcon = [&](const std::string& icon) {
    std::optional<Vec2> at;
    // A std::function, because a lambda cannot call itself by name. A later match overwrites an
    // earlier one, so the topmost icon with that path is the one tapped.
    std::function<void(Object)> seek = [&](Object object) {
      if (const Group group = asGroup(object)) {
        for (const Object& child : group.children()) seek(child);
      } else if (Shape(*object.node()).imagePath() == icon) {
        const Bounds box = object.contentBounds();
        at = Vec2{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
      }
    };
    seek(scenes::currentView());
    ASSERT_TRUE(at);
    engine().touch(TouchPhase::Began, *at);
    engine().touch(TouchPhase::Ended, *at);
  };
  tapIcon(kExplorerIcon);
  // No frame runs between the two taps, so the clock has not moved and the second opens nothing.
  tapIcon(kExplorerIcon);  // Within the moment after the first.
  EXPECT_EQ(fake.device.openedUrls, std::vector<std::string>{explorerPage()});
  // Now the pause is over, and the third tap adds the second opened page.
  pass(700ms);
  tapIcon(kExplorerIcon);
  EXPECT_EQ(fake.device.openedUrls, (std::vector<std::string>{explorerPage(), explorerPage()}));
}

TEST_F(WelcomePageTest, TheArrowAsksForAnInterstitialAfterADayOfUseAndGoesHomeWhenThereIsOne) {
  // A day is 86400 seconds, and one more is needed before the arrow asks for an interstitial. The
  // last row has no home scene: the advert is still asked for, but the page stays.
  const struct {
    double secondsOfUse;
    std::string homeScene;
    bool showsInterstitial;
    std::string_view after;
  } cases[] = {
      {86400, std::string(FrameAlone::kName), false, FrameAlone::kName},
      {86401, std::string(FrameAlone::kName), true, FrameAlone::kName},
      {86401, "", true, SceneWelcome::kName},
  };
  for (const auto& each : cases) {
    openSettledPage({.homeScene = each.homeScene});
    // Has to be empty before the tap, or a value left by an earlier row would pass for this one's.
    ASSERT_FALSE(AD_INTERSTITIAL_INTERVAL_SHOW);
    // Counted back from the clock as it stands now, because settling the page has already taken
    // 9.5 seconds. A date set before the start would miss the one-second edge between 86400 and
    // 86401.
    gV.FIRST_START_TIME = std::floor(clockSeconds()) - each.secondsOfUse;
    tapPicture("qox/qox_images/arrow_43.png");
    EXPECT_EQ(AD_INTERSTITIAL_INTERVAL_SHOW.has_value(), each.showsInterstitial) << each.secondsOfUse;
    pass(1s);
    EXPECT_EQ(scenes::currentName(), each.after) << each.secondsOfUse;
  }
}

TEST_F(WelcomePageTest, TheRecordBookOpensOnlyWithARecordAndARefusalLastsAMoment) {
  openSettledPage({});
  const std::string book = "images/share/book_8.png";
  tapPicture(book);
  pass(300ms);
  tapPicture(book);  // Still refused: ignored without a word.
  EXPECT_EQ(toastsSaying("No record."), 1);
  // 300 + 400 = 700 ms since the first refusal, which is past the 600. The ignored tap in between
  // must not restart the wait, since only 400 ms have gone by since then.
  pass(400ms);
  tapPicture(book);
  pass(3s);  // The second toast shows once the first has gone.
  EXPECT_EQ(toastsSaying("No record."), 2) << "ignored within 600 ms of a refusal, usable again after";
  EXPECT_EQ(scenes::currentName(), SceneWelcome::kName);

  // Stored while the page is already open: the tap has to look at the record as it is now, not as
  // it was when the page was built.
  put("recordWordEnglish_v1", R"({"verNum":1,"apple":{"sound":1}})");
  pass(700ms);
  tapPicture(book);
  pass(1s);
  EXPECT_EQ(scenes::currentName(), "src.scene_fablewicks.scene_learn_record");
}

TEST_F(WelcomePageTest, EachEntryShowsOnlyWhileItsSwitchIsOn) {
  // Both on, then each one off alone, so that a switch acting on the other's entry would show.
  const struct { bool book, shop; } cases[] = {{true, true}, {false, true}, {true, false}};
  for (const auto& each : cases) {
    openSettledPage({}, [&](config::Settings& settings) {
      settings.WS_IS_SHOW_RECORD_BOOK = each.book;
      settings.WS_IS_SHOW_SHOP = each.shop;
    });
    EXPECT_EQ(pictureAt("images/share/book_8.png").has_value(), each.book);
    EXPECT_EQ(pictureAt("qox/qox_images/gift_6.png").has_value(), each.shop);
  }
}

TEST_F(WelcomePageTest, TheTitleReadsWelcomeWithoutOneAndALongOneIsScaledIntoItsBoxClearOfTheBackButton) {
  // Spaces have no picture: "Welcome" gives 7 letters, and the long title 9 + 3 + 5 + 5 = 22.
  const struct {
    std::string title;
    std::size_t letters;
  } cases[] = {{"", 7}, {"Alphabets and first words", 22}};
  for (const auto& each : cases) {
    openSettledPage({.welcomeSceneTitle = each.title});
    std::size_t letters = 0;
    // The box starts inside out, so the first letter found sets all four edges. With no letter at
    // all it would stay that way, which the letter count below rules out.
    Bounds box{.xMin = 1e9, .yMin = 1e9, .xMax = -1e9, .yMax = -1e9};
    std::function<void(Object)> seek = [&](Object object) {
      if (!object.isVisible()) return;
      if (const Group group = asGroup(object)) {
        for (const Object& child : group.children()) seek(child);
      } else if (const std::string path = Shape(*object.node()).imagePath();
                 path.find("/az_") != std::string::npos && path.find("_4_") != std::string::npos) {
        ++letters;
        const Bounds letter = object.contentBounds();
        box = {.xMin = std::min(box.xMin, letter.xMin),
               .yMin = std::min(box.yMin, letter.yMin),
               .xMax = std::max(box.xMax, letter.xMax),
               .yMax = std::max(box.yMax, letter.yMax)};
      }
    };
    seek(scenes::currentView());
    EXPECT_EQ(letters, each.letters) << each.title;
    // The half unit above 660 and 160 leaves room for rounding in the scaled bounds.
    EXPECT_LE(box.xMax - box.xMin, 660.5) << each.title;
    EXPECT_LE(box.yMax - box.yMin, 160.5) << each.title;
    EXPECT_NEAR((box.xMin + box.xMax) / 2, centerX, 40) << each.title;
    EXPECT_GT(box.xMin, gCurrentBackBtn.contentBounds().xMax) << each.title;
  }
}

TEST_F(WelcomePageTest, BackFromTheHubThePageIsAsItWasAndTheKeyAsksToQuit) {
  openSettledPage({.homeScene = std::string(kHubScene), .welcomeSceneTitle = "Fablewick"});
  const std::optional<Vec2> arrow = pictureAt("qox/qox_images/arrow_43.png");
  tapPicture("qox/qox_images/arrow_43.png");
  pass(2s);
  ASSERT_EQ(scenes::currentName(), kHubScene);
  // The listener is called directly, without a touch on the screen, and needs both phases to make
  // up a tap.
  gCurrentBackBtn.callFirstTouchListener({.phase = TouchPhase::Began, .target = gCurrentBackBtn});
  gCurrentBackBtn.callFirstTouchListener({.phase = TouchPhase::Ended, .target = gCurrentBackBtn});
  pass(1500ms);
  ASSERT_EQ(scenes::currentName(), SceneWelcome::kName);
  // The creation line is counted over the whole run, so a second building of the page would make
  // it 2.
  EXPECT_EQ(consoleLinesWith("| src.scene_other.scene_welcome | create --"), 1) << "shown again, not built anew";
  EXPECT_EQ(pictureAt("qox/qox_images/arrow_43.png").has_value(), arrow.has_value());

  key(KeyPhase::Down, "back");
  key(KeyPhase::Up, "back");
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->title, "Title");
  EXPECT_EQ(openAlert()->message, "Exit App!?");
  answerAlert("NO");
  pass(700ms);
  // A toast proves that the tap reached the page, so nothing left from the alert is lying over it.
  tapPicture("images/share/book_8.png");
  EXPECT_EQ(toastsSaying("No record."), 1) << "the page takes taps";
}

TEST_F(WelcomePageTest, TheGiftShopIsBehindTheGrownUpsChallengeEvenWithAPasswordStored) {
  // The row without a password has to come first, because a stored password is not removed again.
  for (const bool hasPassword : {false, true}) {
    if (hasPassword) put("parentPassword", "123456");
    openSettledPage({});
    tapPicture("qox/qox_images/gift_6.png");
    const Ref<GrownUpsGate> gate = openGate();
    ASSERT_TRUE(gate) << hasPassword;
    // The code is read from the gate itself, and its digits are searched for inside the gate,
    // since the current scene's view does not contain it.
    for (const char digit : gate->code()) {
      const std::optional<Vec2> key = pictureAt(fmt::format("qox/qox_images/num_7_{}.png", digit), gate);
      ASSERT_TRUE(key);
      engine().touch(TouchPhase::Began, *key);
      engine().touch(TouchPhase::Ended, *key);
    }
    pass(1500ms);
    EXPECT_EQ(scenes::currentName(), "src.scene_other.scene_gift_shop") << hasPassword;
  }
}

TEST_F(WelcomePageTest, AGateLeftOpenGoesWithThePageAndNeverCoversTheNextScreen) {
  openSettledPage({});
  tapPicture("qox/qox_images/gift_6.png");
  // Without an open gate here, the check at the end would prove nothing.
  ASSERT_TRUE(openGate());
  // The scene is changed directly and the gate is not answered, so it has to go together with the
  // page.
  goToScene(FrameAlone::kName);
  pass(1s);
  EXPECT_FALSE(openGate());
}

}  // namespace
}  // namespace app
