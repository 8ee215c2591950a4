/*
 * Plays one of three choreographies chosen at construction, which share the touch layer, music,
 * praise picture and a single `finish`. Two of them place the characters in a ring, stored in
 * `t_`, and end when `done_` shows that all of them are through; the column version keeps its
 * state in tween closures and ends on a timer. Bursts and ribbons are given to the owner, not to
 * this view, so their ends play no part in the timing. Tweens that may still be running at the end
 * carry `tag_`, by which `finish` cancels them.
 */
#include "qox/interfaces/effects_feedback/pass_variants.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/screen_edges.hpp"
#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects_feedback/celebration_parts.hpp"

namespace qox {
namespace {

std::vector<std::string> inLibrary(std::initializer_list<const char*> names) {
  std::vector<std::string> paths;
  for (const char* name : names) paths.push_back(std::string(qoxImgPath) + name);
  return paths;
}

// Both limits of each range count as sides. In a ring of 12, with 30 degrees between neighbours,
// the sides are 60, 90, 120, 240, 270 and 300, so half of the characters.
bool isSide(double angle) { return (angle >= 45 && angle <= 135) || (angle >= 225 && angle <= 315); }

}  // namespace

// The minimum of 2 also applies to a given amount, and it keeps the divisions by `amount_` further
// down away from zero. As the parameter has been moved from, the amount comes from `options_`,
// which is declared earlier.
PassVariant::PassVariant(Owner owner, Choreography choreography, PassOptions options)
    : owner_(owner),
      options_(std::move(options)),
      amount_(std::max(2, options_.amount.value_or(choreography == Choreography::Columns ? 6 : 12))),
      tag_(view()) {
  if (options_.t_imgPathName.empty()) {
    options_.t_imgPathName =
        choreography == Choreography::PeekInTurn ? inLibrary({"rabbit_2.png", "bear_2.png"}) : celebrationCharacters();
  }
  options_.onStart = owner_.bindCallback(std::move(options_.onStart));
  options_.onEachStart = owner_.bindCallback(std::move(options_.onEachStart));
  options_.onEachComplete = owner_.bindCallback(std::move(options_.onEachComplete));
  options_.onComplete = owner_.bindCallback(std::move(options_.onComplete));
  options_.onStartFlyOut = owner_.bindCallback(std::move(options_.onStartFlyOut));

  celebration::blockTouches(view(), options_.bgAlpha);
  music_ = celebration::startMusic(options_.bgmPathName, 0);
  if (options_.onStart) options_.onStart();
  switch (choreography) {
    case Choreography::PeekInTurn:
      // The ring has to come first, because `peekInTurn` sizes its slots and starts its tweens
      // from `t_`.
      ring(true);
      peekInTurn();
      burstsPerCharacter(options_.t_imgPathNameFlyOut.empty()
                             ? inLibrary({"star_5.png", "star_2.png", "gift_5.png", "gift_7.png"})
                             : options_.t_imgPathNameFlyOut);
      break;
    case Choreography::Columns:
      columns();
      ribbonFountains();
      // Ends on the clock, whatever the characters are doing.
      after(options_.eachDelay * amount_ * 2 + 5000ms, [this] { finish(true); });
      break;
    case Choreography::InAndOut:
      ring(true);
      for (std::size_t index = 0; index < t_.size(); ++index) inAndOut(index);
      burstsPerCharacter(options_.t_imgPathNameFlyOut.empty() ? defaultBurstNames() : options_.t_imgPathNameFlyOut);
      break;
  }
  const double praiseY = choreography == Choreography::Columns ? centerY - 180 : centerY;
  celebration::praise(view(), options_.imgPathNamePraise, {centerX, praiseY}, tag_);
}

// The stretch is relative to the scale at the time of the call, so sizing and mirroring have to be
// done before. Negating the current x scale at every repeat keeps the picture's width, whichever
// way it faced at first. The tween has no end of its own and stops through `tag_`.
void PassVariant::dance(Shape picture, Millis step) const {
  tween::to(picture, {.time = step,
                      .yScale = picture.yScale() * 1.1,
                      .transition = easing::outBounce,
                      .iterations = kForever,
                      .tag = tag_,
                      .onRepeat = [picture] { picture.setXScale(-picture.xScale()); }});
}

// Fills `t_` with evenly spaced characters waiting at their outer places; nothing moves yet. With
// 12 of them the fourth stands at 3 x 30 = 90 degrees. The angle is kept because `inAndOut` uses
// it to tell the side characters from the rest.
void PassVariant::ring(bool isScaled) {
  for (int i = 1; i <= amount_; ++i) {
    const Shape picture = newImage(view(), inTurn(options_.t_imgPathName, i - 1));
    if (isScaled) f_objScaleToPixelSize(picture, options_.pixelSize);
    const double angle = (i - 1) * 360.0 / amount_;
    t_.push_back({.picture = picture,
                  .initial = f_screenEdgeVertices(angle, 0.5 * options_.pixelSize),
                  .in = f_screenEdgeVertices(angle, -0.3 * options_.pixelSize),
                  .angle = angle});
    picture.setPosition(t_.back().initial);
    picture.setRotation(angle + 180);
  }
}

// Works in two phases with a common barrier: nobody leaves until everybody has arrived. With the
// defaults the last one arrives at 3300 + 900 = 4200 ms, the leaving starts at 5200 ms and the
// show ends at 9400 ms.
void PassVariant::peekInTurn() {
  std::vector<int> slots(t_.size());
  std::iota(slots.begin(), slots.end(), 0);
  // Tests whether the option is absent, not whether it is false: only an absent value shuffles the
  // slots.
  if (!options_.isClockwish) table::randomSort(slots);
  // An absent option does not compare equal to false, so the shuffled order is left alone. For 12
  // characters, false gives the first one slot 11 and a wait of 3300 ms, while true leaves it slot
  // 0 and no wait.
  if (options_.isClockwish == false) std::ranges::reverse(slots);
  for (std::size_t i = 0; i < t_.size(); ++i) t_[i].wait = options_.eachDelay * slots[i];
  for (std::size_t i = 0; i < t_.size(); ++i) {
    // The dance is not delayed, so a character is already dancing while it waits for its turn.
    dance(t_[i].picture, options_.eachTime);
    tween::to(t_[i].picture, {.delay = t_[i].wait,
                              .time = options_.eachTime,
                              .position = t_[i].in,
                              .transition = easing::outBounce,
                              .tag = tag_,
                              .onStart = options_.onEachStart,
                              .onComplete = [this] {
                                if (++done_ < amount_) return;
                                // The same counter is used again for the departures, so it has to
                                // be back at zero before the first of them ends.
                                done_ = 0;
                                after(1000ms, [this] {
                                  for (const Character& character : t_) {
                                    // The stored wait is used a second time, so the characters
                                    // leave in the order in which they came. `onEachComplete`
                                    // hangs on the start of this move, not on its end.
                                    tween::to(character.picture, {.delay = character.wait,
                                                                  .time = options_.eachTime,
                                                                  .position = character.initial,
                                                                  .transition = easing::outBounce,
                                                                  .tag = tag_,
                                                                  .onStart = options_.onEachComplete,
                                                                  .onComplete = [this] {
                                                                    if (++done_ == amount_) finish(false);
                                                                  }});
                                  }
                                });
                              }});
  }
}

// Spreads the pairs outwards and upwards from the bottom centre. With an even amount the outermost
// row stands (actualW - size) / 2 from the centre, as row 3 of 6 characters gives 3 x (actualW -
// size) / 6.
void PassVariant::columns() {
  const double size = options_.pixelSize;
  const double across = (actualW - size) / amount_;
  const double up = (actualH - 0.5 * size) / (0.5 * amount_);
  for (int i = 1; i <= amount_; ++i) {
    const Shape picture = newImage(view(), inTurn(options_.t_imgPathName, i - 1));
    // Anchored at the bottom middle, so that `y` is where the picture stands and the dance
    // stretches it upwards.
    picture.setAnchor(0.5, 1);
    picture.toBack();  // Behind the layer and those before it.
    // Characters 1 and 2 form row 1, 3 and 4 row 2, with the odd one on the left. An odd amount
    // leaves the last row without a right partner.
    const int row = (i + 1) / 2;
    const bool isLeft = i % 2 == 1;
    const double y = screenBottom - (row - 1) * up;
    const Vec2 place{isLeft ? centerX - row * across : centerX + row * across, y};
    const Vec2 start{isLeft ? screenLeft - size : screenRight + size, y};
    if (!isLeft) picture.setXScale(-picture.xScale());
    picture.setPosition(start);
    const Millis wait = options_.eachDelay * (row - 1);
    tween::to(picture, {.delay = wait,
                        .time = options_.eachTime,
                        .position = place,
                        .transition = easing::outBounce,
                        .tag = tag_,
                        .onComplete = [this, picture, start, wait] {
                          // Dancing starts after the walk in, unlike in the ring that peeks in
                          // turn.
                          dance(picture, 1200ms);
                          // The row's wait is added again on top of the delayed arrival, so the
                          // gaps double on the way out: with the defaults the rows arrive 300 ms
                          // apart and leave at 6900, 7500 and 8100 ms.
                          tween::to(
                              picture,
                              {.delay = 6000ms + wait, .time = options_.eachTime, .position = start, .tag = tag_});
                        }});
  }
}

// Each character goes in and out three times, and this method is entered again after every later
// move in. At 900 ms a character at the top or bottom needs 6 x 900 = 5400 ms; one at a side
// pauses 900 ms before each move out and needs 8100 ms, so the side characters set the length.
void PassVariant::inAndOut(std::size_t index) {
  Character& character = t_[index];
  // Captures the index by value, as the copy stored in the tween outlives this call.
  const auto moveOut = [this, index] {
    Character& self = t_[index];
    tween::to(self.picture, {.delay = isSide(self.angle) ? options_.eachTime : 0ms,
                             .time = options_.eachTime,
                             .position = self.initial,
                             .transition = easing::outBounce,
                             .tag = tag_,
                             .onComplete = [this, index] {
                               if (++t_[index].count == 3) {
                                 if (++done_ == amount_) finish(true);
                                 return;
                               }
                               tween::to(t_[index].picture, {.time = options_.eachTime,
                                                             .position = t_[index].in,
                                                             .transition = easing::outBounce,
                                                             .tag = tag_,
                                                             .onComplete = [this, index] { inAndOut(index); }});
                             }});
  };
  // From the second round on the picture is already inside and dancing; going on below would start
  // a second endless dance on it.
  if (character.count > 0) return moveOut();
  tween::to(character.picture, {.time = options_.eachTime,
                                .position = character.in,
                                .transition = easing::outBounce,
                                .onComplete = [this, index, moveOut] {
                                  dance(t_[index].picture, options_.eachTime);
                                  moveOut();
                                }});
}

// One burst per character, growing by index: with 12 characters they have 2, 4 and so on up to 24
// pieces, at time offsets 720 ms apart by default.
void PassVariant::burstsPerCharacter(const std::vector<std::string>& pictures) {
  for (int i = 1; i <= amount_; ++i) {
    FlyOutGroupOptions burst = celebration::starBurst(
        {double(randomWhole(centerX - 240, centerX + 240)), double(randomWhole(centerY - 160, centerY + 160))}, 2 * i,
        options_.eachTime * (i - 1) * 0.8, 9000ms, options_.t_se_flyOut, options_.onStartFlyOut);
    burst.t_imgName = pictures;
    burst.t_color = options_.t_color_flyOut;
    effect_group_flyOut(owner_, std::move(burst));
  }
}

// Nine waves from each bottom corner, 18 groups in all, so `onStartFlyOut` is handed over 18
// times. With 6 characters a group has 9 ribbons and the last wave is delayed by 8 x 900 = 7200
// ms. The burst sounds in the options are not used here.
void PassVariant::ribbonFountains() {
  const std::vector<std::string> ribbons =
      options_.t_imgPathNameFlyOut.empty()
          ? inLibrary({"ribbon_8.png", "ribbon_9.png", "ribbon_10.png", "ribbon_11.png"})
          : options_.t_imgPathNameFlyOut;
  for (const auto& [corner, aim] :
       {std::pair{Vec2{screenLeft, screenBottom}, 45.0}, std::pair{Vec2{screenRight, screenBottom}, -45.0}}) {
    for (int k = 1; k <= 9; ++k) {
      effect_group_flyOut(owner_, {.x = corner.x,
                                   .y = corner.y,
                                   .amount = static_cast<int>(std::lround(1.5 * amount_)),
                                   .t_imgName = ribbons,
                                   .t_color = options_.t_color_flyOut,
                                   .isDelayVisible = false,
                                   .delay = options_.eachTime * (k - 1),
                                   .time = 12000ms,
                                   .length = 900,
                                   .lengthRange = 200,
                                   .angle = aim,
                                   .angleRange = 45,
                                   .rotation = aim,
                                   .onStart = options_.onStartFlyOut});
    }
  }
}

// With true the callback runs while the celebration is still in place, with false only after it
// has been removed.
void PassVariant::finish(bool isCallbackFirst) {
  f_audioFadeOut(music_, 1000ms);
  // Copied to a local, because it may be called after the removal, when the members can no longer
  // be relied on.
  const Callback onComplete = options_.onComplete;
  if (isCallbackFirst && onComplete) onComplete();
  tween::cancelTag(tag_);
  view().remove();
  if (!isCallbackFirst && onComplete) onComplete();
}

Ref<PassVariant> effectsFeedback_pass_1(Owner owner, PassOptions options) {
  return make<PassVariant>(stage(), owner, Choreography::PeekInTurn, std::move(options));
}
Ref<PassVariant> effectsFeedback_pass_2(Owner owner, PassOptions options) {
  return make<PassVariant>(stage(), owner, Choreography::Columns, std::move(options));
}
Ref<PassVariant> effectsFeedback_pass_3(Owner owner, PassOptions options) {
  return make<PassVariant>(stage(), owner, Choreography::InAndOut, std::move(options));
}

}  // namespace qox
