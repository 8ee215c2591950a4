/*
 * Plays the throwing of a ball at a monster. A ball button sets the chance and puts a ball on the
 * stage; the touch on that ball then runs through hold, drag and release. A frame step, started by
 * hold and cancelled when the throw's arc ends, turns the ball and moves the target with the
 * monster. The history of finger positions feeds both the spin and the throw's direction, and the
 * spin left at release is added to the chance before land is called.
 */
#include "src/scene_other/gift_shop/capture_game.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace app {
namespace {

constexpr double kMonsterSize = 512;
constexpr Millis kDragLag = 111ms;

struct BallButton {
  const char* image;
  double xFromEdge;  // From the left edge when positive, from the right when negative.
  double yFromCentre;
  Element element;
};
constexpr std::array<BallButton, 4> kBallButtons = {{
    {"gashapon_2.png", 64, -80, Element::Water},
    {"gashapon_3.png", -64, -80, Element::Fire},
    {"gashapon_4.png", 64, 80, Element::Wind},
    {"gashapon_5.png", -64, 80, Element::Earth},
}};

// A coordinate for which numberFormat gives no value is kept as it came.
Vec2 rounded(Vec2 point) { return {numberFormat(point.x).value_or(point.x), numberFormat(point.y).value_or(point.y)}; }

}  // namespace

CaptureGame::CaptureGame(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Callback onCaught)
    : shop_(shop), data_(std::move(data)), key_(std::move(key)), onCaught_(std::move(onCaught)) {
  // Ties the game to the shop's owner, so that it does not stay on the stage after it.
  view().removeWith(shop_.owner());
  shop_.fun_audioPlayBGM();
  trail_ = effect_particle_centerLaunch_1({.overrides = {.textureFileName = "particle/_s_stars.png"}});
  trail_.removeWith(view());

  newRect(view(), actualW, actualH).at(centerX, centerY).tinted(_K_).swallowTouches();
  view()
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_grass_mountain_2.png", .imagesPath = std::string(imagesPath), .xScale = 2, .yScale = 2}))
      .at(centerX, centerY);
  label_ = newText(view(), "--%", {.size = 64, .font = Font::Bold}).anchored(0, 0);
  label_.setPosition(screenLeft + 32, screenTop + 32);
  f_objScaleToPixelSize(label_, 128);
  fun_showProbabilityIncrease(0, 0);

  monster_ = newImage(view(), data_->monsters.at(key_).imagesPathName).anchored(0.5, 1);
  monsterAt_ = {centerX, centerY + 120};
  monster_.setPosition(monsterAt_);
  f_objScaleToPixelSize(monster_, kMonsterSize);
  buildRings();
  buildBallButtons();
  buildClose();
}

void CaptureGame::buildRings() {
  // Hidden until a ball is held. The discs share one group, so the frame step moves them together.
  target_ = newGroup(view()).at(centerX, centerY).hidden();
  for (std::size_t k = 0; k < discs_.size(); ++k)
    discs_[k] = newCircle(target_, rings()[k].radius).tinted(rings()[k].fill);
}

void CaptureGame::buildBallButtons() {
  for (const BallButton& look : kBallButtons) {
    const std::string image = std::string(imagesPath) + look.image;
    const double x = look.xFromEdge > 0 ? screenLeft + look.xFromEdge : screenRight + look.xFromEdge;
    Shape button = newImage(view(), image).at(x, centerY + look.yFromCentre);
    f_objScaleToPixelSize(button, 128);
    // The listener outlives the loop, so it holds its own copies of the image path and the
    // element.
    button.onTouch([this, image, element = look.element](const TouchEvent& touch) {
      if (touch.began()) chooseBall(image, element);
      return kConsume;
    });
    buttons_.push_back(button);
  }
}

void CaptureGame::buildClose() {
  close_ = newImage(view(), std::string(qoxImgPath) + "x_.png").at(screenRight - 64, screenTop + 64);
  f_objScaleToPixelSize(close_, 128);
  close_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlay();
      close();
    }
    return kConsume;
  });
}

void CaptureGame::fun_showProbabilityIncrease(double from, double to) {
  // A count still running would go on writing to the same label. From 0 to 45, tick 3 shows
  // floor(13.5), which is 13, and tick 10 shows 45 itself.
  countUp_.cancel();
  countUp_ = repeat(100ms, 10, [this, from, to](int tick) {
    label_.setText(chanceText(tick == 10 ? to : std::floor(from + tick * to / 10)));
  });
}

void CaptureGame::chooseBall(const std::string& image, Element element) {
  f_audioPlay();
  // The old ball goes first, because the reset below drops the handle to it. The reset also clears
  // spin and history, so nothing carries over to the new ball.
  removeBall();
  chance_ = 3 * static_cast<double>(data_->monsters.at(key_).t_property.of(element));
  fun_showProbabilityIncrease(0, chance_);
  ball_ = {};
  ball_.image = newImage(stage(), image).at(centerX, screenBottom - 120);
  // The ball stands on the stage, not in the view, so it has to be tied to the view to go with it.
  ball_.image.removeWith(view());
  f_objScaleToPixelSize(ball_.image, 192);
  ball_.initScale = ball_.image.scale();
  ball_.image.onTouch([this](const TouchEvent& touch) { return onBallTouched(touch); });
}

bool CaptureGame::onBallTouched(const TouchEvent& touch) {
  if (touch.began()) {
    hold(touch);
  } else if (touch.moved()) {
    drag(touch);
  } else if (touch.isOver()) {
    release();
  }
  return kConsume;
}

