// A throw of the capture game from its landing to its result: the bounce, the rings paid one by one, the monster
// drawn into the ball, three shakes and the draw.
#include <cmath>
#include <string>
#include <vector>

#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/bounds.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects_animation/floating_text.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "src/asset_paths.hpp"
#include "src/scene_other/gift_shop/capture_game.hpp"
#include "src/scene_other/gift_shop/capture_result.hpp"

namespace app {
namespace {

void playOneOf(const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const std::string& name : names) paths.push_back(se(name));
  f_audioPlayRandom(paths);
}

}  // namespace

void CaptureGame::land() {
  const Vec2 at = ball_.image.localToContent();
  int count = 0;
  for (const Shape& disc : discs_) count += isObjPointInsideBounds(at, disc) ? 1 : 0;
  if (count == 0) {
    playOneOf({"blip01.mp3", "blip02.mp3", "blip03.mp3", "blip04.mp3"});
    ball_.image.hide();
    restore();
    showResult(false, /*isPaid=*/true);
    return;
  }
  bounce();
  payRings(count);
}

void CaptureGame::bounce() {
  f_audioPlay(se("dodge_ball.mp3"));
  const Vec2 at = ball_.image.position();
  landingDot_ = newCircle(stage(), 15).at(at).tinted(_G_);
  landingDot_.removeWith(view());
  const double x = ball_.isClockwise ? at.x + randomInt(240, 360) : at.x - randomInt(120, 240);
  transition::arcMove::toV2(ball_.image, {.eX = std::clamp(x, 60.0, 900.0),
                                          .eY = std::clamp(at.y, 80.0, 520.0),
                                          .time = 600ms,
                                          .isClockwise = ball_.isClockwise,
                                          .circleCenterOffset = ball_.isClockwise ? 60.0 : -60.0,
                                          .xScale = ball_.initScale.x,
                                          .yScale = ball_.initScale.y,
                                          .rotation = ball_.image.rotation() + (ball_.isClockwise ? -360 : 360)});
}

void CaptureGame::payRings(int count) {
  repeat(600ms, count, [this, count](int tick) {
    const Ring& ring = rings()[static_cast<std::size_t>(tick - 1)];
    f_audioPlay(ring.sound);
    discs_[static_cast<std::size_t>(tick - 1)].hide();
    effect_anim_text_floating_1(
        view(),
        {.text = "+" + std::to_string(ring.bonus) + "%", .pixelSize = 256, .fromColor = ring.textFrom, .toColor = _Y_});
    label_.setText(chanceText(chance_, ring.bonus));
    chance_ += ring.bonus;
    if (tick == count) {
      after(1000ms, [this] {
        f_audioPlay(se("xylophone_6.mp3"));
        capture();
      });
    }
  });
}

// Nine copies of the monster fly into the ball, one after another; the ball then drops to the ground.
void CaptureGame::capture() {
  landingDot_.remove();
  target_.hide();
  playOneOf({"magic_elevator.mp3", "strange_beam.mp3"});
  monster_.hide();
  const Vec2 ballAt = ball_.image.position();
  for (int i = 1; i <= 9; ++i) {
    Shape copy = newImage(stage(), data_->monsters.at(key_).imagesPathName).anchored(0.5, 1).hidden();
    copy.removeWith(view());
    copy.setPosition(monster_.position());
    f_objScaleToPixelSize(copy, 512);
    tween::to(copy, {.delay = 111ms * (i - 1),
                     .time = 600ms,
                     .position = ballAt,
                     .scale = copy.xScale() * 0.3,
                     .anchorY = 0.5,
                     .onStart =
                         [copy] {
                           copy.show();
                           f_audioPlayDoReMi_30();
                         },
                     .onComplete =
                         [this, copy, last = i == 9] {
                           copy.remove();
                           if (!last) return;
                           f_audioPlay(se("swing1.mp3"));
                           monster_.setPosition(monsterAt_);
                           tween::to(ball_.image,
                                     {.time = 600ms,
                                      .y = 480,
                                      .rotation = ball_.image.rotation() + (ball_.isClockwise ? 360 : -360),
                                      .onComplete = [this] { shakeThrice(); }});
                         }});
  }
}

