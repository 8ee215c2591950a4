/*
 * Plays sounds through a fake audio device and checks which voices start, which files are asked
 * for, when the completion callback runs and when the sound is released. The fake's table of
 * lengths also decides which files exist, so a path left out of it leads to the tap sound instead.
 * A play call starts voices, time is moved on with wait or frames, and the fixture's counter then
 * shows whether the call completed once. Music on reserved channels is checked for stopping and
 * fading.
 */
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

class SoundPlaybackTest : public QoxTest {
 protected:
  // Sounds started without a channel must land above the two reserved here, which the music tests
  // ask for by number.
  SoundPlaybackTest() {
    audio::reserveChannels(2);  // As the app does.
    fake.audio.soundSeconds[std::string(kTapSound)] = 0.2;
    fake.audio.soundSeconds["sounds/se/coin05.mp3"] = 1;
    fake.audio.soundSeconds["sounds/os/os_p002_cat.mp3"] = 0.5;
  }

  // The fake keeps stopped voices in its map, so the map's size tells how many were started and
  // this tells how many still sound.
  int playingVoices() const {
    return static_cast<int>(
        std::ranges::count_if(fake.audio.voices, [](const auto& voice) { return !voice.second.isStopped; }));
  }

  int completions = 0;
  // Callbacks made here add to one shared counter, so a test that starts several plays checks
  // their sum.
  Callback counted() {
    return [this] { ++completions; };
  }
};

TEST_F(SoundPlaybackTest, ABareCallPlaysTheTapSoundOnceCompletesAndReleasesIt) {
  // Two copies are asked for, yet one voice starts: the fallback for an empty path ignores the
  // copies.
  const int channel = f_audioPlay({}, 2, {.onComplete = counted()});
  EXPECT_GT(channel, 2) << "the reserved channels are left alone";
  EXPECT_EQ(fake.audio.voices.size(), 1u);
  EXPECT_EQ(consoleLinesWith(">>> sounds\tnil\tis nil! !!!"), 1);
  // Longer than the 0.2 seconds of the tap sound, so it has ended by itself.
  wait(300ms);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(fake.audio.loaded, 0);
}

TEST_F(SoundPlaybackTest, CopiesShareOneSoundCompleteOnceAndReleaseAfterTheLast) {
  // The number is of extra copies: 2 gives three voices, all from one loaded sound.
  const int last = f_audioPlay("sounds/se/coin05.mp3", 2, {.onComplete = counted()}, 1.2);
  EXPECT_EQ(fake.audio.loaded, 1);
  EXPECT_EQ(fake.audio.voices.size(), 3u);
  for (const auto& [id, voice] : fake.audio.voices) EXPECT_DOUBLE_EQ(voice.pitch, 1.2);

  audio::stop(last);
  // The callback runs as frames pass, not inside stop.
  frames(2);
  EXPECT_EQ(completions, 1) << "the first end completes the call";
  EXPECT_EQ(fake.audio.loaded, 1) << "two copies still play";
  // The sound lasts one second, so the two remaining copies end here; the last of them releases it
  // without completing the call again.
  wait(1s);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(fake.audio.loaded, 0);
  EXPECT_EQ(playingVoices(), 0);
}

TEST_F(SoundPlaybackTest, NoCopiesOrZeroCopiesIsOnePlay) {
  f_audioPlay("sounds/se/coin05.mp3");
  f_audioPlay("sounds/se/coin05.mp3", 0);
  EXPECT_EQ(fake.audio.voices.size(), 2u);
}

TEST_F(SoundPlaybackTest, AMissingWordPlaysTheTapSoundAtTheVoicePitchAndStillCompletesOnce) {
  // The word has no file, so the copies asked for are dropped as well and one tap sound plays.
  f_audioPlayWords("giraffe", kVoice, 2, {.onComplete = counted()});
  EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{"sounds/os/os_p002_giraffe.mp3"});
  ASSERT_EQ(fake.audio.voices.size(), 1u);
  EXPECT_DOUBLE_EQ(fake.audio.voices.begin()->second.pitch, gV.OS_PITCH);
  wait(1s);
  EXPECT_EQ(completions, 1);
}

