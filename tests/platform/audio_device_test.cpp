/*
 * Plays short test tones through the loopback audio device into float buffers and checks the
 * samples themselves: where sound starts, how long it lasts, how loud it is and where there is
 * silence. A test asks for a play, or a change to one, then renderFrames alternates update and
 * render, and peak or heardLength measures the result. The order matters, because a new play is
 * not heard before the next update. SilentAudio is held to the same answers for lengths and broken
 * files, and both devices report to the one console vector.
 */
#include "platform/desktop/audio_device.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/desktop/silent_audio.hpp"
#include "support/fake_platform.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// This is 735 with no remainder, so 60 frames make exactly one second and the tests can turn
// frames into samples without rounding.
constexpr std::size_t kFrameSamples = 44100 / 60;

// A resource folder of the test tones, a cut-off copy of one and a file that is no mp3, and the loopback device.
class AudioDeviceTest : public ::testing::Test {
 protected:
  AudioDeviceTest() {
    fs::create_directories(resources);
    for (const char* name : {"tone.mp3", "long.mp3"}) fs::copy_file(fs::path(TEST_SOUNDS) / name, resources / name);
    std::ifstream whole(resources / "tone.mp3", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // The temporary streams here and on the next statement close as each statement ends, so both
    // files are complete before a test loads them.
    std::ofstream(resources / "cut.mp3", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(resources / "words.mp3") << std::string(4000, 'a');
    audio = openLoopbackAudio(files, [this](std::string_view line) { console.emplace_back(line); });
  }

  // Plays through `update` and renders one frame at a time, as the app's loop does.
  std::vector<float> renderFrames(std::size_t frames) {
    std::vector<float> samples(frames * kFrameSamples);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      // Update comes before render, so a play asked for before the call starts at the first sample
      // of the returned buffer.
      audio->update();
      audio->render(std::span(samples).subspan(frame * kFrameSamples, kFrameSamples));
    }
    return samples;
  }

  static float peak(const std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }

  // From the first sound to the last.
  static std::size_t heardLength(const std::vector<float>& samples) {
    // Zeros between the two ends still count: for 0, 0, 0.5, 0, 0.3, 0 the first hit is index 2
    // and last.base() is index 5, which gives 3. A buffer of nothing but zeros gives 0.
    const auto isHeard = [](float sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), isHeard);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isHeard);
    return first == samples.end() ? 0 : static_cast<std::size_t>(last.base() - first);
  }

  testing_support::FakePlatform fake;
  fs::path resources = fake.folder / "resources";
  Files files{(fake.folder / "documents").string(), (fake.folder / "support").string(), resources.string()};
  std::vector<std::string> console;
  // Declared last and so destroyed first, while the console that its callback writes to still
  // exists.
  std::unique_ptr<LoopbackAudio> audio;
};

// The volume of 0.1 keeps the sum of three copies low, so it can be compared as exactly three
// times one copy. The 30 frames are 22050 samples, twice the tone's length, so the first play is
// over before the next begins.
TEST_F(AudioDeviceTest, CopiesAskedForInOneFrameStartOnOneSample) {
  ASSERT_TRUE(audio);
  const SoundId tone = audio->load("tone.mp3", false);
  audio->play(tone, 0.1, 1, false);
  const std::vector<float> one = renderFrames(30);

  audio->play(tone, 0.1, 1, false);
  std::vector<float> early(300);
  audio->render(early);  // The output runs on while the frame goes on asking.
  EXPECT_EQ(peak(early), 0) << "nothing starts before the frame's update";
  audio->play(tone, 0.1, 1, false);
  audio->play(tone, 0.1, 1, false);
  const std::vector<float> three = renderFrames(30);

  // Without this check two silent buffers would pass the comparison below, as 0 equals 3 times 0.
  ASSERT_GT(peak(one), 0.05);
  for (std::size_t index = 0; index < one.size(); ++index) ASSERT_NEAR(three[index], 3 * one[index], 1e-6) << index;
}

TEST_F(AudioDeviceTest, TheLimiterKeepsThreeLoudCopiesFromClipping) {
  ASSERT_TRUE(audio);
  const SoundId tone = audio->load("tone.mp3", false);
  audio->play(tone, 1, 1, false);
  EXPECT_GT(peak(renderFrames(30)), 0.8);
  // One copy alone peaks above 0.8, so three in step would add up to more than 2.4 if nothing held
  // them back.
  for (int copy = 0; copy < 3; ++copy) audio->play(tone, 1, 1, false);
  EXPECT_LE(peak(renderFrames(30)), 1.0f);
}

TEST_F(AudioDeviceTest, HalfPitchDoublesTheLength) {
  ASSERT_TRUE(audio);
  const SoundId tone = audio->load("tone.mp3", false);
  EXPECT_DOUBLE_EQ(audio->seconds(tone), 0.25);
  audio->play(tone, 1, 1, false);
  const std::size_t normal = heardLength(renderFrames(40));
  EXPECT_NEAR(normal, 11025, 100);
  // The pitch is changed before the first update, so the whole play runs at half speed: about
  // 22050 samples, which the 60 frames (44100 samples) hold with room to spare.
  const VoiceId slow = audio->play(tone, 1, 1, false);
  audio->setPitch(slow, 0.5);
  EXPECT_NEAR(heardLength(renderFrames(60)), 2 * normal, 100);
}

