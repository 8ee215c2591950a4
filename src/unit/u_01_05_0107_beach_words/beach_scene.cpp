#include "src/unit/u_01_05_0107_beach_words/beach_scene.hpp"

#include "engine/audio/audio.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/level_chooser.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app {

namespace {

constexpr std::string_view kWaves = "sounds/se/bgm_m_beach_waves_1.mp3";
constexpr Millis kWavesFadeIn = 5000ms;

}  // namespace

BeachWordBuilder::BeachWordBuilder(const SceneParams& params)
    : SceneFrame(SlideLessonFrame{.readsParams = false, .backLayer = 7}, params) {
  // The waves start first, so that they are heard while the scene comes in.
  fun_audioPlayBGM();
  words::EnglishWordList& catalogue = words::englishWordList();
  if (auto lists = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26())) {
    rules_.emplace(std::move(*lists), [](std::optional<int> characterCode) {
      return words::englishWordList().fun_getWord({.prefixIndex = characterCode});
    });
  }
  pictures_ = catalogue.fun_getList_englishWordImageName_1to26();

  buildBackgrounds();
  buildBoardwalk();
  buildBeachLife();
  buildFountains();
  if (!rules_) return;
  fun_newBeachWord();
  auto choose = [this](int level) {
    return [this, level] {
      rules_->chooseLevel(level);
      fun_makeAnswerArea();
    };
  };
  layer(6).insert(sia_show_easyNormalHard(
      {.optionsAmount = 3, .isClose = false, .onLevel_1 = choose(1), .onLevel_2 = choose(2), .onLevel_3 = choose(3)}));
}

void BeachWordBuilder::didHide() {
  // The stop ends the track, and the flag keeps its completion from starting it again.
  isBgmStop_ = true;
  audio::stop(bgm_channel_);
  SceneFrame::didHide();
}

// The waves loop by starting again as they end, each time fading in. Without the track the tap sound says so once.
void BeachWordBuilder::fun_audioPlayBGM() {
  if (isBgmStop_) return;
  const Sound waves = audio::loadStream(kWaves);
  if (!waves) {
    f_audioPlay(kWaves);
    return;
  }
  bgm_channel_ =
      audio::play(waves, {.channel = kMusicChannel,
                          .fadeIn = kWavesFadeIn,
                          .onComplete = [waves, again = whileAlive([this] { fun_audioPlayBGM(); })]() mutable {
                            audio::release(waves);
                            again();
                          }});
}

void BeachWordBuilder::speakWord() { f_audioPlayWords(rules_->word(), kVoice, 2); }

}  // namespace app
