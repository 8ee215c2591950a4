// A child's first day, by touches alone: the policy agreed to, the tracing car, a letter traced, the quiz answered
// wrongly and then rightly, and home again; the gold and the word record are on file afterwards.
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kHub = "src.scene_fablewicks.scene_game_alphabet";

class FirstDay : public LessonPlay {
 protected:
  // A car of the train, its upper half; the train moves on a step for each press of its left arrow until the car is in
  // view.
  void openCar(const std::string& lesson) {
    const std::string icon = "images/share/icon_" + lesson + ".png";
    for (int pushes = 0; pushes < 12 && !findImage(icon); ++pushes) {
      const auto arrow = find([](const Json& object) {
        return object.value("image", "") == "images/share/arrow_30.png" && object["box"][0].get<double>() < 480;
      });
      ASSERT_TRUE(arrow);
      tapAt(midX(*arrow), midY(*arrow));
      settle();
    }
    const auto car = findImage(icon);
    ASSERT_TRUE(car) << icon;
    tapAt(midX(*car), (*car)["box"][1].get<double>() * 0.75 + (*car)["box"][3].get<double>() * 0.25);
    settle();
    ASSERT_EQ(scene(), "src.unit." + lesson);
  }
};

TEST_F(FirstDay, AgreeTraceAnswerAndComeHomeWithGoldAndWordsOnFile) {
  ASSERT_EQ(scene(), "src.scene_privacyPolicy");
  agreeToPolicy();
  settle();
  ASSERT_EQ(scene(), kHub);

  openCar("u_01_05_0101");  // The letter tiles fly in.
  const auto tileO = findImage("qox/qox_images/az_u_6_15.png");
  ASSERT_TRUE(tileO);
  tap(*tileO);
  settle();
  traceBoard();
  settle();
  EXPECT_EQ(gold(), 1);
  EXPECT_EQ(heard("O", "write"), 1);
  for (int press = 0; press < 2 && scene() != kHub; ++press) {  // The first closes the board.
    back();
    settle();
  }
  ASSERT_EQ(scene(), kHub);

  openCar("u_01_05_0011");
  ASSERT_TRUE(waitForQuestion());
  const Question asked = question();
  ASSERT_EQ(asked.options.size(), 3u);
  tap(asked.wrong().picture);
  settle();
  EXPECT_EQ(gold(), 1) << "a wrong picture pays nothing";
  tap(asked.right().picture);
  EXPECT_EQ(gold(), 2);
  ASSERT_TRUE(waitForQuestion());
  back();
  settle();
  ASSERT_EQ(scene(), kHub);

  const Json record = Json::parse(document("recordWordEnglish_v1"));
  EXPECT_EQ(record["O"].value("write", 0), 1);
  if (!asked.right().word.empty()) {
    EXPECT_EQ(record[asked.right().word].value("sound", 0), 1) << record.dump();
  }
  EXPECT_EQ(document("p1_gold_inTheGame"), "2");
}

}  // namespace