void CaptureGame::shakeThrice() {
  ball_.image.setRotation(0);
  for (int shakeNumber = 0; shakeNumber < 3; ++shakeNumber) {
    after(900ms * shakeNumber, [this, isLast = shakeNumber == 2] {
      f_audioPlay(se("minimam_laser.mp3"));
      shakeRotation(ball_.image, isLast ? Callback([this] { decide(); }) : Callback());
    });
  }
}

// A catch is shown, and paid, only once it is on file; one that cannot be saved gets away and costs nothing, as a
// sticker that cannot be saved does.
void CaptureGame::decide() {
  if (!isCaught(static_cast<int>(chance_), randomInt(1, 100))) {
    print("Not Get!!!");
    escaped(/*isPaid=*/true);
  } else if (fun_addMonsterCapture(*data_, key_)) {
    print("Get!!!");
    caught();
  } else {
    print("Get!!!, but the catch could not be saved.");
    escaped(/*isPaid=*/false);
  }
}

void CaptureGame::caught() {
  playOneOf({"powerup02.mp3", "powerup08.mp3", "powerup09.mp3"});
  playOneOf({"coin05.mp3", "coin07.mp3", "coin08.mp3"});
  const Vec2 at = ball_.image.position();
  Emitter burst = effect_particle_center_burst_1({.overrides = {.textureFileName = "particle/glimra_air_stars.png"}});
  burst.removeWith(view());
  burst.setPosition(at);
  burst.start();
  effect_anim_text_floating_1(view(), {.text = "Get!!",
                                       .sX = at.x,
                                       .sY = at.y,
                                       .eX = at.x,
                                       .eY = at.y - 300,
                                       .xScaleS = 0.1,
                                       .yScaleS = 0.1,
                                       .alphaS = 0.1,
                                       .alpha = 1,
                                       .time = 1200ms,
                                       .transition = easing::outBounce,
                                       .fromColor = _W_,
                                       .toColor = _GOLD_});
  after(1200ms, [this, burst] {
    burst.remove();
    removeBall();
    if (onCaught_) onCaught_();
    showResult(true, /*isPaid=*/true);
  });
}

void CaptureGame::escaped(bool isPaid) {
  playOneOf({"powerdown03.mp3", "powerdown04.mp3", "powerdown07.mp3"});
  const Vec2 at = ball_.image.position();
  const bool goesLeft = at.x < 480;
  tween::to(ball_.image, {.x = goesLeft ? screenLeft - 512 : screenRight + 512, .rotation = goesLeft ? -720.0 : 720.0});
  Shape copy = newImage(stage(), data_->monsters.at(key_).imagesPathName).at(at);
  copy.removeWith(view());
  f_objScaleToPixelSize(copy, 128);
  tween::to(copy, {.time = 1200ms,
                   .position = monster_.position(),
                   .scale = monster_.xScale(),
                   .anchorY = 1,
                   .transition = easing::outElastic,
                   .onComplete = [this, copy, isPaid] {
                     copy.remove();
                     restore();
                     showResult(false, isPaid);
                   }});
}

void CaptureGame::restore() {
  removeBall();
  setControlsVisible(true);
  monster_.show();
  for (const Shape& disc : discs_) disc.show();
}

void CaptureGame::showResult(bool isCaught, bool isPaid) {
  const long long price = isPaid ? data_->monsters.at(key_).price : 0;
  make<CaptureResult>(stage(), shop_.owner(), isCaught, price,
                      whileAlive([this, isCaught] { onResultAnswered(isCaught); }));
}

// The price is paid at every result, caught or not; a catch ends the game.
void CaptureGame::onResultAnswered(bool isCaught) {
  if (!isCaught) return;
  shop_.stopMusic();
  view().remove();
}

}  // namespace app
