/*
 * Puts the effects of one table through two tests: played to the end, and robbed of their target
 * halfway. Both take the engine's totals of objects, timers, tweens and frame listeners before the
 * start and compare them once everything has settled, so a leftover of any of these kinds shows as
 * a difference. A row says how to start its effect, how long to let it run and, where it would not
 * end by itself, how to stop it. A new effect is covered in both tests by adding a row.
 */
#include <functional>
#include <string>
#include <vector>

#include "qox/effects/effects_fixture.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/bubble_float.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects/light_ray.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects/spin_mirroring.hpp"
#include "qox/interfaces/effects/swing_rotation.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_animation/breathing.hpp"
#include "qox/interfaces/effects_animation/exits.hpp"
#include "qox/interfaces/effects_animation/floating_text.hpp"
#include "qox/interfaces/effects_animation/letter_cycle.hpp"
#include "qox/interfaces/effects_animation/out_in.hpp"
#include "qox/interfaces/effects_animation/patrol.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_variants.hpp"
#include "qox/interfaces/effects_particles/answer_hint.hpp"

namespace qox {
namespace {

// One effect: started on a card the test made (or on the stage), it gives what the test may take away midway. `stop`
// ends what runs until told: an endless hint, a rain, a ray.
struct Case {
  std::string name;
  // Gives back the card, the object the effect made, or an empty handle where the starter returns
  // nothing to hold on to.
  std::function<Object(Shape card)> start;
  // For an effect that ends by itself, long enough to cover it; for an endless one, just how long
  // it is watched before `stop`. The second test takes the target away after half of it.
  Millis runs;
  // The default does nothing, so that rows for effects with an end can leave it out.
  std::function<void(Shape card, Object made)> stop = [](Shape, Object) {};
};

void PrintTo(const Case& effect, std::ostream* out) { *out << effect.name; }

// Works for the rows whose tweens carry the card itself as their tag. An effect that tags its
// tweens otherwise needs a stop of its own.
void cancelOwn(Shape card, Object) { tween::cancelTag(Tag(card)); }

const std::vector<Case>& cases() {
  // Built on the first call and kept, so the reference returned stays valid. Many rows use the
  // comma operator: `return shake(card), card;` starts the effect, drops its result and gives back
  // the card. Rows that leave the parameter unnamed start something that does not need the card.
  static const std::vector<Case> all{
      {"shake", [](Shape card) { return shake(card), card; }, 700ms},
      {"shake3", [](Shape card) { return shake3(card), card; }, 1900ms},
      {"effect_scale_1", [](Shape card) { return effect_scale_1(card), card; }, 700ms},
      {"click_effect_2", [](Shape card) { return click_effect_2(card), card; }, 300ms},
      {"endless click_effect_1", [](Shape card) { return click_effect_1(card, {.iterations = -1}), card; }, 2s,
       cancelOwn},
      {"click_effect_rotation_1", [](Shape card) { return click_effect_rotation_1(card), card; }, 700ms},
      {"effect_flash_1", [](Shape card) { return effect_flash_1(card, {.iterations = 3}), card; }, 1s},
      {"easyGoInScreen", [](Shape card) { return easyGoInScreen(card), card; }, 400ms},
      {"easyGoOutScreen", [](Shape card) { return easyGoOutScreen(card), card; }, 400ms},
      {"easyFlyIn", [](Shape card) { return easyFlyIn(card), card; }, 400ms},
      {"effect_flyIn", [](Shape) { return effect_flyIn({}, {.x = 100, .y = 100}), Object(); }, 400ms},
      {"effect_group_flyIn", [](Shape) { return Object(effect_group_flyIn(stage())); }, 1s},
      {"effect_group_flyOut", [](Shape) { return Object(effect_group_flyOut(stage(), {.amount = 12})); }, 3100ms},
      {"effect_group_flyOutTwoStage", [](Shape) { return Object(effect_group_flyOutTwoStage(stage())); }, 3600ms},
      {"touch_effect_1", [](Shape) { return Object(touch_effect_1(stage())); }, 3100ms},
      {"touch_effect_2", [](Shape) { return Object(touch_effect_2(stage())); }, 3700ms},
      {"touch_effect_3", [](Shape) { return Object(touch_effect_3(stage())); }, 1s},
      {"touch_effect_4", [](Shape) { return Object(touch_effect_4(stage())); }, 1s},
      {"touch_effect_5", [](Shape) { return Object(touch_effect_5(stage())); }, 1600ms},
      {"touch_effect_6", [](Shape) { return Object(touch_effect_6(stage())); }, 1s},
      {"effect_spinMirroring_1", [](Shape card) { return effect_spinMirroring_1(card), card; }, 1s},
      {"endless effect_spinMirroring_2", [](Shape card) { return effect_spinMirroring_2(card), card; }, 3s, cancelOwn},
      {"effect_objSpinMirroringFall", [](Shape card) { return effect_objSpinMirroringFall(card, {.time = 2s}), card; },
       2100ms},
      {"confetti rain until destroyed", [](Shape) { return Object(effect_manyObjSpinMirroringFall({.time = 1500ms})); },
       2s,
       [](Shape, Object rain) {
         // The handle is tested first, as there may be no rain behind it any more.
         if (auto held = widgetOf<ConfettiRain>(rain); held) held->fun_destroy();
       }},
      {"effect_bubble_float", [](Shape card) { return effect_bubble_float(stage(), card), card; }, 3100ms},
      {"make_ray", [](Shape) { return Object(make_ray()); }, 100ms, [](Shape, Object ray) { ray.remove(); }},
      {"make_swing_rotation", [](Shape card) { return make_swing_rotation(card); }, 7s, cancelOwn},
      {"effect_anim_xyScale", [](Shape card) { return effect_anim_xyScale(card), card; }, 7s, cancelOwn},
      {"effect_anim_flyOutIn_1", [](Shape card) { return effect_anim_flyOutIn_1(card), card; }, 3s,
       [](Shape card, Object) { tween::cancelOn(card); }},
      {"effect_anim_outIn", [](Shape card) { return effect_anim_outIn(card), card; }, 100ms},
      {"effect_anim_die", [](Shape card) { return effect_anim_die(card), card; }, 2s},
      {"effect_anim_die_flyOut", [](Shape card) { return effect_anim_die_flyOut(card), card; }, 700ms},
      {"effect_anim_addGold", [](Shape) { return Object(effect_anim_addGold(stage())); }, 3s},
      {"image changer, tapped",
       [](Shape) {
         const auto changer = effect_anim_touch_changeImg_1({.touchDelay = 100ms});
         // Hands the touch straight to the listener, so the tap depends neither on where the
         // changer stands nor on what lies over it.
         changer.callFirstTouchListener({.phase = TouchPhase::Began});
         return Object(changer);
       },
       2500ms, [](Shape, Object changer) { changer.remove(); }},
      {"letter cycle",
       [](Shape) {
         const auto row = effect_anim_text_1();
         // The cycle is set going by this call, and runs on until the row is removed by `stop`.
         row->fun_animPlay();
         return Object(row);
       },
       3s, [](Shape, Object row) { row.remove(); }},
      {"effect_anim_text_floating_1", [](Shape) { return Object(effect_anim_text_floating_1(stage())); }, 700ms},
      {"effectsFeedback_fireworks_1", [](Shape) { return Object(effectsFeedback_fireworks_1(stage())); }, 7s},
      {"effectsFeedback_fireworks_2",
       [](Shape) { return Object(effectsFeedback_fireworks_2(stage(), {.fireworksQuantitiy = 3})); }, 8s},
      {"effectsFeedback_fireworks_3", [](Shape) { return Object(effectsFeedback_fireworks_3(stage())); }, 8s},
      {"effect_fireworks_img_1", [](Shape) { return effect_fireworks_img_1(stage()), Object(); }, 4s},
      {"effectsFeedback_pass_4", [](Shape) { return Object(effectsFeedback_pass_4(stage())); }, 17s},
      {"effectsFeedback_pass_1", [](Shape) { return Object(effectsFeedback_pass_1(stage())); }, 14s},
      {"effectsFeedback_pass_2", [](Shape) { return Object(effectsFeedback_pass_2(stage())); }, 17s},
      {"effectsFeedback_pass_3", [](Shape) { return Object(effectsFeedback_pass_3(stage())); }, 14s},
      {"answer hint until destroyed", [](Shape) { return Object(effect_particle_answer_hint_1()); }, 1s,
       [](Shape, Object hint) { widgetOf<AnswerHint>(hint)->fun_destroy(); }},
  };
  return all;
}

struct Counts {
  // `counts` fills these by position. They share one type, so a changed order would still compile,
  // and failures would then be reported under the wrong names.
  int objects, timers, tweens, frameListeners;
  friend bool operator==(const Counts&, const Counts&) = default;
};

class Lifetime : public EffectsTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Totals of the whole engine, not of one effect: whatever else a test creates between two
  // snapshots counts as well.
  Counts counts() const {
    return {engine.objectCount(), engine.timerCount(), engine.tweenCount(), engine.frameListenerCount()};
  }
  // Lets every effect's sounds, fades and last sparks run out.
  void settle() { wait(4s); }
};

// GoogleTest uses this to print both sides when a comparison fails, so the message tells which
// kind was left over.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << c.objects << " objects, " << c.timers << " timers, " << c.tweens << " tweens, " << c.frameListeners
             << " frame listeners";
}

