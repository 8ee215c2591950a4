/*
 * Runs when a board reports its letter finished. The rules first turn the board's request into a
 * result, and this code then carries that result out: records, sound, coin and celebration. A
 * letter that autoplay drew leaves early and may set the timer for the next one. The effects run
 * on by themselves after the call has returned.
 */
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/alphabet_tracing.hpp"

// What a finished board earns: autoplay's letters are only heard; the child's pay a coin and are written too, with
// a small celebration, or the big one for every fifteen letter-and-mode pairs.
namespace app {
namespace {

constexpr Millis kNextLetterWait = 2000ms;

void bigCelebration(Owner owner) {
  effectsFeedback_pass_4(owner, {.amount = 12,
                                 .fun_delayExe = [](int index, Millis eachTime) -> std::optional<Millis> {
                                   // Counting from 1, characters 1, 4, 7 and 10 start at once, 2,
                                   // 5, 8 and 11 after one eachTime, and the rest after two.
                                   return eachTime * ((index - 1) % 3);  // The characters come back in three waves.
                                 },
                                 .onEachStart = [owner] { effectsFeedback_fireworks_2(owner); }});
}

// A fountain of stars sweeping from one bottom corner to the other, once a mode number. It owns its ending.
void sweepFountain(int sweeps) {
  const Emitter fountain = effect_particle_firefly_2({.overrides = {.maxParticles = 360}});
  // Without an emitter there is nothing to move, and the letter goes without its fountain.
  if (!fountain) return;
  const double startX = unit::coinToss(randomSource()) ? screenLeft : screenRight;
  fountain.at(startX, screenBottom);
  fountain.start();
  // Starting on the right it heads left, and the other way round; 480 only tells the two starts
  // apart.
  const double targetX = startX > 480 ? screenLeft * 0.96 : screenRight * 0.96;
  tween::to(fountain, {.time = 1500ms,
                       .x = targetX,
                       .transition = easing::outElastic,
                       .iterations = sweeps,
                       .tag = Tag(fountain),
                       .onComplete = [fountain] {
                         // No new stars from here on; those already in the air get six seconds
                         // before the emitter goes.
                         fountain.stop();
                         fountain.after(6000ms, [fountain] { fountain.remove(); });
                       }});
}

}  // namespace

void AlphabetTracing::fun_onLetterTraced(const BoardRequest& board) {
  // Who traced the letter is read from the request the board was made with, not from autoplay's
  // present state.
  const unit::alphabet_tracing::Traced traced = rules_.letterTraced(board);
  fst_setEnglishWordRecord(kWordRecordFile, traced.letter, RecordKind::Sound);
  if (!traced.byChild) {
    if (traced.openNextLater) {
      // Goes through the second arrow's own handler, so the next letter opens just as if that
      // arrow had been tapped.
      autoPlay_ = after(kNextLetterWait, [this] { fun_touchBegan_btn_perviousAndNext(2); });
    }
    return;
  }
  fst_setEnglishWordRecord(kWordRecordFile, traced.letter, RecordKind::Write);
  f_audioPlay(std::string(sePath) + "coin05.mp3");
  effect_anim_addGold(view(), {.severalTimes = 1, .x = centerX, .y = screenBottom});
  fst_addLocalNumData(kGoldInTheGame, unit::alphabet_tracing::TracingBoard::kGoldPerLetter, 0, kGoldMax);
  // The big celebration replaces the small one: no chime, fireworks or fountain from
  // celebrateLetter.
  if (traced.bigCelebration) return bigCelebration(view());
  celebrateLetter(traced.explosions);
}

void AlphabetTracing::celebrateLetter(int mode) {
  static const std::vector<std::string> chimes = {std::string(sePath) + "blackout_short_dulcimer1.mp3",
                                                  std::string(sePath) + "blackout_short_harp1.mp3",
                                                  std::string(sePath) + "blackout_piano1.mp3"};
  f_audioPlayRandom(chimes);
  // Mode 3 sets off fireworks at 0, 600 and 1200 ms.
  for (int k = 0; k < mode; ++k) after(Millis(600 * k), [this] { effectsFeedback_fireworks_1(view()); });
  sweepFountain(mode);
}

}  // namespace app
