/*
 * Plays sounds through the audio calls on a fake platform that knows two files by their length,
 * 0.1 and 120 seconds. Playback moves on as the engine steps, so a test passes time by running
 * frames. The last test has no fixture, hence no engine for the calls to reach.
 */
#include "engine/audio/audio.hpp"

#include "engine_fixture.hpp"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() { fake.audio.soundSeconds = {{"sounds/se/poka01.mp3", 0.1}, {"sounds/se/bgm.mp3", 120}}; }
};

TEST_F(AudioTest, TheEngineStepsTheChannelsEachFrame) {
  const Sound tap = audio::load("sounds/se/poka01.mp3");
  bool isDone = false;
  const int channel = audio::play(tap, {.onComplete = [&] { isDone = true; }});
  EXPECT_TRUE(audio::isPlaying(channel));
  // Steps as much time as the sound lasts; completion is told by the step after that.
  wait(100ms);
  EXPECT_FALSE(isDone);
  frames(1);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(engine.mixer.loadedSounds(), 1);
  audio::release(tap);
  EXPECT_EQ(engine.mixer.loadedSounds(), 0);
}

TEST_F(AudioTest, ReservedChannelsPlayOnlyWhenNamed) {
  audio::reserveChannels(2);
  const Sound music = audio::loadStream("sounds/se/bgm.mp3");
  EXPECT_EQ(audio::play(music, {.channel = 1, .loops = kForever, .fadeIn = 5s}), 1);
  // Channel 2 is idle but reserved, so an unnamed play goes to 3.
  EXPECT_EQ(audio::play(audio::load("sounds/se/poka01.mp3")), 3);
  audio::pause(1);
  EXPECT_TRUE(audio::isPaused(1));
}

TEST_F(AudioTest, AFailedLoadIsReportedAsMissing) {
  EXPECT_FALSE(audio::load("sounds/os/os_p002_nothing.mp3"));
  EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{"sounds/os/os_p002_nothing.mp3"});
}

TEST(AudioWithoutEngine, DoesNothing) {
  EXPECT_FALSE(audio::load("sounds/se/poka01.mp3"));
  EXPECT_EQ(audio::play(Sound(0, 1)), 0);
  EXPECT_FALSE(audio::isPlaying(1));
  audio::stopAll();
}

}  // namespace
}  // namespace engine
