// The hub's menu by touch: the record book for a child, and the grown-up entries behind the parent gate.
#include "play/hub_fixture.hpp"

namespace hub_play {
namespace {

// Each test starts the app on its own data folder, with any document it needs written before
// `open`, then works the menu by touch. Results are read from the scene name, the texts and images
// on screen, and the sounds gathered from the driver's answers, where the tap sound shows that an
// entry took the press. Scenes named to `open` are played by a plain frame, so arriving there is
// proved by name alone.
constexpr std::string_view kBook = "images/share/book_8.png";
constexpr std::string_view kEyeCare = "images/share/girl_eye_care_1.png";
constexpr std::string_view kEyeCareScene = "src.scene_other.scene_eyeCare";
constexpr std::string_view kGateFrame = "qox/qox_images/frame_wood_1.png";
constexpr std::string_view kTapSound = "sounds/se/poka01.mp3";

TEST_F(HubPlay, WithoutARecordTheBookShakesAndSaysSo) {
  open();
  EXPECT_TRUE(has(tapImage(kBook), kTapSound));
  EXPECT_TRUE(shows("No record."));
  // The first tap waited only 100 ms, so this one lands while the book still ignores presses; the
  // settle below ends that.
  EXPECT_FALSE(has(tapImage(kBook), kTapSound)) << "a second press at once is ignored";
  EXPECT_EQ(settle()["scene"], kHub);
  EXPECT_TRUE(has(tapImage(kBook), kTapSound)) << "and taken again after a moment";
}

TEST_F(HubPlay, WithARecordTheBookOpensWithoutAGate) {
  putDocument("recordWordEnglish_v1", R"({"verNum": 1, "apple": {"sound": 1}})");
  open({"src.scene_fablewicks.scene_learn_record"});
  tapImage(kBook, kSettle);
  EXPECT_EQ(settle()["scene"], "src.scene_fablewicks.scene_learn_record");
  EXPECT_TRUE(shows("Test advert: interstitial"));
}

TEST_F(HubPlay, TheStoredPasswordOpensTheEyeCareSettings) {
  putDocument("parentPassword", "123456");  // As earlier versions stored it.
  open({std::string(kEyeCareScene)});
  tapImage(kEyeCare);
  // fmt prints a char as its character, so '1' looks for num_7_1.png.
  for (const char digit : std::string_view("123456")) tapImage(fmt::format("qox/qox_images/num_7_{}.png", digit));
  const std::optional<json> ok = find([](const json& object) { return object.value("text", "") == "OK"; });
  ASSERT_TRUE(ok);
  tap(*ok, kSettle);
  EXPECT_EQ(settle()["scene"], kEyeCareScene);
  EXPECT_TRUE(shows("Test advert: interstitial"));
}

TEST_F(HubPlay, AClosedGateLeavesTheEntryReadyAtOnce) {
  open({std::string(kEyeCareScene)});
  // Nothing settles between the passes, so an entry still busy after the gate closes would fail at
  // press 1.
  for (int press = 0; press < 2; ++press) {
    tapImage(kEyeCare);
    EXPECT_TRUE(findImage(kGateFrame)) << "press " << press;
    EXPECT_TRUE(has(tapImage("qox/qox_images/x.png"), kTapSound));
    EXPECT_FALSE(findImage(kGateFrame));
  }
  EXPECT_EQ(settle()["scene"], kHub);
}

TEST_F(HubPlay, ATapOnTheMenusClearEndOrADragAcrossItOpensNothing) {
  open({std::string(kEyeCareScene)});
  const json first = *findImage(kBook);  // The clear space before it lies under the left cloud.
  // Boxes run left, top, right, bottom. With the book's left edge at 300 this spans 260 to 280,
  // and the tap lands at 270.
  const json clearEnd = json::array({first[0].get<double>() - 40, first[1], first[0].get<double>() - 20, first[3]});
  EXPECT_FALSE(has(tap(clearEnd, kSettle), kTapSound));
  EXPECT_FALSE(shows("No record."));

  const json box = *findImage(kEyeCare);
  const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
  const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
  const std::optional<json> cloud = findImage("images/share/cloud_10.png");
  ASSERT_TRUE(cloud);
  json sounds = json::array();
  // The drag is many commands, each answering with its own sounds, so they are collected across
  // all of them.
  const auto play = [this, &sounds](const std::string& command) {
    const json answer = run(command);
    for (const json& sound : answer["sounds"]) sounds.push_back(sound["file"]);
    return answer;
  };
  play(fmt::format("down {} {}", x, y));
  // Four moves of 20 carry the finger 80 to the left, where it lifts.
  for (int step = 1; step <= 4; ++step) {
    play(fmt::format("move {} {}", x - 20 * step, y));
    play("wait 50");
  }
  play(fmt::format("up {} {}", x - 80, y));
  EXPECT_NE(*findImage("images/share/cloud_10.png"), *cloud) << "the clouds nod";
  play("wait 700");  // The strip glides on after the finger and sounds as it stops.
  EXPECT_TRUE(has(sounds, "sounds/se/by_chance.mp3"));
  EXPECT_FALSE(has(sounds, kTapSound));
  EXPECT_FALSE(findImage(kGateFrame));

  EXPECT_EQ(settle()["scene"], kHub);
}

}  // namespace
}  // namespace hub_play