TEST_F(AudioDeviceTest, AStreamPlaysAsTheWholeSoundDoesAndOutlastsAStall) {
  ASSERT_TRUE(audio);
  const SoundId whole = audio->load("long.mp3", false), stream = audio->load("long.mp3", true);
  EXPECT_DOUBLE_EQ(audio->seconds(stream), 2);
  audio->play(whole, 0.5, 1, false);
  // Two seconds are 88200 samples, or 120 frames; the ten frames more let the sound run out before
  // the next play.
  const std::vector<float> expected = renderFrames(130);
  audio->play(stream, 0.5, 1, false);
  EXPECT_EQ(renderFrames(130), expected);

  audio->play(stream, 0.5, 1, false);
  std::vector<float> stalled = renderFrames(30);
  std::vector<float> gap(44100);  // A second without an update: the queue runs dry.
  audio->render(gap);
  stalled.insert(stalled.end(), gap.begin(), gap.end());
  const std::vector<float> rest = renderFrames(130);
  stalled.insert(stalled.end(), rest.begin(), rest.end());
  // Counts samples that are not zero instead of using heardLength, which would include the silent
  // gap. The tolerance leaves room for the few samples of the tone that are zero themselves.
  const auto heard = std::count_if(stalled.begin(), stalled.end(), [](float sample) { return sample != 0; });
  EXPECT_NEAR(heard, 88200, 200) << "none of it is lost";
}

TEST_F(AudioDeviceTest, PauseHoldsAPlayAndStopSilencesIt) {
  ASSERT_TRUE(audio);
  const VoiceId voice = audio->play(audio->load("long.mp3", false), 1, 1, true);
  audio->pause(voice);
  EXPECT_EQ(peak(renderFrames(10)), 0);
  audio->resume(voice);
  EXPECT_GT(peak(renderFrames(10)), 0.5);
  audio->stop(voice);
  // Rendered without an update, so the stop has to take effect by itself.
  std::vector<float> after(4410);
  audio->render(after);
  EXPECT_EQ(peak(std::vector(after.begin() + 100, after.end())), 0);  // Past the limiter's look-ahead.
}

// Each failed load must return 0 and write one line, as a whole sound or as a stream. The last
// path names a file that exists in the resource folder, but climbs out of that folder to reach it.
TEST_F(AudioDeviceTest, ABrokenFileGivesNoSoundAndOneLine) {
  ASSERT_TRUE(audio);
  SilentAudio silent(files, [this](std::string_view line) { console.emplace_back(line); });
  for (const char* path : {"absent.mp3", "cut.mp3", "words.mp3", "../tone.mp3"}) {
    SCOPED_TRACE(path);
    for (Audio* device : std::initializer_list<Audio*>{audio.get(), &silent}) {
      // Both devices write to this vector, so it is emptied for each; the two loads below then
      // account for exactly two lines.
      console.clear();
      EXPECT_EQ(device->load(path, false), 0u);
      EXPECT_EQ(device->load(path, true), 0u);
      ASSERT_EQ(console.size(), 2u);
      EXPECT_NE(console[0].find(path), std::string::npos) << console[0];
    }
  }
  // The id of a failed load can be played without a check: it gives voice 0 and no failure.
  EXPECT_EQ(audio->play(0, 1, 1, false), 0u);
}

TEST_F(AudioDeviceTest, TheSilentDeviceKnowsEachLength) {
  SilentAudio silent(files, {});
  EXPECT_DOUBLE_EQ(silent.seconds(silent.load("tone.mp3", false)), 0.25);
  const SoundId stream = silent.load("long.mp3", true);
  EXPECT_DOUBLE_EQ(silent.seconds(stream), 2);
  // A play on the silent device still gets a voice id that is not 0, until its sound is released.
  EXPECT_NE(silent.play(stream, 1, 1, false), 0u);
  silent.release(stream);
  EXPECT_EQ(silent.play(stream, 1, 1, false), 0u);
}

// Whether this machine has a sound card or not, the device opened aside lets frames go by while the card opens, then
// plays and knows its sounds; one that is never used closes without waiting on anyone.
TEST_F(AudioDeviceTest, TheDeviceOpenedAsideWorksOnceTheCardIsOpen) {
  { const auto unused = openAudioAside(files, {}); }
  const auto aside = openAudioAside(files, [this](std::string_view line) { console.emplace_back(line); });
  aside->update();
  const SoundId tone = aside->load("tone.mp3", false);
  EXPECT_DOUBLE_EQ(aside->seconds(tone), 0.25);
  EXPECT_NE(aside->play(tone, 1, 1, false), 0u);
  aside->update();
}

}  // namespace
}  // namespace platform
