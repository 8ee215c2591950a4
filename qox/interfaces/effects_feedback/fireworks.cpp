/*
 * Builds particle explosions, and rockets whose jet climbs to a point and then sets off one or
 * more of them. The three public functions fill in defaults and tie the callback to its owner;
 * `launch` raises the jet, `burst` schedules the explosions and `explode` creates each one and
 * watches for its end. Completion travels back the same way: the last explosion removes itself,
 * then reports to the caller, and then the jet and rocket are removed. Everything runs on timers
 * and tweens, so the returned group is still at work when the caller gets it.
 */
#include "qox/interfaces/effects_feedback/fireworks.hpp"

#include <algorithm>
#include <memory>

#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun_simple_tool/load_particle_json.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {
namespace {

// One of 0.1, 0.2 and so on up to 1.0, so a colour channel drawn here is never fully dark.
double tenth() { return randomInt(1, 10) / 10.0; }

// Finish colours left unset are drawn anew on each call, so the explosions of one rocket can fade
// to different colours although they share a look.
Emitter explosionEmitter(const ExplosionLook& look) {
  ParticleOverrides p{.blendFuncSource = look.blendFuncSource,
                      .blendFuncDestination = look.blendFuncDestination,
                      .maxParticles = look.maxParticles,
                      .particleLifespan = 3,
                      .speed = 60,
                      .speedVariance = 120,
                      .gravityy = 120,
                      .startParticleSize = look.startParticleSize,
                      .rotationEndVariance = 3600,
                      .startColorRed = look.startColorRed,
                      .startColorGreen = look.startColorGreen,
                      .startColorBlue = look.startColorBlue,
                      .startColorAlpha = look.startColorAlpha,
                      .startColorVarianceRed = look.startColorVarianceRed,
                      .startColorVarianceGreen = look.startColorVarianceGreen,
                      .startColorVarianceBlue = look.startColorVarianceBlue,
                      .startColorVarianceAlpha = look.startColorVarianceAlpha,
                      .finishColorRed = look.finishColorRed.value_or(tenth()),
                      .finishColorGreen = look.finishColorGreen.value_or(tenth()),
                      .finishColorBlue = look.finishColorBlue.value_or(tenth()),
                      .finishColorAlpha = look.finishColorAlpha,
                      .finishColorVarianceRed = look.finishColorVarianceRed,
                      .finishColorVarianceGreen = look.finishColorVarianceGreen,
                      .finishColorVarianceBlue = look.finishColorVarianceBlue,
                      .finishColorVarianceAlpha = look.finishColorVarianceAlpha};
  p.textureFileName = look.textureFileName;
  return fst_loadParticleJson({.fileName = look.fileName, .overrides = std::move(p)});
}

// These margins keep the centre of an explosion 180 from either side, 90 from the top and 210 from
// the bottom.
double randomX() { return randomWhole(screenLeft + 180, screenRight - 180); }
double randomY() { return randomWhole(screenTop + 90, screenBottom - 210); }

// The explosion itself, with a callback that is already tied to its scene.
Group explode(const ExplosionLook& look, Vec2 at, Callback onComplete) {
  // Created on the stage at `at`; `burst` then inserts the group into its rocket, where the same
  // numbers serve as an offset from the rocket.
  const Group group = newAnchoredGroup(stage()).at(at);
  const Emitter emitter = group.insert(explosionEmitter(look));
  f_audioPlayRandom(look.t_sound_bomb);
  f_audioPlay(std::string(sePath) + "firecracker_1.mp3");
  emitter.start();
  // Polled as the explosion has always been: a second apart, then two seconds for the last sparks to fade.
  auto poll = std::make_shared<Timer>();
  *poll = group.every(1000ms, [group, emitter, poll, onComplete = std::move(onComplete)] {
    // An emitter that stops at 3.4 s is noticed at the 4 s tick, and the group goes at 6 s. An
    // emission that never ends would keep this timer and the group for good.
    if (emitter.state() != EmitterState::Stopped) return;
    // The timer has to be cancelled from inside its own callback, hence the shared holder. Without
    // this, each later tick before the removal would schedule another removal and another
    // `onComplete`.
    poll->cancel();
    group.after(2000ms, [group, onComplete] {
      group.remove();
      if (onComplete) onComplete();
    });
  });
  return group;
}

struct Burst {
  ExplosionLook look;
  int quantity;
  Millis interval;
  int range;
};

// Bursts into the explosions, k after (k - 1) intervals and 1 ms; the last one's end ends the rocket.
void burst(Group rocket, Emitter jet, const Burst& how, Callback onComplete) {
  // A range or quantity below 1 counts as 1, so there is at least one explosion and `finish`
  // always has one to hang on.
  const int range = std::max(1, how.range);
  for (int k = 1; k <= std::max(1, how.quantity); ++k) {
    const bool isLast = k == std::max(1, how.quantity);
    // With an interval of 300 ms the explosions start at 1, 301 and 601 ms. The extra 1 ms puts
    // even the first after this call has returned. `how` is a reference to the caller's data, but
    // the capture copies the whole struct, so the delayed callbacks can rely on it.
    rocket.after(how.interval * (k - 1) + 1ms, [=] {
      Callback finish;
      if (isLast)
        finish = [rocket, jet, onComplete] {
          // The caller hears first, while the rocket still exists. Only the explosion started last
          // carries this callback, and removing the rocket takes along whatever is still inside
          // it.
          if (onComplete) onComplete();
          jet.remove();
          rocket.remove();
        };
      Vec2 offset{};
      // The first explosion sits exactly on the rocket. For the others a range of 5 has its middle
      // at 3, giving -2 to 2 steps: x from -120 to 120 in steps of 60, y from -60 to 60 in steps
      // of 30. A range of 1 gives no offset at all.
      if (k > 1) {
        const double middle = (range + 1) / 2.0;
        offset = {(randomInt(1, range) - middle) * 60, (randomInt(1, range) - middle) * 30};
      }
      rocket.insert(explode(how.look, offset, finish)).setFloating(true);
    });
  }
}

// The rocket stands where it will burst and its jet climbs to it, so that the sparks the jet leaves stay behind.
Group launch(const ExplosionLook& look, bool isLiftOff, Vec2 start, Vec2 end, const Burst& how, Callback onComplete) {
  const Group rocket = newGroup(stage()).at(end);
  // The jet is a thin version of the explosion: a look with 9000 particles leaves it 90, each
  // living 0.12 s. Its unset finish colours are drawn separately from those of the explosions.
  ParticleOverrides jetLook{.maxParticles = look.maxParticles * 0.01,
                            .particleLifespan = 0.12,
                            .startParticleSize = look.startParticleSize,
                            .finishColorRed = look.finishColorRed.value_or(tenth()),
                            .finishColorGreen = look.finishColorGreen.value_or(tenth()),
                            .finishColorBlue = look.finishColorBlue.value_or(tenth())};
  jetLook.textureFileName = "particle/_s_stars.png";
  const Emitter jet =
      rocket.insert(fst_loadParticleJson({.fileName = "particle/particle_texture_jet.json", .overrides = jetLook}));
  if (!isLiftOff || !jet) {  // A jet that could not be built has nothing to show on the way up.
    burst(rocket, jet, how, std::move(onComplete));
    return rocket;
  }
  // Relative to the rocket, which already stands at `end`. From (300, 1500) to (300, 400) the jet
  // starts at (0, 1100) and climbs to (0, 0).
  jet.setPosition(start - end);
  f_audioPlay(std::string(sePath) + "emission_1.mp3");
  jet.start();
  tween::to(jet, {.time = 600ms, .position = Vec2{}, .onComplete = [rocket, jet, how, onComplete] {
                    // Stopped before the burst, so the jet sends out no new sparks while the
                    // explosions run.
                    jet.stop();
                    burst(rocket, jet, how, onComplete);
                  }});
  return rocket;
}

}  // namespace

