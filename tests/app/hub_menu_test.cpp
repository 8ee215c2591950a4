// The hub against the fake platform: its menu strip as the entries and the parent gate leave it, and a newer version
// on the store.
#include <fstream>

#include "app/app_fixture.hpp"
#include "config.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun/store_version.hpp"
#include "src/scene_table.hpp"
#include "support/baked_pictures.hpp"

namespace app {
namespace {

// Brings the app up to the hub before each test, so the tests can look for pictures in the current
// scene at once.
class HubMenuTest : public AppTest {
 protected:
  HubMenuTest() {
    testing_support::declareBakedPictures(fake.graphics);
    // Has to be on disk before start(), so that the app finds the agreement when it comes up. The
    // stream is a temporary and closes at the end of the statement, which writes the text out.
    std::ofstream(fake.folder / "support" / "privacyPolicy") << "agree";
    start();
    // Gives the app time to get past its opening scenes; the test itself checks that the hub was
    // reached.
    wait(8s);
  }
  // The first shown picture of that path under `object`.
  static Object picture(const std::string& path, Object object = scenes::currentView()) {
    // A hidden group ends the search for everything below it, so a picture counts only if all its
    // parents, up to the starting object, are shown.
    if (!object.isVisible()) return {};
    if (const Group group = asGroup(object)) {
      for (const Object& child : group.children()) {
        if (const Object found = picture(path, child)) return found;
      }
      return {};
    }
    // Anything that is not a group is read as a shape, and an empty object means no match.
    return Shape(*object.node()).imagePath() == path ? object : Object{};
  }
  // The scroll view that holds the object.
  static Ref<qox::ScrollView> stripOf(Object object) {
    // Starts with the object itself and climbs through its parents, so the nearest enclosing strip
    // is found; without one the result is empty.
    for (Object up = object; up; up = up.parent()) {
      if (Ref<qox::ScrollView> strip = widgetOf<qox::ScrollView>(up)) return strip;
    }
    return {};
  }
  void tap(Object object) {
    // Touches the middle of the object as it lies on the screen now, so an entry must be in view
    // to be hit.
    const Bounds box = object.contentBounds();
    const Vec2 middle{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    engine().touch(TouchPhase::Began, middle);
    engine().touch(TouchPhase::Ended, middle);
    // Leaves time for what the tap starts, such as the gate opening or closing, before the test
    // looks again.
    wait(500ms);
  }
};

TEST_F(HubMenuTest, AClosedGateLeavesTheStripAsItWasBeforeTheTap) {
  ASSERT_EQ(scenes::currentName(), kHubScene);
  const Object entry = picture("images/share/girl_eye_care_1.png");
  ASSERT_TRUE(entry);
  const Ref<qox::ScrollView> strip = stripOf(entry);
  ASSERT_TRUE(strip);
  tap(entry);
  ASSERT_EQ(strip->touchTarget(), entry) << "the tap opened the gate";
  // Searches from the stage, so that the gate is found even if it lies outside the current scene.
  const Object close = picture("qox/qox_images/x.png", stage());
  ASSERT_TRUE(close) << "the gate's close button";
  tap(close);
  EXPECT_FALSE(picture("qox/qox_images/x.png", stage()));
  // While the gate was open the strip still held the tapped entry; closing the gate must let go of
  // it.
  EXPECT_FALSE(strip->touchTarget());
}

// On Android the hub looks once at the store's page of the app; only a newer version there is told, and "OK" opens
// that page for the parent.
class HubStoreTest : public AppTest {
 protected:
  void openHub(std::string storePage, platform::System system = platform::System::Android) {
    testing_support::declareBakedPictures(fake.graphics);
    std::ofstream(fake.folder / "support" / "privacyPolicy") << "agree";
    fake.device.kind = system;
    // The system and the page must be set before start(), since the hub asks the store while the
    // app is coming up.
    fake.network.pages[storeUrl] = {.ok = true, .status = 200, .body = std::move(storePage)};
    start();
    // Polls the fake network before each frame, so that the store's answer can arrive while the
    // scenes are still running.
    for (Millis done{}; done < 8s; done += kFrameTime) {
      fake.network.poll();
      frames(1);
    }
    ASSERT_EQ(scenes::currentName(), kHubScene);
  }

  const std::string storeUrl = qox::storeDetailsUrl(config::settings().storeHost, config::appPackageId);
};

TEST_F(HubStoreTest, ANewerVersionOnTheStoreOffersItsPage) {
  // The raw string is the text x","0.0.15","y, so the version stands between quotes and commas in
  // the page.
  openHub(R"(x","0.0.15","y)");
  const engine::Alert* alert = engine::openAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "");
  EXPECT_EQ(alert->message, "There is a new version.\nPlease go to the google play store to update!");
  ASSERT_EQ(alert->buttons.size(), 2u);
  EXPECT_EQ(alert->buttons[0].label, "OK");
  EXPECT_EQ(alert->buttons[1].label, "Later");
  ASSERT_TRUE(engine::answerAlert("OK"));
  // The address is spelled out here instead of taken from storeUrl, so a mistake in the helper
  // that builds it would show.
  EXPECT_EQ(fake.device.openedUrls,
            std::vector<std::string>{fmt::format("https://{}/store/apps/details?id={}", config::settings().storeHost,
                                                 config::appPackageId)});
}

TEST_F(HubStoreTest, LaterOpensNothing) {
  openHub(R"(x","1.0.0","y)");
  ASSERT_TRUE(engine::answerAlert("Later"));
  // Answering must also close the alert, not just leave the page unopened.
  EXPECT_FALSE(engine::openAlert());
  EXPECT_TRUE(fake.device.openedUrls.empty());
}

TEST_F(HubStoreTest, TheSameOrAnOlderVersionOrNoneIsNotTold) {
  const struct {
    std::string page;
    platform::System system = platform::System::Android;
  } cases[] = {
      {R"(x","0.0.14","y)"}, {R"(x","0.0.9","y)"}, {"no version"}, {R"(x","0.0.15","y)", platform::System::Simulator}};
  // "0.0.9" is older than "0.0.14" only when the parts are compared as numbers; as text it would
  // come out newer. The last case has a newer version but runs on the simulator, where nothing is
  // told.
  for (const auto& [page, system] : cases) {
    openHub(page, system);
    EXPECT_FALSE(engine::openAlert()) << page;
  }
}

}  // namespace
}  // namespace app
