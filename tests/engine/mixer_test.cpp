/*
 * Steps the mixer by hand against a fake audio device and checks when plays end, which channel
 * they get and how loud they are. Time passes only in step, at 60 steps a second, so expected step
 * counts follow from a sound's length. Completion callbacks wait for a step and do not run inside
 * play or stop. Channels count from 1, and 0 means that a play could not start. The fake keeps its
 * voices after they stop, so their last state can still be read.
 */
#include "engine/audio/mixer.hpp"

#include <gtest/gtest.h>

#include "support/fake_platform.hpp"

namespace engine {
namespace {

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    // Lengths in seconds, set before the loads below. The empty blip covers a sound that is over
    // as soon as it starts.
    audio.soundSeconds = {{"tenth.mp3", 0.1}, {"second.mp3", 1}, {"blip.mp3", 0}};
    tenth = mixer.load("tenth.mp3", false);
    second = mixer.load("second.mp3", false);
  }

  // How many steps it took until the callback made by `counter` ran, or 0 if it did not within `frames`. Right after
  // `play`, the first step is the frame that started it.
  int stepsToCompletion(int frames) {
    // The count must be 0 on entry: a completion left from earlier would make this return 1 after
    // the first step.
    for (int frame = 1; frame <= frames; ++frame) {
      mixer.step();
      if (completions) return frame;
    }
    return 0;
  }

  Callback counter() {
    return [this] { ++completions; };
  }

  // Takes the voice with the highest key as the latest play, so something must have been played
  // first.
  const testing_support::FakeAudio::Voice& lastVoice() { return audio.voices.rbegin()->second; }

  testing_support::FakeAudio audio;
  // Declared after the device it refers to, and so destroyed before it; the mixer still releases
  // its sounds while going away.
  Mixer mixer{audio};
  Sound tenth, second;
  int completions = 0;
};

TEST_F(MixerTest, CompletesOnTheFrameAfterItsEndOnceAndNeverInsidePlay) {
  struct Case {
    const char* file;
    double pitch;
    int loops;
    int steps;
  };
  // Steps are length * 60 * (loops + 1) / pitch, rounded up, plus the starting frame. 0.1 s is 6 +
  // 1 = 7, or 18 + 1 = 19 with two more loops; 1 s at pitch 0.9 is 66.7, so 67 + 1 = 68. The blip
  // still needs a step after its starting frame.
  for (const Case& test : {Case{"tenth.mp3", 1, 0, 7}, Case{"tenth.mp3", 2, 0, 4}, Case{"tenth.mp3", 0.5, 0, 13},
                           Case{"tenth.mp3", 1, 2, 19}, Case{"blip.mp3", 1, 0, 2}, Case{"second.mp3", 0.9, 0, 68}}) {
    SCOPED_TRACE(testing::Message() << test.file << " pitch " << test.pitch << " loops " << test.loops);
    const Sound sound = mixer.load(test.file, false);
    completions = 0;
    const int channel = mixer.play(sound, {.loops = test.loops, .onComplete = counter()});
    mixer.setPitch(channel, test.pitch);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(stepsToCompletion(200), test.steps);
    EXPECT_FALSE(mixer.isPlaying(channel));
    // Runs on well past the end to catch a second call of the same callback.
    for (int frame = 0; frame < 30; ++frame) mixer.step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lastVoice().isStopped);
  }
}

TEST_F(MixerTest, APitchChangeStretchesWhatRemains) {
  const int channel = mixer.play(second, {.onComplete = counter()});
  for (int frame = 0; frame <= 30; ++frame) mixer.step();  // The starting frame and half the sound.
  mixer.setPitch(channel, 0.5);
  EXPECT_EQ(lastVoice().pitch, 0.5);
  // Half a second of sound is left, and at half pitch it lasts a whole second, hence 60 steps.
  EXPECT_EQ(stepsToCompletion(200), 60);
  EXPECT_EQ(mixer.play(second), channel);
  EXPECT_EQ(lastVoice().pitch, 1) << "each play starts at pitch 1";
}

