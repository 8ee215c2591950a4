/*
 * Runs the whole show from the constructor: it sets up the touch layer and music, then starts the
 * characters, the star bursts and the praise picture side by side. Only the characters decide when
 * it ends. Each of them repeats its own chain of moves through tween completions, and the last to
 * finish its rounds triggers the fade-out, the final callback and the removal of the view. The
 * bursts belong to the owner instead and are not waited for.
 */
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/screen_edges.hpp"
#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects_feedback/celebration_parts.hpp"

namespace qox {

// `amount_` must be read from `options_`, since the parameter has already been moved from; this
// relies on `options_` being declared before `amount_`.
PassCelebration::PassCelebration(Owner owner, PassOptions options)
    : owner_(owner), options_(std::move(options)), amount_(std::max(2, options_.amount.value_or(12))), tag_(view()) {
  if (options_.t_imgPathName.empty()) options_.t_imgPathName = celebrationCharacters();
  // By default the even-numbered characters pause for one step and the odd ones do not: at 900 ms,
  // number 1 waits 0 ms and number 2 waits 900 ms. This splits the ring into two alternating
  // halves.
  if (!options_.fun_delayExe) {
    options_.fun_delayExe = [](int index, Millis eachTime) {
      return std::optional<Millis>(eachTime * ((index - 1) % 2));
    };
  }
  // The callbacks are bound before the first use, so that the copies handed on to the bursts are
  // the bound ones too.
  options_.onStart = owner_.bindCallback(std::move(options_.onStart));
  options_.onEachStart = owner_.bindCallback(std::move(options_.onEachStart));
  options_.onEachComplete = owner_.bindCallback(std::move(options_.onEachComplete));
  options_.onComplete = owner_.bindCallback(std::move(options_.onComplete));
  options_.onStartFlyOut = owner_.bindCallback(std::move(options_.onStartFlyOut));

  celebration::blockTouches(view(), options_.bgAlpha);
  music_ = celebration::startMusic(options_.bgmPathName, 0.6);
  if (options_.onStart) options_.onStart();
  fun_anim();
  fun_fireworks();
  fun_praise();
}

void PassCelebration::fun_anim() {
  const int amount = amount_;
  const double size = options_.pixelSize;
  for (int i = 1; i <= amount; ++i) {
    const Shape picture = newImage(view(), inTurn(options_.t_imgPathName, i - 1));
    f_objScaleToPixelSize(picture, size);
    const double angle = (i - 1) * 360.0 / amount;
    // At the default size of 300 the edge offsets are 150 for the resting place and -90 for the
    // peeking one.
    Character character{.picture = picture,
                        .out = f_screenEdgeVertices(angle, 0.5 * size),
                        .in = f_screenEdgeVertices(angle, -0.3 * size)};
    picture.setPosition(character.out);
    picture.setRotation(angle + 180);  // Its top faces the centre.
    // The dance: a bouncing stretch, mirrored at every step.
    tween::to(picture, {.time = options_.eachTime,
                        .yScale = picture.yScale() * 1.1,
                        .transition = easing::outBounce,
                        .iterations = kForever,
                        .tag = tag_,
                        .onRepeat = [picture] { picture.setXScale(-picture.xScale()); }});
    t_.push_back(character);
  }
  // The cycles start once `t_` is complete: `cycle` keeps a reference into the vector, which a
  // further push_back could invalidate.
  for (std::size_t index = 0; index < t_.size(); ++index) cycle(index);
}

// One round in and out, repeated until `count` reaches 5. At 900 ms a round takes 1800 ms, so
// character 1 needs 9000 ms and character 2, with its default pause, 9900 ms. The closures capture
// the index and look the character up again.
void PassCelebration::cycle(std::size_t index) {
  Character& character = t_[index];
  const int number = static_cast<int>(index) + 1;
  // `count` is 1 only in the second round, so the delay function is asked once per character, with
  // a number that starts at 1; an empty answer means no wait.
  const Millis wait = character.count == 1 ? options_.fun_delayExe(number, options_.eachTime).value_or(0ms) : Millis{0};
  if (number == 1 && options_.onEachStart) options_.onEachStart();
  tween::to(character.picture, {.delay = wait,
                                .time = options_.eachTime,
                                .position = character.in,
                                .transition = easing::outBounce,
                                .onComplete = [this, index] {
                                  tween::to(t_[index].picture, {.time = options_.eachTime,
                                                                .position = t_[index].out,
                                                                .transition = easing::outBounce,
                                                                .onComplete = [this, index] {
                                                                  if (index == 0 && options_.onEachComplete)
                                                                    options_.onEachComplete();
                                                                  if (++t_[index].count < 5) return cycle(index);
                                                                  if (++finished_ == amount_) fun_end();
                                                                }});
                                }});
}

void PassCelebration::fun_fireworks() {
  const int bursts = options_.severalTimesOfFireworks.value_or(amount_);
  const int base = options_.baseNumOfFireworks.value_or(amount_);
  for (int i = 1; i <= bursts; ++i) {
    // Here the burst's own index counts, so later bursts are bigger: with 12 characters the first
    // has 12 + floor(1.7) = 13 pieces and the twelfth 12 + floor(14.9) = 26. The time offsets are
    // 0.8 of a step apart, 720 ms by default.
    FlyOutGroupOptions burst = celebration::starBurst(
        {double(randomWhole(centerX - 480, centerX + 480)), double(randomWhole(centerY - 320, centerY + 320))},
        base + static_cast<int>(std::floor(i * options_.rateNumOfFireworks + 0.5)), options_.eachTime * (i - 1) * 0.8,
        6000ms, options_.t_se_flyOut, options_.onStartFlyOut);
    burst.t_color = options_.t_color_flyOut;
    if (!options_.t_imgPathNameFlyOut.empty()) burst.t_imgName = options_.t_imgPathNameFlyOut;
    effect_group_flyOut(owner_, std::move(burst));  // On the stage: a burst may outlast the celebration.
  }
}

void PassCelebration::fun_praise() {
  celebration::praise(view(), options_.imgPathNamePraise, {centerX, centerY}, tag_);
}

// Reached from a tween's completion, with the removal as the last step, so no member is touched
// after it. The dances repeat forever and have to be cancelled by tag.
void PassCelebration::fun_end() {
  f_audioFadeOut(music_, 1000ms);
  if (options_.onComplete) options_.onComplete();
  tween::cancelTag(tag_);
  view().remove();
}

Ref<PassCelebration> effectsFeedback_pass_4(Owner owner, PassOptions options) {
  return make<PassCelebration>(stage(), owner, std::move(options));
}

}  // namespace qox