TEST_P(Lifetime, LeavesNothingBehindOnceItHasEnded) {
  const Case& effect = GetParam();
  const Shape card = newImage(stage(), "images/card.png").at(300, 300);
  // Taken after the card is made, so the card is part of the total.
  const Counts before = counts();
  const Object made = effect.start(card);
  wait(effect.runs);
  // The effect may have ended by now and taken the card or its own object along, so a stop has to
  // cope with handles that lead nowhere.
  effect.stop(card, made);
  settle();
  // Starting from 10 objects, 10 are expected if the card is still there and 9 if the effect
  // removed it. The other three totals have to match exactly.
  Counts expected = before;
  if (!card) --expected.objects;  // Effects that take their piece away.
  EXPECT_EQ(counts(), expected);
}

TEST_P(Lifetime, ToleratesItsTargetTakenAwayMidway) {
  const Case& effect = GetParam();
  const Shape card = newImage(stage(), "images/card.png").at(300, 300);
  const Counts before = counts();
  const Object made = effect.start(card);
  // For the 700 ms shake this is 350 ms, in the middle of the movement.
  wait(effect.runs / 2);
  card.remove();
  // Where the row gave back the card, this meets an object that has just been removed, and
  // elsewhere it may meet an empty handle; both have to be harmless.
  made.remove();
  // Time for callbacks still pending to fire without their target. `stop` is not called in this
  // test, so even the endless effects have to end because their objects are gone.
  wait(effect.runs);
  settle();
  Counts expected = before;
  // Unconditional here, as the test itself removed the card.
  --expected.objects;
  EXPECT_EQ(counts(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, Lifetime, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique. "image changer, tapped" becomes
                           // "image_changer__tapped", so two rows must not differ in punctuation
                           // alone.
                           std::string name;
                           for (const char letter : info.param.name) name += std::isalnum(letter) ? letter : '_';
                           return name;
                         });

}  // namespace
}  // namespace qox