void CaptureGame::hold(const TouchEvent& touch) {
  f_audioPlay();
  close_.hide();
  target_.show();
  for (const Shape& button : buttons_) button.hide();
  // Every entry starts at the touched point, so a ball let go without a move has a zero delta and
  // is thrown nowhere.
  ball_.history.fill(rounded(touch.position));
  trail_.setPosition(ball_.image.position());
  trail_.toFront();
  trail_.start();
  frameStep_ = eachFrame([this] { frameStep(); });
  // The ball trails the finger, which can run off it; the focus keeps this touch's events coming
  // to the ball.
  ball_.image.takeFocus(touch.id);
}

// The ball follows the finger a moment late, and turns the history of that moment into spin.
void CaptureGame::drag(const TouchEvent& touch) {
  const Vec2 point = touch.position;
  ball_.image.after(kDragLag, [this, point] {
    ball_.image.setPosition(point);
    // Read when the delay ends, so the history may hold moves made after this one.
    const Vec2 delta = ball_.history.back() - ball_.history.front();
    const Drag now = dragDirection(delta, ball_.last);
    // Without movement there is no direction: the spin and the last direction stay as they are.
    if (delta.x == 0 && delta.y == 0) return;
    ball_.spin += spinChange(ball_.last, now);
    ball_.last = now;
  });
  // Drops the oldest point and adds the newest: A B C becomes B C A, then B C D.
  std::rotate(ball_.history.begin(), ball_.history.begin() + 1, ball_.history.end());
  ball_.history.back() = rounded(point);
}

void CaptureGame::frameStep() {
  trail_.setPosition(ball_.image.position());
  ball_.spin = std::clamp(ball_.spin, -kMostSpin, kMostSpin);
  ball_.image.setRotation(ball_.image.rotation() + ball_.spin);
  // Spin fades by a hundredth a frame, 10 to 9.9, and stops dead once it is 1 or less either way.
  ball_.spin = std::abs(ball_.spin) > 1 ? ball_.spin * 0.99 : 0;

  // Counts frames, not time: every 30 to 60 of them a new diagonal heading is drawn, 3 units a
  // frame on each axis.
  if (nextMoveTime_ <= 0) {
    nextMoveTime_ = randomInt(30, 60);
    autoMove_ = {randomInt(0, 1) == 0 ? -3.0 : 3.0, randomInt(0, 1) == 0 ? -3.0 : 3.0};
  }
  --nextMoveTime_;
  target_.translate(autoMove_);
  // The monster is anchored at its foot, so half its height is added to centre it on the target:
  // 400 high with the target at 200, its foot is at 400.
  monster_.setPosition(target_.x(), target_.y() + monster_.scaledSize().y / 2);
  if (target_.x() < 240 || target_.x() > 720) autoMove_.x = -autoMove_.x;
  if (target_.y() < 0 || target_.y() > 480) autoMove_.y = -autoMove_.y;
  label_.setText(chanceText(chance_, ball_.spin));
}

void CaptureGame::release() {
  f_audioPlay(randomInt(0, 1) == 0 ? "sounds/se/se_m_fall_1_1.mp3" : "sounds/se/se_m_fall_1_2.mp3");
  // Taken now and captured by value, since the frame step goes on wearing the spin down during the
  // flight. A spin of -7.6 gives a bonus of 8; its sign only picks the side of the arc.
  const double spinBonus = std::floor(std::abs(ball_.spin) + 0.5);
  const Vec2 delta = ball_.history.back() - ball_.history.front();
  const Vec2 from = ball_.image.position();
  ball_.isClockwise = ball_.spin > 0;
  tween::to(ball_.image, {.time = 600ms, .xScale = ball_.image.xScale() * 0.3, .yScale = ball_.image.yScale() * 0.3});
  // The throw carries the ball on by the history's whole movement: from (480, 500) with a delta of
  // (30, -200) it ends at (510, 300).
  transition::arcMove::toV2(ball_.image, {.eX = from.x + delta.x,
                                          .eY = from.y + delta.y,
                                          .time = 600ms,
                                          .isClockwise = ball_.isClockwise,
                                          .circleCenterOffset = ball_.isClockwise ? 60.0 : -60.0,
                                          .onComplete = [this, spinBonus] {
                                            trail_.stop();
                                            frameStep_.cancel();
                                            label_.setText(chanceText(chance_, spinBonus));
                                            // Added after the label is set, because chanceText
                                            // takes the chance and the bonus apart.
                                            chance_ += spinBonus;
                                            land();
                                          }});
  // A ball in flight cannot be picked up again.
  ball_.image.removeTouchListeners();
  ball_.image.releaseFocus();
}

void CaptureGame::setControlsVisible(bool isVisible) {
  for (const Shape& button : buttons_) button.setVisible(isVisible);
  close_.setVisible(isVisible);
}

void CaptureGame::removeBall() {
  // Also runs before any ball was chosen, on an empty handle.
  ball_.image.remove();
  ball_.image = {};
}

void CaptureGame::close() {
  removeBall();
  shop_.stopMusic();
  // Comes last: the trail and the ball are tied to the view, and no member is used after it.
  view().remove();
}

// Keeps no handle to the game, which ends by its close button or with the shop's owner.
void fun_sceneGroupMonsterCapture(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Callback onCaught) {
  make<CaptureGame>(stage(), shop, std::move(data), std::move(key), std::move(onCaught));
}

}  // namespace app
