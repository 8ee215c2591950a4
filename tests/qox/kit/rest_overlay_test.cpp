#include "qox/interfaces/share_interface_api/rest_overlay.hpp"
#include "engine/scene/scene.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun_simple_tool/parent_password.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class RestOverlayTest : public KitTest {
 protected:
  RestOverlayTest() {
    for (const char* name : {"bg_sky_.png", "bg_tree_space_.png", "tree_10.png", "chicken_rest_.png", "dog_rest_.png",
                             "panda_rest_.png", "chicken_run_1.png", "dog_feminine_.png", "panda_sports_.png"}) {
      picture(name, {200, 150});
    }
  }

  long long now() const { return static_cast<long long>(clockSeconds()); }
  void storeRecord(std::string_view onOrOff, long long playEnd, long long restEnd = 0) {
    put(kEyeCareFile, fmt::format(R"({{"isOnOrOff": "{}", "playTime": 1200, "restTime": 600,
                                      "playRecordOsTime": {}, "restRecordOsTime": {}, "theme": "night"}})",
                                  onOrOff, playEnd, restEnd));
  }
  EyeCareRecord stored() const { return loadEyeCareRecord().value(); }
  int overlaysUp() const { return static_cast<int>(shownPictures("bg_sky_.png").size()); }
  Object leaveButton() const { return picture("arrow_43.png"); }
};

TEST_F(RestOverlayTest, APassedPlayEndOpensOneRestThatCountsDownWakesTheAnimalsAndLetsTheChildGo) {
  int behind = 0;
  newRect(stage(), actualW, actualH).at(centerX, centerY).onTouch([&](const TouchEvent&) {
    return ++behind, kConsume;
  });
  storeRecord("on", now() - 1);
  sia_check_eyeCareOnOrOff();
  sia_check_eyeCareOnOrOff();
  ASSERT_EQ(overlaysUp(), 1);
  EXPECT_TRUE(gV.IS_EYE_CARE_SAVER_OPEN);
  const auto overlay = openRestOverlay();
  EXPECT_EQ(overlay->countdown(), "10 00");
  EXPECT_EQ(stored().restRecordOsTime, now() + 600);
  wait(1000ms);
  EXPECT_EQ(overlay->countdown(), "09 59");
  newRect(stage(), 50, 50).at(centerX, centerY);  // A screen that changes underneath.
  frames(1);
  EXPECT_EQ(stage().child(stage().numChildren() - 1), Object(overlay));

  wait(599s);
  EXPECT_EQ(overlay->countdown(), "00 00");
  EXPECT_TRUE(overlay->isRestOver());
  EXPECT_EQ(shownPictures("dog_feminine_.png").size(), 1u);
  EXPECT_TRUE(shownPictures("dog_rest_.png").empty());
  EXPECT_EQ(overlaysUp(), 1);
  tapAt({screenLeft + 4, centerY});
  EXPECT_EQ(behind, 0);

  tap(leaveButton());
  EXPECT_EQ(overlaysUp(), 0);
  EXPECT_FALSE(gV.IS_EYE_CARE_SAVER_OPEN);
  const EyeCareRecord record = stored();
  EXPECT_EQ(record.restRecordOsTime, 0);
  EXPECT_EQ(record.playRecordOsTime, now() + 1200);
  EXPECT_EQ(record.others.value("theme", ""), "night");
  wait(1140s);
  EXPECT_EQ(overlaysUp(), 0);
  wait(121s);  // The first check a minute after the new play end has passed.
  EXPECT_EQ(overlaysUp(), 1);
}

TEST_F(RestOverlayTest, APlayEndOfNowIsNotOverYet) {
  storeRecord("on", now());
  sia_check_eyeCareOnOrOff();
  EXPECT_EQ(overlaysUp(), 0);
  wait(60s);
  EXPECT_EQ(overlaysUp(), 1);
}

TEST_F(RestOverlayTest, AnOffMissingOrDamagedRecordStartsNothing) {
  const std::vector<std::string> records = {
      "", R"({"isOnOrOff": "off", "playTime": 600, "restTime": 600, "playRecordOsTime": 0, "restRecordOsTime": 0})",
      R"({"isOnOrOff": "on", "playTime": "ten", "restTime": 600, "playRecordOsTime": 0, "restRecordOsTime": 0})",
      R"({"isOnOrOff": "on", "restTime": 600})", "not json"};
  for (const std::string& record : records) {
    if (!record.empty()) put(kEyeCareFile, record);
    sia_check_eyeCareOnOrOff();
    sia_show_eyeCareSaver();
    EXPECT_FALSE(gTH.eyeCare_countPlay) << record;
    EXPECT_EQ(overlaysUp(), 0) << record;
  }
}

TEST_F(RestOverlayTest, ARestThatEndedWhileTheAppWasClosedOpensAwake) {
  storeRecord("on", now() - 900, now() - 300);
  sia_check_eyeCareOnOrOff();
  const auto overlay = openRestOverlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->countdown(), "00 00");
  EXPECT_TRUE(overlay->isRestOver());
}

TEST_F(RestOverlayTest, LeavingEarlyAsksAGrownUpInsideTheOverlay) {
  storeRecord("on", now() - 1);
  sia_check_eyeCareOnOrOff();
  const auto overlay = openRestOverlay();
  tap(leaveButton());
  ASSERT_EQ(shownPictures("x.png").size(), 1u);
  tap(picture("x.png"));
  EXPECT_TRUE(shownPictures("x.png").empty());
  wait(2s);
  EXPECT_EQ(overlay->countdown(), "09 58");

  tap(leaveButton());
  Ref<GrownUpsGate> gate;
  walk(overlay, [&](Object object) {
    if (auto found = widgetOf<GrownUpsGate>(object)) gate = found;
  });
  ASSERT_TRUE(gate);
  for (const char digit : gate->code()) tap(shownPictures(fmt::format("num_7_{}.png", digit)).at(0));
  EXPECT_EQ(overlaysUp(), 0);
  EXPECT_EQ(stored().playRecordOsTime, now() + 1200);
}

// Removed when hidden, as lessons are.
class Lesson : public Scene {
 public:
  void didHide() override { scenes::remove(name()); }
};

TEST_F(RestOverlayTest, AGateOpenedFromTheRestOutlastsTheScreensThatChangeUnderneath) {
  scenes::go({.name = "lesson", .create = [] { return Ref<Scene>(make<Lesson>()); }});
  wait(600ms);
  storeRecord("on", now() - 1);
  sia_check_eyeCareOnOrOff();
  tap(leaveButton());
  ASSERT_EQ(shownPictures("x.png").size(), 1u);
  scenes::go({.name = "next", .create = [] { return Ref<Scene>(make<Lesson>()); }});
  wait(600ms);
  EXPECT_EQ(overlaysUp(), 1);
  EXPECT_EQ(shownPictures("x.png").size(), 1u) << "the grown-up's half-typed entry goes on";
}

TEST_F(RestOverlayTest, WithAPasswordSetLeavingEarlyAsksForIt) {
  ASSERT_TRUE(fst_setParentPassword("75"));
  storeRecord("on", now() - 1);
  sia_check_eyeCareOnOrOff();
  tap(leaveButton());
  for (const int digit : {7, 5}) tap(shownPictures(fmt::format("num_7_{}.png", digit)).at(0));
  tap(picture("btn_48.png"));
  EXPECT_EQ(overlaysUp(), 0);
}

}  // namespace
}  // namespace qox
