/*
 * Runs the linking game on screen: touches become calls to the rules object, and each link it
 * judges becomes sound, lines, gold and effects. A round deals letters, flies the balloons in,
 * judges links as the finger enters a balloon, and after the third right link celebrates and flies
 * the balloons out to start again. Views and dealt balloons share one index, 0 to 5, so both
 * arrays must keep the same order. The busy hold shuts touches out before the first round and from
 * the third link until the next round starts.
 */
#include "src/unit/u_01_05_0102_letter_link/letter_link_game.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/rest_state.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"

namespace app {

using unit::Verdict;
using unit::letter_link::Link;

namespace {

constexpr int kExtraCopies = 2;  // A letter sounds three times at once, louder.
constexpr double kBalloonSize = 240;
constexpr double kCapitalSize = 120;
constexpr double kSmallSize = 90;
constexpr int kBalloonColours = 8;
constexpr double kColumnGap = 270;
constexpr double kBalloonHalfWidth = 52;  // Of a balloon's body, at its widest.
constexpr double kClearOfBack = 16;
constexpr double kLinkReach = 60;  // From a balloon's centre to where its lines attach.
constexpr Millis kFirstRoundDelay = 600ms;
constexpr Millis kFlashingFrom = 1000ms;
constexpr Millis kCelebrationTime = 5000ms;
const Tag kFlashingTag("tag_btn_flashing");

constexpr Color kLineColour{0.1, 0.5, 0.5, 1};
constexpr double kLineWidth = 9;

// Slots, bottom first: the scenery, the lines under the balloons, the balloons, the meadow in front of them.
constexpr int kSkySlot = 1;
constexpr int kLineSlot = 7;
constexpr int kBalloonSlot = 8;
constexpr int kMeadowSlot = 9;

// One fountain of stars sweeping from the bottom middle out to one side. It lives on the stage and owns its ending.
void fun_sweepFountain(double targetX) {
  const Emitter fountain = effect_particle_firefly_2({.overrides = {.maxParticles = 360}});
  if (!fountain) return;
  fountain.at(centerX, screenBottom);
  fountain.start();
  tween::to(fountain, {.time = 1500ms, .x = targetX, .transition = easing::outElastic, .tag = Tag(fountain)});
  fountain.after(1500ms, [fountain] {
    // Removal comes 7.5 s after the start, so the emitter outlasts the 5 s celebration that
    // launched it.
    fountain.stop();
    fountain.after(6000ms, [fountain] { fountain.remove(); });
  });
}

}  // namespace

LetterLinkGame::LetterLinkGame(const SceneParams& params) : SceneFrame(TapLessonFrame{}, params) { fun_buildContent(); }

void LetterLinkGame::fun_buildContent() {
  const LandscapeOptions scenery{.imagesPath = std::string(imagesPath), .xScale = 2, .yScale = 2, .cloneLength = 1};
  LandscapeOptions sky = scenery;
  sky.imgName = "bg_rainbow_.png";
  const LandscapeBackground drag = sia_make_landscapeBg(sky);
  slot(kSkySlot).insert(drag).at(centerX, centerY);
  // The sky doubles as the drag surface. Balloon handlers consume their own touches, so this one
  // deals with the finger between balloons.
  drag.onTouch([this](const TouchEvent& touch) {
    onBackgroundTouched(touch);
    return kConsume;
  });
  LandscapeOptions meadow = scenery;
  meadow.imgName = "bg_flowers_.png";
  slot(kMeadowSlot).insert(sia_make_landscapeBg(meadow)).at(centerX, centerY + 270);

  for (int index = 0; index < 6; ++index) buildBalloon(index);

  busy().hold();  // Until the first round starts.
  after(kFirstRoundDelay, [this] { fun_startLinkRound(); });
}

// The frame takes touches once the scene is in; the game waits for its first round.
void LetterLinkGame::didShow() {
  // The base call must come first: it opens the scene to touches, which would undo a hold made
  // before it.
  SceneFrame::didShow();
  // If the first round has already begun, its release has been spent, and another hold here would
  // leave the round deaf to touches.
  if (!hasStarted_) busy().hold();
}

void LetterLinkGame::buildBalloon(int index) {
  const bool isTop = index < unit::letter_link::LetterLink::kPairs;
  // Index 4, for example, is column 1 of the bottom row, the middle balloon.
  const int column = index % unit::letter_link::LetterLink::kPairs;  // 0 to 2 from the left.
  BalloonView& balloon = balloons_[static_cast<std::size_t>(index)];
  // On a narrow screen the columns draw in a little, so that the top-left balloon keeps clear of the back button.
  const double roomLeft = centerX - backButton().contentBounds().xMax - kClearOfBack - kBalloonHalfWidth;
  // If the back button ends 320 left of the centre, the room is 320 - 16 - 52 = 252, and the
  // columns stand 252 apart instead of 270.
  const double gap = std::min(kColumnGap, roomLeft);
  balloon.place = {centerX + (column - 1) * gap, isTop ? centerY - 225 : centerY + 105};
  // y grows downwards, so a top balloon's lines attach below its centre, at centerY - 165, and a
  // bottom one's above, at centerY + 45.
  balloon.linkPoint = {balloon.place.x, balloon.place.y + (isTop ? kLinkReach : -kLinkReach)};
  balloon.view = newGroup(slot(kBalloonSlot));
  balloon.view.at(balloon.place.x, balloon.place.y).hidden();
  // Its rest is where it lands, so a tap during the flight never makes it jump back to a point of the way.
  balloon.view.extra<RestState>() = {.iX = balloon.place.x, .iY = balloon.place.y, .iXScale = 1, .iYScale = 1};
  // All eight colours are loaded once, from btn_165 to btn_172, and stay hidden; a new round only
  // switches which one is visible.
  for (int colour = 1; colour <= kBalloonColours; ++colour) {
    const Shape picture =
        newImage(balloon.view, std::string(imagesPath) + "btn_" + std::to_string(164 + colour) + ".png");
    f_objScaleToPixelSize(picture, kBalloonSize);
    balloon.pictures.push_back(picture.hidden());
  }
  balloon.view.onTouch([this, index](const TouchEvent& touch) {
    onBalloonTouched(index, touch);
    return kConsume;
  });
}

// Every round starts here, the first as well as those after a celebration, which makes it the one
// place that ends the hold. Touches count from now on, even while the balloons are still flying
// in.
void LetterLinkGame::fun_startLinkRound() {
  hasStarted_ = true;
  busy().release();
  fun_showQuestionLinkBtnBalloon();
  fun_allBtnBalloonGoInScreen();
}

void LetterLinkGame::fun_showQuestionLinkBtnBalloon() {
  const auto& dealt = rules_.deal(randomSource());
  for (std::size_t i = 0; i < balloons_.size(); ++i) {
    BalloonView& balloon = balloons_[i];
    const std::string& shown = dealt[i].shown;
    const bool isCapital = shown[0] >= 'A' && shown[0] <= 'Z';
    // The balloon's group lives on from round to round, so last round's letter has to go or the
    // pictures would pile up.
    balloon.letter.remove();
    // Letter 3 shown as "C" loads az_u_3_3.png, and shown as "c" az_l_3_3.png; only the last
    // number is the letter.
    balloon.letter = newImage(balloon.view, std::string(qoxImgPath) + (isCapital ? "az_u_3_" : "az_l_3_") +
                                                std::to_string(dealt[i].letter) + ".png");
    f_objScaleToPixelSize(balloon.letter, isCapital ? kCapitalSize : kSmallSize);
  }
}

void LetterLinkGame::fun_allBtnBalloonGoInScreen() {
  f_audioPlay(std::string(sePath) + "blackout_piano1.mp3");
  for (BalloonView& balloon : balloons_) {
    // Each balloon draws its own colour, so two may match. Setting all eight also hides the colour
    // of the round before.
    const int shown = randomInt(0, kBalloonColours - 1);
    for (int colour = 0; colour < kBalloonColours; ++colour) balloon.pictures[colour].setVisible(colour == shown);
    balloon.view.show();
    easyGoInScreen(balloon.view);
  }
}

void LetterLinkGame::fun_allBtnBalloonGoOutScreen(Callback onComplete) {
  f_audioPlay(std::string(sePath) + "blackout_piano2.mp3");
  // The six flights share this count through the pointer, so onComplete runs once, after the last
  // of them has ended.
  auto left = std::make_shared<int>(static_cast<int>(balloons_.size()));
  for (BalloonView& balloon : balloons_) {
    easyGoOutScreen(balloon.view, {.onComplete = [left, onComplete] {
                      if (--*left == 0) onComplete();
                    }});
  }
}

void LetterLinkGame::onBalloonTouched(int index, const TouchEvent& touch) {
  if (busy().refuses(touch)) return;
  const BalloonView& balloon = balloons_[static_cast<std::size_t>(index)];
  if (touch.began()) {
    // A linked balloon stays silent when touched and cannot start a drag.
    if (!rules_.begin(index)) return;
    f_audioPlay();
    effect_scale_2(balloon.view, [view = balloon.view] { view.setScale(1); });
    f_audioPlayWords(rules_.balloons()[static_cast<std::size_t>(index)].shown, kVoice, kExtraCopies);
  } else if (touch.moved()) {
    // Judged as soon as the finger enters another balloon, before it is lifted.
    if (const auto link = rules_.enter(index)) judge(*link);
  }
}

void LetterLinkGame::onBackgroundTouched(const TouchEvent& touch) {
  if (busy().refuses(touch)) return;
  if (touch.moved()) {
    if (const auto start = rules_.start()) {
      // Once a link is judged the rules have no start, so a finger that moves on draws no new
      // line.
      fun_drawLineLink(balloons_[static_cast<std::size_t>(*start)].linkPoint, touch.position);
    }
  } else if (touch.isOver()) {
    removeFollowingLine();
    rules_.release();
  }
}

// Reached at most once a drag, because entering a second balloon clears the start. The entered
// letter is spoken for a miss too.
void LetterLinkGame::judge(const Link& link) {
  f_audioPlay();
  f_audioPlayWords(rules_.balloons()[static_cast<std::size_t>(link.to)].shown, kVoice, kExtraCopies);
  if (link.verdict == Verdict::Wrong) return fun_notMatch(link);
  for (const std::string& heard : link.heard) fst_setEnglishWordRecord(kWordRecordFile, heard, RecordKind::Sound);
  const Vec2 at = balloons_[static_cast<std::size_t>(link.to)].view.position();
  f_audioPlay(std::string(sePath) + "coin05.mp3");
  effect_anim_addGold(view(), {.severalTimes = 1, .x = at.x, .y = at.y});
  fst_addLocalNumData(kGoldInTheGame, unit::letter_link::LetterLink::kGoldPerLink, 0, kGoldMax);
  fun_countRight(link);
}

void LetterLinkGame::fun_notMatch(const Link& link) {
  for (const int index : {link.from, link.to}) {
    const Group view = balloons_[static_cast<std::size_t>(index)].view;
    view.setScale(1);
    shake(view);
  }
  // The rules have already dropped the start, so this line would otherwise stay with nothing to
  // move it.
  removeFollowingLine();
}

void LetterLinkGame::fun_countRight(const Link& link) {
  const BalloonView& from = balloons_[static_cast<std::size_t>(link.from)];
  const BalloonView& to = balloons_[static_cast<std::size_t>(link.to)];
  effect_scale_1(from.view);
  effect_scale_1(to.view);
  removeFollowingLine();
  // The line under the finger ended wherever the finger was; the lasting one joins the two
  // attaching points exactly.
  t_rightLineLink_.push_back(newLinkLine(from.linkPoint, to.linkPoint));
  effectsFeedback_fireworks_2(view(), {.fireworksQuantitiy = link.linksMade, .fireworksRangeIndex = 3, .endY = 100});
  if (link.roundComplete) celebrate();
}

void LetterLinkGame::celebrate() {
  busy().hold();  // Until the next round starts.
  fun_sweepFountain(screenLeft);
  fun_sweepFountain(screenRight);
  // Both delays count from the third link: the balloons pulse from 1 s to 5 s, then everything is
  // cleared.
  after(kFlashingFrom, [this] {
    fun_rightAfterThatflashing();
    effectsFeedback_fireworks_2(
        view(), {.fireworksQuantitiy = 12, .fireworksRangeIndex = 15, .startX = centerX, .endX = centerX, .endY = 210});
  });
  after(kCelebrationTime, [this] {
    // The pulse repeats forever, so it must be cancelled before the scale is reset, or it would
    // carry on through the flight out. It can stop anywhere up to 1.09, hence the reset.
    tween::cancelTag(kFlashingTag);
    for (const BalloonView& balloon : balloons_) balloon.view.setScale(1);
    for (const Shape& line : t_rightLineLink_) line.remove();
    t_rightLineLink_.clear();
    // The hold lasts through the flight out; the new round releases it.
    fun_allBtnBalloonGoOutScreen([this] { fun_startLinkRound(); });
  });
}

void LetterLinkGame::fun_rightAfterThatflashing() {
  for (const BalloonView& balloon : balloons_) {
    balloon.view.setScale(1);
    tween::to(balloon.view, {.time = 900ms, .scale = 1.09, .iterations = kForever, .tag = kFlashingTag});
  }
}

void LetterLinkGame::fun_drawLineLink(Vec2 from, Vec2 to) {
  removeFollowingLine();
  // A fresh line is made for each move rather than the old one being stretched.
  lineLink_ = newLinkLine(from, to);
}

void LetterLinkGame::removeFollowingLine() {
  lineLink_.remove();
  lineLink_ = {};
}

Shape LetterLinkGame::newLinkLine(Vec2 from, Vec2 to) {
  return newLine(slot(kLineSlot), {from, to}).stroked(kLineWidth, kLineColour);
}

}  // namespace app
