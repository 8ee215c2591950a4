// A touch is heard at once: the sound it starts begins in the very frame that handles the touch, not a frame or a
// timer later, whether it is the kit's click, a spoken word or a lesson's own sound.
#include "tests/play/lesson_play.hpp"

namespace {

struct TouchSound {
  const char* name;
  const char* scene;
  const char* image;  // What is touched: the topmost shown picture of this path.
  const char* sound;  // The start of the file it plays.
};

class TouchSounds : public LessonPlay, public ::testing::WithParamInterface<TouchSound> {};

TEST_P(TouchSounds, StartInTheFrameOfTheTouch) {
  const TouchSound& asked = GetParam();
  enter(asked.scene);
  settle();
  const auto target = findImage(asked.image);
  ASSERT_TRUE(target) << asked.image << " on " << asked.scene;
  const std::string at = std::to_string(midX(*target)) + " " + std::to_string(midY(*target));
  const Json down = run("down " + at);
  const Json up = run("up " + at);
  Json heard = Json::array();
  for (const Json* answer : {&down, &up}) {
    for (const Json& sound : (*answer)["sounds"]) heard.push_back(sound);
  }
  for (int frames = 0; frames < 30; ++frames) {
    const Json frame = run("wait 16");
    for (const Json& sound : frame["sounds"]) heard.push_back(sound);
  }
  const auto played = std::find_if(heard.begin(), heard.end(), [&](const Json& sound) {
    return sound["file"].get<std::string>().starts_with(asked.sound);
  });
  ASSERT_NE(played, heard.end()) << asked.sound << " after the touch: " << heard.dump();
  EXPECT_EQ((*played)["ms"], up["ms"]) << "it began later than the touch";
}

INSTANTIATE_TEST_SUITE_P(KitHubAndLessons, TouchSounds,
                         ::testing::Values(TouchSound{"backButton", "src.unit.u_01_05_0011",
                                                      "qox/qox_images/btn_back_3.png", "sounds/se/select10.mp3"},
                                           TouchSound{"hubCar", "src.scene_fablewicks.scene_game_alphabet",
                                                      "images/share/icon_u_01_05_0101.png", "sounds/se/bell_m_1.mp3"},
                                           TouchSound{"hubWordBubble", "src.scene_fablewicks.scene_game_alphabet",
                                                      "images/share/frame_1.png", "sounds/os/os_p002_"},
                                           TouchSound{"memoryCard", "src.unit.u_01_05_0105",
                                                      "qox/qox_images/crown_1.png", "sounds/se/poka01.mp3"}),
                         [](const ::testing::TestParamInfo<TouchSound>& info) { return std::string(info.param.name); });

}  // namespace
