#include "qox/interfaces/share_interface_api/rest_overlay.hpp"

#include <limits>

#include "engine/scene/scene.hpp"
#include "qox/globals/device.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/kit/kit_fixture.hpp"
#include "qox/storage/parent_password.hpp"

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

// Stored times as the clock left them: set back after the rest or play period began (a rest or play end further off
// than its length), set forward (ends long past), and the extremes a 64-bit number can hold.
TEST_F(RestOverlayTest, WhicheverWayTheClockJumpedARestLastsAtMostItsLengthAndAPlayPeriodAtMostItsOwn) {
  constexpr long long kHour = 3600, kYear = 365 * 86400;
  constexpr long long kMost = std::numeric_limits<long long>::max(), kLeast = std::numeric_limits<long long>::min();
  struct Case {
    long long playEnd, restEnd;  // From now, except the extremes.
    bool isExtreme;
    const char* shownAtOnce;  // The countdown, or nothing when no rest opens yet.
    long long restOverAfter;  // Seconds until the animals wake; for no rest yet, until the rest opens.
  };
  const Case cases[] = {
      {-1, 600 + kHour, false, "10 00", 600},          // Set back an hour during the rest.
      {-1, 600 + kYear, false, "10 00", 600},          // A year.
      {kYear - 60, 600 + kYear, false, "10 00", 600},  // The play end then lies ahead too: the rest goes on.
      {-1, 300 + kHour, false, "10 00", 600},          // Halfway through, then back an hour: a whole rest from now.
      {-1, 250, false, "04 10", 250},                  // No jump: the running rest keeps its end.
      {-1, -kYear, false, "00 00", 0},                 // Set forward a year: the rest is over.
      {-1, kMost, true, "10 00", 600},
      {-1, kLeast, true, "10 00", 600},         // Before any calendar: no rest was running.
      {1200 + kHour, 0, false, nullptr, 1260},  // Set back an hour during play: one play time, checked each minute.
      {1200 + kYear, 0, false, nullptr, 1260},
      {kMost, 0, true, nullptr, 1260},
      {kLeast, 0, true, "10 00", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("play end {}, rest end {}", c.playEnd, c.restEnd));
    const long long playEnd = c.isExtreme && c.playEnd != -1 ? c.playEnd : now() + c.playEnd;
    const long long restEnd = c.restEnd == 0 ? 0 : c.isExtreme && c.playEnd == -1 ? c.restEnd : now() + c.restEnd;
    storeRecord("on", playEnd, restEnd);
    sia_check_eyeCareOnOrOff();
    if (!c.shownAtOnce) {
      EXPECT_EQ(overlaysUp(), 0);
      EXPECT_LE(stored().playRecordOsTime, now() + 1200);
      wait(std::chrono::seconds(c.restOverAfter - 1));
      EXPECT_EQ(overlaysUp(), 0);
      wait(1s);
      ASSERT_EQ(overlaysUp(), 1);
      EXPECT_EQ(openRestOverlay()->countdown(), "10 00");
      wait(600s);
    } else {
      ASSERT_EQ(overlaysUp(), 1);
      const auto overlay = openRestOverlay();
      EXPECT_EQ(overlay->countdown(), c.shownAtOnce);
      EXPECT_LE(stored().restRecordOsTime, now() + 600) << "a restart must not bring the jump back";
      if (c.restOverAfter > 0) {
        wait(std::chrono::seconds(c.restOverAfter - 1));
        EXPECT_FALSE(overlay->isRestOver());
        wait(1s);
      }
      EXPECT_TRUE(overlay->isRestOver());
      EXPECT_EQ(overlay->countdown(), "00 00");
    }
    tap(leaveButton());
    ASSERT_EQ(overlaysUp(), 0);
    gTH.eyeCare_countPlay.cancel();
  }
}

TEST_F(RestOverlayTest, PeriodsBeyondADayAreDamageAndStartNothing) {
  for (const std::string_view times :
       {R"("playTime": 9223372036854775807, "restTime": 600)", R"("playTime": 600, "restTime": 9223372036854775807)",
        R"("playTime": 600, "restTime": 86401)"}) {
    put(kEyeCareFile,
        fmt::format(R"({{"isOnOrOff": "on", {}, "playRecordOsTime": {}, "restRecordOsTime": 0}})", times, now() - 1));
    sia_check_eyeCareOnOrOff();
    wait(61s);
    EXPECT_EQ(overlaysUp(), 0) << times;
  }
}

// At the start, a play period that ran out while the app was closed still brings its rest, unless a whole rest has
// gone by since: then it is over with its rest, and the child plays a new period, the next rest after it.
TEST_F(RestOverlayTest, AtTheStartAPlayPeriodThatEndedAWholeRestAgoIsOverWithItsRest) {
  for (const long long ago : {1LL, 599LL, 600LL, 365LL * 86400}) {
    SCOPED_TRACE(fmt::format("play ended {} s ago", ago));
    storeRecord("on", now() - ago);
    sia_check_eyeCareOnOrOff(/*isAppStart=*/true);
    if (ago < 600) {
      ASSERT_EQ(overlaysUp(), 1);
      EXPECT_EQ(openRestOverlay()->countdown(), "10 00");
      wait(600s);
      tap(leaveButton());
      ASSERT_EQ(overlaysUp(), 0);
    } else {
      EXPECT_EQ(overlaysUp(), 0);
      EXPECT_EQ(stored().playRecordOsTime, now() + 1200);
      EXPECT_EQ(stored().restRecordOsTime, 0);
      wait(1260s);
      EXPECT_EQ(overlaysUp(), 1) << "the new period ends in its rest";
      wait(600s);
      tap(leaveButton());
    }
    gTH.eyeCare_countPlay.cancel();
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
  scenes::go({.name = "lesson", .create = [] { return Ref<Scene>(make<Lesson>(stage())); }});
  wait(600ms);
  storeRecord("on", now() - 1);
  sia_check_eyeCareOnOrOff();
  tap(leaveButton());
  ASSERT_EQ(shownPictures("x.png").size(), 1u);
  scenes::go({.name = "next", .create = [] { return Ref<Scene>(make<Lesson>(stage())); }});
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
