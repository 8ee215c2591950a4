// The hub by touch: the train's cars open their lessons by name, bubbles say their words, Back offers to exit, and
// the hub pauses while a lesson shows and leaves nothing behind after many trips.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "play/hub_fixture.hpp"

namespace hub_play {
namespace {

constexpr std::string_view kTracingCar = "images/share/icon_u_01_05_0101.png";
constexpr std::string_view kTracingLesson = "src.unit.u_01_05_0101";
constexpr std::string_view kRing = "images/share/frame_1.png";
constexpr std::string_view kBack = "qox/qox_images/btn_back_3.png";

bool isSoapBubble(const json& object) { return object.value("image", "").starts_with("images/share/bubble_"); }

TEST_F(HubPlay, ACarOpensTheLessonItsIconNames) {
  open();
  const json sounds = tapImage(kTracingCar, kSettle);
  EXPECT_TRUE(has(sounds, "sounds/se/bell_m_1.mp3"));
  EXPECT_EQ(settle()["scene"], kTracingLesson);
  EXPECT_TRUE(shows("Test advert: interstitial"));
}

// Each car's card takes a finger anywhere on it, at its edges too: no arrow or button of the hub lies over a card.
TEST_F(HubPlay, EveryShownCardOpensItsLessonWhereverTheFingerLands) {
  for (const auto& [car, lesson] :
       {std::pair{kTracingCar, kTracingLesson},
        std::pair{std::string_view("images/share/icon_u_01_05_0010.png"), std::string_view("src.unit.u_01_05_0010")}}) {
    for (const auto& [across, down] : {std::pair{0.7, 0.6}, std::pair{0.1, 0.85}, std::pair{0.85, 0.15}}) {
      open();
      tapImage(car, kSettle, across, down);
      EXPECT_EQ(settle()["scene"], lesson) << car << " at " << across << ", " << down;
    }
  }
}

TEST_F(HubPlay, TheLocomotiveWhistlesAndOpensNothing) {
  open();
  const json sounds = tapLocomotive(kSettle);
  EXPECT_TRUE(has(sounds, "sounds/se/chick_m_2.mp3"));
  EXPECT_FALSE(has(sounds, "sounds/se/bell_m_1.mp3"));
  EXPECT_EQ(settle()["scene"], kHub);
  EXPECT_FALSE(shows("Test advert: interstitial"));

  run("wait 8000");  // The last petals have landed, and no new ones fall until the hub shows again.
  EXPECT_FALSE(find([](const json& object) { return object.value("image", "").starts_with("images/share/petals_"); }));
  tapImage(kTracingCar, kSettle);
  EXPECT_EQ(settle()["scene"], kTracingLesson) << "the hub takes taps again";
}

TEST_F(HubPlay, ADragAlongTheTrainOpensNothing) {
  open();
  const json box = *findImage(kTracingCar);
  const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
  const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
  run(fmt::format("down {} {}", x, y));
  for (int step = 1; step <= 5; ++step) {
    run(fmt::format("move {} {}", x - 20 * step, y));
    run("wait 16");
  }
  run(fmt::format("up {} {}", x - 100, y));
  const json after = settle();
  EXPECT_EQ(after["scene"], kHub);
  json sounds = json::array();
  for (const json& sound : after["sounds"]) sounds.push_back(sound["file"]);
  EXPECT_TRUE(has(sounds, "sounds/se/by_chance.mp3"));
  EXPECT_FALSE(has(sounds, "sounds/se/bell_m_1.mp3"));
}

TEST_F(HubPlay, ABubbleOverACarSaysItsWordAndOpensNothing) {
  open();
  const json sounds = tapImage(kRing, kSettle);
  EXPECT_EQ(spoken(sounds), 3) << "three copies at once";
  EXPECT_FALSE(has(sounds, "sounds/se/bell_m_1.mp3"));
  EXPECT_EQ(settle()["scene"], kHub);
}

TEST_F(HubPlay, ABubbleTouchedWhileBusyIsForgottenByTheNextTap) {
  open();
  tapLocomotive();                        // Busy for a moment.
  EXPECT_EQ(spoken(tapImage(kRing)), 0);  // Ignored while busy.
  settle();
  const json sounds = tapImage(kTracingCar, kSettle);
  EXPECT_EQ(spoken(sounds), 0);
  EXPECT_TRUE(has(sounds, "sounds/se/bell_m_1.mp3"));
  EXPECT_EQ(settle()["scene"], kTracingLesson);
}

TEST_F(HubPlay, AHeardBubbleDrawsItsNextWordSoonerAndTheOthersKeepTheirRhythm) {
  open();
  // The word picture of each bubble on screen, in the train's order: the picture centred in its ring.
  const auto pictures = [this] {
    const json objects = run("look")["objects"];
    const auto middle = [](const json& box) {
      return std::pair{(box[0].get<double>() + box[2].get<double>()) / 2,
                       (box[1].get<double>() + box[3].get<double>()) / 2};
    };
    std::vector<std::string> shown;
    for (const json& ring : objects) {
      if (ring.value("image", "") != kRing) continue;
      const auto [x, y] = middle(ring["box"]);
      std::string picture;
      for (const json& object : objects) {
        const std::string image = object.value("image", "");
        if (!image.empty() && image != kRing &&
            std::hypot(middle(object["box"]).first - x, middle(object["box"]).second - y) < 5)
          picture = image;
      }
      shown.push_back(picture);
    }
    return shown;
  };
  tapImage(kRing, 0);  // The first bubble.
  std::vector<std::string> last = pictures();
  ASSERT_GE(last.size(), 2u);
  std::vector<std::vector<int>> changes(2);
  for (int ms = 100; ms <= 20000; ms += 100) {
    run("wait 100");
    const std::vector<std::string> now = pictures();
    for (std::size_t bubble = 0; bubble < 2; ++bubble) {
      if (now.at(bubble) != last.at(bubble)) changes[bubble].push_back(ms);
    }
    last = now;
  }
  ASSERT_FALSE(changes[0].empty());
  EXPECT_GT(changes[0][0], 5000);
  EXPECT_LE(changes[0][0], 6100) << "six seconds after it was heard, not up to nine";
  ASSERT_GE(changes[1].size(), 2u);
  EXPECT_NEAR(changes[1][1] - changes[1][0], 9000, 100) << "the other bubble keeps its rhythm";
}

// The driver's scene change passes the params the hub passes, so the screens that lead home slide back to the hub
// rather than to the screen before them or to an older home.
TEST_F(HubPlay, AScreenOpenedByTheDriverSlidesBackToTheHub) {
  open();
  for (const std::string_view screen : {"src.unit.mu_01_05_0001", "src.unit.u_01_05_0010"}) {
    SCOPED_TRACE(screen);
    ASSERT_EQ(run("goto src.unit.u_00_00_0000")["scene"], "src.unit.u_00_00_0000");
    settle();
    ASSERT_EQ(run(fmt::format("goto {}", screen))["scene"], screen);
    settle();
    closeAdvert();
    settle();
    run("down 99 66");
    for (int x = 130; x <= 490; x += 40) run(fmt::format("move {} 70", x)), run("wait 16");
    run("up 490 70");
    EXPECT_EQ(settle()["scene"], kHub);
  }
}

TEST_F(HubPlay, AFingerSlidOffBackLeavesTheHubFree) {
  open();
  run("down 99 66");
  run("move 300 300");
  run("up 300 300");
  EXPECT_TRUE(settle()["alert"].is_null());
  EXPECT_TRUE(has(tapImage(kTracingCar, kSettle), "sounds/se/bell_m_1.mp3"));
  EXPECT_EQ(settle()["scene"], kTracingLesson);
}

TEST_F(HubPlay, BackWhileTheHubIsBusyIsQuietlyIgnored) {
  open();
  tapLocomotive(0);  // Busy for a moment.
  tapImage(kBack, 0);
  const json answer = run("wait 100");
  EXPECT_TRUE(answer["alert"].is_null());
  EXPECT_FALSE(shows("Touch later."));
  settle();
  tapImage(kBack);
  EXPECT_TRUE(settle()["alert"].is_object());
}

TEST_F(HubPlay, TheArrowsPushTheTrainAtMostOneStepAndShakeAtItsEnds) {
  open();
  constexpr std::string_view kWordsCar = "images/share/icon_u_01_05_0010.png";
  const auto left = [this](std::string_view image) { return (*findImage(image))[0].get<double>(); };
  // The left arrow goes on along the train, the right one back towards the locomotive.
  const auto pushes = [this](bool isOnward) { return has(pushTrain(isOnward), "sounds/se/by_chance.mp3"); };

  const double start = left(kWordsCar);
  EXPECT_FALSE(pushes(false)) << "nothing before the locomotive";
  EXPECT_EQ(left(kWordsCar), start);

  EXPECT_TRUE(pushes(true));
  const double step = start - left(kWordsCar);
  EXPECT_GT(step, 0);
  EXPECT_LE(step, 600);

  int presses = 1;
  while (pushes(true) && presses < 12) ++presses;
  EXPECT_LT(presses, 12) << "the train has an end";
  EXPECT_TRUE(findImage("images/share/icon_u_01_05_0108.png")) << "the last car shows";
  EXPECT_TRUE(pushes(false)) << "and the way back is open";
}

TEST_F(HubPlay, BackAndTheBackKeyAskToExit) {
  open();
  for (const bool isKey : {false, true}) {
    if (isKey) {
      run("key back");
    } else {
      tapImage(kBack);
    }
    const json asked = settle();
    ASSERT_TRUE(asked["alert"].is_object()) << (isKey ? "key" : "tap");
    EXPECT_EQ(asked["alert"]["title"], "");
    EXPECT_EQ(asked["alert"]["message"], "Exit App!?");
    const json answered = run("answer NO");
    EXPECT_EQ(answered["scene"], kHub);
    EXPECT_FALSE(settle()["quit"].get<bool>());
  }
}

TEST_F(HubPlay, ALessonPausesTheMusicAndTheBubblesUntilTheHubShowsAgain) {
  open();
  run("wait 1000");  // A soap bubble rises every 600 ms.
  EXPECT_TRUE(engine::audio::isPlaying(1));
  EXPECT_TRUE(find(isSoapBubble));

  tapImage(kTracingCar, kSettle);
  closeAdvert();
  EXPECT_TRUE(engine::audio::isPaused(1));
  run("wait 7000");  // Longer than a soap bubble lives.
  EXPECT_FALSE(find(isSoapBubble));

  tapImage(kBack, 1500);               // The lesson's own.
  const json back = run("wait 1500");  // Soap bubbles rise again on their own timer.
  EXPECT_EQ(back["scene"], kHub);
  EXPECT_TRUE(engine::audio::isPlaying(1));
  for (const json& sound : back["sounds"]) {
    EXPECT_FALSE(sound["file"].get<std::string>().starts_with("sounds/se/bgm_")) << "resumed, not started again";
  }
  EXPECT_TRUE(find(isSoapBubble));
}

TEST_F(HubPlay, NoSoapBubblesRiseWhileTheChildRests) {
  constexpr std::string_view kAwakeChicken = "qox/qox_images/chicken_run_1.png";
  putDocument("eyeCare", fmt::format(R"({{"isOnOrOff": "on", "playTime": 600, "restTime": 30,
                                         "playRecordOsTime": {}, "restRecordOsTime": 0}})",
                                     clock - 10));  // Less than a rest ago: the rest is still owed.
  open();
  run("wait 7000");
  EXPECT_FALSE(find(isSoapBubble)) << "the rest began as the hub was made";

  run("wait 25000");  // The rest is over.
  ASSERT_TRUE(findImage(kAwakeChicken));
  tapImage("qox/qox_images/arrow_43.png", 2000);
  EXPECT_FALSE(findImage(kAwakeChicken));
  EXPECT_TRUE(find(isSoapBubble));
}