Group effectsFeedback_fireworks_1(Owner owner, ExplosionOptions options) {
  return explode(options.look, {options.endX.value_or(randomX()), options.endY.value_or(randomY())},
                 owner.bindCallback(std::move(options.onComplete)));
}

Group effectsFeedback_fireworks_2(Owner owner, RocketOptions options) {
  // Drawn once and used again as the default for the end, so that a rocket with neither x given
  // climbs straight up. If only `endX` is given, the start is still random and the path slants.
  const double startX = options.startX.value_or(randomX());
  const Vec2 start{startX, options.startY.value_or(screenBottom + 420)};
  const Vec2 end{options.endX.value_or(startX), options.endY.value_or(randomY())};
  return launch(options.look, options.isLiftOff, start, end,
                {options.look, options.fireworksQuantitiy, options.fireworksIntervalTime, options.fireworksRangeIndex},
                owner.bindCallback(std::move(options.onComplete)));
}

// Unset positions are passed on unset, so the defaults are chosen in
// `effectsFeedback_fireworks_2`. `isLiftOff` is left at its default of true.
Group effectsFeedback_fireworks_3(Owner owner, RocketOfThreeOptions options) {
  return effectsFeedback_fireworks_2(owner, {.look = std::move(options.look),
                                             .fireworksQuantitiy = options.fireworksQuantitiy,
                                             .fireworksIntervalTime = 300ms,
                                             .fireworksRangeIndex = 5,
                                             .startX = options.startX,
                                             .startY = options.startY,
                                             .endX = options.endX,
                                             .endY = options.endY,
                                             .onComplete = std::move(options.onComplete)});
}

}  // namespace qox