TEST_F(SoundPlaybackTest, WithoutEvenTheTapSoundNothingPlaysButTheCallStillCompletes) {
  // Takes away the tap sound too, leaving nothing to fall back on. The call then gives 0 for no
  // channel, and its callback must still run or a caller waiting for it would hang.
  fake.audio.soundSeconds.clear();
  EXPECT_EQ(f_audioPlay("sounds/se/coin05.mp3", 0, {.onComplete = counted()}), 0);
  frames(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SoundPlaybackTest, WordsAndLettersAreFoundByTheirKeys) {
  struct Case {
    std::function<int()> play;
    const char* path;
  };
  // None of these files has a length in the fake, so the missing list shows exactly which path was
  // built, while the tap sound gives a channel. Words lose capitals, blanks, hyphens and
  // underscores; a letter may be a place in the alphabet (3 is c) or a character code (65 is a).
  const Case cases[] = {
      {[] { return f_audioPlayWords(" Big-Cat_ "); }, "sounds/os/os_p002_bigcat.mp3"},
      {[] { return f_audioPlayWords("Ice cream"); }, "sounds/os/os_p002_icecream.mp3"},
      {[] { return f_audioPlayWords("T-shirt"); }, "sounds/os/os_p002_tshirt.mp3"},
      {[] { return f_audioPlayLetter(3); }, "sounds/os/os_p002_c.mp3"},
      {[] { return f_audioPlayLetter("C"); }, "sounds/os/os_p002_c.mp3"},
      {[] { return f_audioPlayLetter(65); }, "sounds/os/os_p002_a.mp3"},
      {[] { return f_audioPlayDoReMi("C2"); }, "sounds/se/pianoC2.mp3"},
      {[] { return f_audioPlayDoReMi_30("E"); }, "sounds/se/pianoE_30.mp3"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.play(), 0) << c.path;
    // Taking the list also empties it, so each case sees its own path alone.
    EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{c.path});
  }
  EXPECT_EQ(f_audioPlayWords(""), 0);
  EXPECT_EQ(f_audioPlayLetter(""), 0);
  // One voice for each case above: the two empty texts started none.
  EXPECT_TRUE(fake.audio.voices.size() == std::size(cases));
}

// The gap of "ice cream" read letter by letter has no voice file: the tap sound plays, at the voice pitch, and no
// file is asked for.
TEST_F(SoundPlaybackTest, ASeparatorAlonePlaysTheTapSoundAndAsksForNoFile) {
  for (const char* gap : {"_", "-", " _ "}) {
    const std::size_t before = fake.audio.voices.size();
    EXPECT_NE(f_audioPlayWords(gap, kVoice, 2, {.onComplete = counted()}), 0) << gap;
    EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{}) << gap;
    ASSERT_EQ(fake.audio.voices.size(), before + 1) << gap << ": the tap sound once, not three copies";
    // The highest id belongs to the voice just started.
    EXPECT_DOUBLE_EQ(fake.audio.voices.rbegin()->second.pitch, gV.OS_PITCH) << gap;
  }
  EXPECT_NE(f_audioPlayLetter("_"), 0);
  EXPECT_EQ(engine.takeMissing(), std::vector<std::string>{});
  wait(1s);
  // Three gaps passed a callback; the letter call did not, so it adds nothing.
  EXPECT_EQ(completions, 3);
}

TEST_F(SoundPlaybackTest, AnUnknownNoteOrNoneIsOneOfTheEight) {
  std::set<std::string> tried;
  // Odd rounds use an unknown note and even ones an empty one. If the pick is even, the chance
  // that some note stays out for 80 rounds is about 1 in 5000.
  for (int round = 0; round < 80; ++round) {
    f_audioPlayDoReMi(round % 2 ? "H" : "");
    for (const std::string& path : engine.takeMissing()) tried.insert(path);
  }
  EXPECT_EQ(tried, (std::set<std::string>{"sounds/se/pianoA.mp3", "sounds/se/pianoB.mp3", "sounds/se/pianoC.mp3",
                                          "sounds/se/pianoC2.mp3", "sounds/se/pianoD.mp3", "sounds/se/pianoE.mp3",
                                          "sounds/se/pianoF.mp3", "sounds/se/pianoG.mp3"}));
}

TEST_F(SoundPlaybackTest, MusicOnAReservedChannelCompletesOnceWhenStoppedAndAFadeOutRestoresTheVolume) {
  // A single track makes the random choice known beforehand.
  const std::vector<std::string> tracks{"sounds/se/coin05.mp3"};
  // An endless loop does not end by itself, so the completion counted below can come only from the
  // stop.
  const int channel = f_audioPlayRandom(tracks, 0, {.channel = 1, .loops = kForever, .onComplete = counted()});
  ASSERT_EQ(channel, 1);
  audio::stop(channel);
  frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(fake.audio.loaded, 0);

  f_audioPlay("sounds/se/coin05.mp3", 0, {.channel = 2, .loops = kForever});
  f_audioFadeOut(2, 1000ms);
  wait(1000ms + kFrameTime);  // The play starts at the end of the frame that asked.
  EXPECT_DOUBLE_EQ(audio::volume(2), 0);
  EXPECT_FALSE(audio::isPlaying(2));
  // The volume comes back a little after the stop; without that, the next sound on this channel
  // would be silent.
  wait(100ms);
  EXPECT_DOUBLE_EQ(audio::volume(2), 1);
}

}  // namespace
}  // namespace qox