TEST_F(HubPlay, ALostNetworkIsToldEveryFiveMinutesOverAnyScreen) {
  open();
  tapImage(kTracingCar, kSettle);
  closeAdvert();
  run("network down");
  EXPECT_TRUE(run("wait 290000")["alert"].is_null()) << "the first check is five minutes after the hub was made";
  for (int check = 0; check < 2; ++check) {
    const json told = run(check == 0 ? "wait 15000" : "wait 300000");
    ASSERT_TRUE(told["alert"].is_object()) << "check " << check;
    EXPECT_EQ(told["alert"]["message"], "Disconnected...\nPlease check the network!");
    EXPECT_EQ(run("answer OK")["scene"], kTracingLesson);
  }
}

TEST_F(HubPlay, ManyTripsAwayLeaveTheCountsWhereTheyWere) {
  open();
  run("wait 6000");
  const json before = run("stats");
  for (int trip = 0; trip < 12; ++trip) {
    tapImage(kTracingCar, kSettle);
    ASSERT_EQ(settle()["scene"], kTracingLesson) << "trip " << trip;
    closeAdvert();
    tapImage(kBack, kSettle);  // The lesson's own.
    ASSERT_EQ(settle()["scene"], kHub) << "trip " << trip;
  }
  run("wait 8000");  // Bubbles and petals of the last visit have had their time.
  const json after = run("stats");
  for (const char* count : {"timers", "frameListeners", "loadedSounds"}) {
    EXPECT_EQ(after[count], before[count]) << count;
  }
  // Petals and bubbles come and go, a few either way at any moment.
  for (const char* count : {"objectCount", "tweens"}) {
    EXPECT_NEAR(after[count].get<double>(), before[count].get<double>(), 8) << count;
  }
}

}  // namespace
}  // namespace hub_play