TEST_F(MixerTest, StopCompletesOnTheNextFramePauseNeverDoes) {
  const int channel = mixer.play(second, {.onComplete = counter()});
  mixer.step();
  mixer.pause(channel);
  EXPECT_TRUE(mixer.isPaused(channel));
  EXPECT_FALSE(mixer.isPlaying(channel));
  EXPECT_TRUE(lastVoice().isPaused);
  EXPECT_EQ(stepsToCompletion(300), 0) << "a paused play keeps its place";
  mixer.resume(channel);
  EXPECT_TRUE(mixer.isPlaying(channel));
  EXPECT_FALSE(lastVoice().isPaused);
  for (int frame = 0; frame < 10; ++frame) mixer.step();

  mixer.stop(channel);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(lastVoice().isStopped);
  EXPECT_EQ(stepsToCompletion(1), 1);
  // The channel is idle by now, so this second stop must not bring a second completion.
  mixer.stop(channel);
  mixer.step();
  EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, StoppingAPausedPlayCompletesIt) {
  const int channel = mixer.play(second, {.onComplete = counter()});
  // No step has run yet, so this also covers a play that is paused and stopped before its starting
  // frame.
  mixer.pause(channel);
  mixer.stopAll();
  EXPECT_EQ(stepsToCompletion(1), 1);
  EXPECT_FALSE(mixer.isPaused(channel));
}

TEST_F(MixerTest, TheAutomaticChoiceSkipsReservedChannelsAndMakesRoomFromTheOldest) {
  mixer.reserveChannels(2);
  EXPECT_EQ(mixer.play(second, {.onComplete = counter()}), 3);
  for (int expected = 4; expected <= Mixer::kChannels; ++expected) EXPECT_EQ(mixer.play(second), expected);
  // Reserving only keeps a channel out of the automatic choice; asking for it by number still
  // works.
  EXPECT_EQ(mixer.play(second, {.channel = 1}), 1);
  EXPECT_EQ(mixer.play(second), 3) << "the oldest unreserved play gives way";
  // The play that lost channel 3 completes like a stopped one, so whoever waits for it is not left
  // hanging.
  EXPECT_EQ(stepsToCompletion(1), 1);
  EXPECT_TRUE(mixer.isPlaying(1));
  EXPECT_EQ(mixer.play(second, {.channel = Mixer::kChannels + 1, .onComplete = counter()}), 0);
}

TEST_F(MixerTest, AChannelsVolumeLastsBetweenPlays) {
  mixer.setVolume(5, 0.4);
  mixer.play(tenth, {.channel = 5});
  EXPECT_EQ(lastVoice().volume, 0.4);
  mixer.setVolume(5, 0.7);
  EXPECT_EQ(lastVoice().volume, 0.7);
  // Ten steps outlast the 7 that the tenth of a second needs, so the next play finds the channel
  // idle.
  for (int frame = 0; frame < 10; ++frame) mixer.step();
  mixer.play(tenth, {.channel = 5});
  EXPECT_EQ(lastVoice().volume, 0.7);
  // Volumes above 1 are held at 1.
  mixer.setVolume(5, 3);
  EXPECT_EQ(mixer.volume(5), 1);
  EXPECT_EQ(mixer.volume(6), 1);
}

TEST_F(MixerTest, AFadeInRisesToTheChannelsVolume) {
  mixer.setVolume(3, 0.8);
  mixer.play(second, {.channel = 3, .fadeIn = 500ms});
  EXPECT_EQ(lastVoice().volume, 0);
  for (int frame = 0; frame < 16; ++frame) mixer.step();  // The starting frame and 250 ms.
  // Half of the 500 ms has passed, so the volume is half of 0.8. The mixer reports this moving
  // value, not the target.
  EXPECT_NEAR(lastVoice().volume, 0.4, 1e-9);
  EXPECT_NEAR(mixer.volume(3), 0.4, 1e-9);
  mixer.stop(3);
  EXPECT_EQ(mixer.volume(3), 0.8) << "a fade cut short reaches its target";
}

TEST_F(MixerTest, AFadeOutSilencesThenStops) {
  const int channel = mixer.play(second, {.loops = kForever, .onComplete = counter()});
  mixer.step();
  mixer.fadeOut(channel, 1000ms);
  for (int frame = 0; frame < 30; ++frame) mixer.step();
  EXPECT_NEAR(lastVoice().volume, 0.5, 1e-9);
  EXPECT_EQ(stepsToCompletion(100), 30);
  // The fade leaves the channel itself at 0, and a channel's volume outlives its plays. Without
  // the setVolume below, the next sound would be silent.
  EXPECT_EQ(mixer.volume(channel), 0);
  mixer.setVolume(channel, 1);
  mixer.play(tenth, {.channel = channel});
  EXPECT_EQ(lastVoice().volume, 1);
}

TEST_F(MixerTest, AFadeMovesTheVolumeAndAFadeOfAnIdleChannelSetsIt) {
  mixer.setVolume(4, 0.6);
  mixer.play(second, {.channel = 4});
  mixer.fade(4, 900ms, 1);
  // 900 ms is 54 steps, and the starting frame makes 55; the sound itself needs 61, so it is still
  // playing.
  for (int frame = 0; frame < 55; ++frame) mixer.step();
  EXPECT_EQ(mixer.volume(4), 1);
  EXPECT_TRUE(mixer.isPlaying(4));
  // With no play to carry the fade, the target applies at once.
  mixer.fade(9, 900ms, 0.25);
  EXPECT_EQ(mixer.volume(9), 0.25);
}

TEST_F(MixerTest, APausedFadeWaits) {
  mixer.play(second, {.channel = 3, .fadeIn = 100ms});
  mixer.pause(3);
  // Twenty steps are 333 ms, far longer than the 100 ms fade, which has to stay at its beginning.
  for (int frame = 0; frame < 20; ++frame) mixer.step();
  EXPECT_EQ(mixer.volume(3), 0);
}

TEST_F(MixerTest, AnEndlessLoopRunsUntilStopped) {
  const int channel = mixer.play(tenth, {.loops = kForever, .onComplete = counter()});
  EXPECT_TRUE(lastVoice().loops);
  EXPECT_EQ(stepsToCompletion(600), 0);
  mixer.stop(channel);
  EXPECT_EQ(stepsToCompletion(1), 1);
}

TEST_F(MixerTest, ACompletionCanStartTheNextTrackOnItsChannel) {
  std::vector<int> starts;
  int frame = 0;
  // The callback holds itself by reference, so it must outlive the steps below. The third run
  // starts nothing, which ends the chain.
  std::function<void()> next = [&] {
    starts.push_back(frame);
    if (starts.size() < 3) mixer.play(tenth, {.channel = 1, .onComplete = next});
  };
  mixer.play(tenth, {.channel = 1, .onComplete = next});
  for (frame = 1; frame <= 40; ++frame) mixer.step();
  // A play asked for inside a step takes the same 7 steps as one made between steps.
  EXPECT_EQ(starts, (std::vector<int>{7, 14, 21})) << "each starts at the end of the frame that asked";
}

TEST_F(MixerTest, ReleasingStopsItsPlaysAndStalesTheHandle) {
  EXPECT_EQ(mixer.loadedSounds(), 2);
  const int channel = mixer.play(second, {.onComplete = counter()});
  mixer.play(tenth);
  mixer.release(second);
  EXPECT_FALSE(mixer.isPlaying(channel));
  EXPECT_EQ(mixer.loadedSounds(), 1);
  EXPECT_EQ(audio.loaded, 1);
  // Releasing ends the play but leaves its callback for the next step, as stop does.
  EXPECT_EQ(stepsToCompletion(1), 1);

  completions = 0;
  EXPECT_EQ(mixer.play(second, {.onComplete = counter()}), 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(stepsToCompletion(1), 1) << "whoever waits for a play that could not start goes on";
  const Sound reloaded = mixer.load("second.mp3", false);
  EXPECT_NE(reloaded, second);
  // The old handle must not reach the reloaded sound, so both sounds stay loaded.
  mixer.release(second);
  EXPECT_EQ(mixer.loadedSounds(), 2);
  EXPECT_FALSE(mixer.load("absent.mp3", false));
}

TEST(MixerLifetime, GoingAwayStopsAndReleasesWithoutCallingAnyone) {
  testing_support::FakeAudio audio;
  audio.soundSeconds = {{"second.mp3", 1}};
  bool isCalled = false;
  {
    Mixer mixer{audio};
    mixer.play(mixer.load("second.mp3", false), {.onComplete = [&] { isCalled = true; }});
    // Leaves a completion waiting that no step will deliver; the mixer has to drop it when the
    // scope ends.
    mixer.stop(1);
  }
  EXPECT_FALSE(isCalled);
  EXPECT_EQ(audio.loaded, 0);
  EXPECT_TRUE(audio.voices.begin()->second.isStopped);
}

}  // namespace
}  // namespace engine
