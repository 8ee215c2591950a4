#include "src/unit/u_01_05_0103_balloon_pop/pop_the_letter.hpp"

#include <algorithm>
#include <array>

#include "engine/time/ambience.hpp"
#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects/swing_rotation.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/balloon_view.hpp"

namespace app {

using unit::balloon_pop::BalloonPop;
using unit::balloon_pop::LetterBalloon;

namespace {

const Tag kMoves = "tag_1";  // The hearts' entry, the target letter's moves, the stars' and hearts' flights.

const balloons::BalloonLook kLook{
    .familyScale = {{{1.7, 1.5}, {1.7, 1.7}, {1.4, 1.5}}}, .letterScale = 0.15, .letterRise = 100};
const std::vector<Color> kRibbonColours = {_R_, _G_, _B_, _Y_, _O_, _P_, _C_, _PINK_};

// The target cards hold two pixels a unit: this shows them 1.2 times their drawn size.
constexpr double kCardScale = 0.6;
constexpr double kFlightFrom = 90;  // Above the burst balloon's centre.

std::vector<std::string> files(std::string_view folder, std::initializer_list<std::string_view> names) {
  std::vector<std::string> paths;
  for (const std::string_view name : names) paths.push_back(std::string(folder) + std::string(name));
  return paths;
}

const std::vector<std::string>& risingSounds() {
  static const auto sounds = files(
      sePath, {"balloon_popping_1.mp3", "balloon_popping_2.mp3", "balloon_popping_3.mp3", "balloon_popping_4.mp3"});
  return sounds;
}

const std::vector<std::string>& burstingSounds() {
  static const auto sounds = files(
      sePath, {"balloon_bursting_1.mp3", "balloon_bursting_2.mp3", "balloon_bursting_3.mp3", "balloon_bursting1.mp3"});
  return sounds;
}

// A fountain of stars sweeping along the bottom, out, back and out again; it lives on the stage but goes with the
// scene, so that leaving stops it.
void fun_sweepFountain(Object scene, std::array<double, 3> legs) {
  const Emitter fountain = effect_particle_firefly_2({.overrides = {.maxParticles = 360}});
  if (!fountain) return;
  fountain.removeWith(scene);
  fountain.at(centerX, screenBottom);
  fountain.start();
  for (std::size_t leg = 0; leg < legs.size(); ++leg) {
    tween::to(fountain, {.delay = Millis(3000 * static_cast<int>(leg)),
                         .time = 3000ms,
                         .x = legs[leg],
                         .transition = easing::outElastic,
                         .tag = Tag(fountain)});
  }
  fountain.after(9000ms, [fountain] {
    fountain.stop();
    fountain.after(6000ms, [fountain] { fountain.remove(); });
  });
}

}  // namespace

PopTheLetter::PopTheLetter(const SceneParams& params)
    : SceneFrame(TapLessonFrame{.cancelsTweenTags = {kMoves}, .cancelsOnlyWhenGoing = true}, params) {
  fun_buildContent();
}

void PopTheLetter::fun_buildContent() {
  const Object meadow =
      slot(9)
          .insert(sia_make_landscapeBg(
              {.imgName = "bg_grass_sky_.png", .imagesPath = std::string(imagesPath), .xScale = 1.8, .yScale = 1.8}))
          .at(centerX, centerY - 60);
  // The front hill's crest rises this far above the meadow's lower edge where it is highest.
  constexpr double kHillCrest = 48;
  announceBottom_ = meadow.contentBounds().yMax - kHillCrest;
  for (const double side : {-420.0, 420.0}) {
    const Shape cloud = newImage(slot(9), std::string(imagesPath) + "cloud_4.png").at(centerX + side, centerY - 150);
    make_swing_rotation(cloud, {.swing_type = SwingType::Cloud, .time = 9000ms, .mX = 30});
  }
  slot(18)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_mountain_4.png", .imagesPath = std::string(imagesPath), .xScale = 1.2, .yScale = 1.2}))
      .at(centerX, centerY + 300);
  fun_makeHearts();
  const double heart = hearts_->t_g_ox_().front().group.height();
  announceTop_ = screenTop + 1.1 * heart + 8;  // The hearts stand 0.6 of their height down from the top.
  fun_newTarget();
}

// Ten empty hearts along the top, rising into place one after another.
void PopTheLetter::fun_makeHearts() {
  hearts_ = sia_make_progressView({.intervalSize = 12 * actualW / 960, .maxSize = 0.63 * actualW});
  slot(10).insert(hearts_);
  hearts_.setAnchorChildren(false);  // Each heart is placed on the screen itself.
  const double spacing = 12 * actualW / 960;
  for (int i = 1; i <= hearts_->getTotal(); ++i) {
    const Group heart = hearts_->t_g_ox_()[static_cast<std::size_t>(i - 1)].group;
    heart.at(centerX + (i - 5.5) * (heart.width() + spacing), screenBottom);
    tween::to(heart, {.delay = Millis(150 * (i - 1)),
                      .time = 600ms,
                      .y = screenTop + 0.6 * heart.height(),
                      .transition = easing::outBack,
                      .tag = kMoves});
  }
}

void PopTheLetter::fun_newTarget() {
  const int target = game_.newTarget(randomSource());
  targetShown_ = std::string(1, static_cast<char>((unit::coinToss(randomSource()) ? 96 : 64) + target));
  isTargetLanded_ = false;

  g_q_.remove();
  g_q_ = newGroup(slot(9));
  const std::string card = "btn_19" + std::to_string(randomInt(0, 3)) + ".png";
  const Shape picture = newImage(g_q_, std::string(imagesPath) + card).scaled(kCardScale);
  const Vec2 size = picture.scaledSize();
  // A finger's width in from the corner; the card grows in only as its letter heads for it, so that it never stands
  // empty.
  constexpr double kCorner = 12;
  g_q_.at(screenRight - size.x / 2 - kCorner, screenTop + size.y / 2 + kCorner).scaled(0);
  g_q_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && isTargetLanded_) f_audioPlayLetter(targetShown_);
    return kConsume;
  });

  const bool isUpper = targetShown_.front() < 'a';
  const Shape glyph = newImage(slot(10), std::string(qoxImgPath) + "az_" + (isUpper ? "u" : "l") + "_3_" +
                                             std::to_string(target) + ".png")
                          .scaled(0.81)
                          .tinted({0.1, 0.6, 0.6, 1});
  // It is announced in the middle, raised and shrunk as little as keeps it whole between the hearts and the hill.
  const double room = announceBottom_ - announceTop_;
  if (glyph.scaledSize().y > room) glyph.scaled(0.81 * room / glyph.scaledSize().y);
  const double half = glyph.scaledSize().y / 2;
  const double announceY = std::max(announceTop_ + half, std::min(centerY, announceBottom_ - half));
  glyph.at(centerX, screenBottom + half);
  tween::to(glyph, {.delay = 600ms,
                    .time = 600ms,
                    .position = Vec2{centerX, announceY},
                    .transition = easing::outBack,
                    .tag = kMoves,
                    .onComplete = [this, glyph] {
                      f_audioPlayLetter(targetShown_);
                      tween::to(
                          g_q_,
                          {.delay = 900ms, .time = 500ms, .scale = 1, .transition = easing::outBack, .tag = kMoves});
                      tween::to(glyph, {.delay = 1200ms,
                                        .time = 600ms,
                                        .position = g_q_.position(),
                                        .scale = 0.11,
                                        .tag = kMoves,
                                        .onComplete = [this, glyph] {
                                          g_q_.insert(glyph);
                                          glyph.at(0, 0).scaled(0.16);
                                          isTargetLanded_ = true;
                                          fun_nextBalloon();
                                        }});
                    }});
}

// The balloons go on rising for as long as the round waits for the child: the screen's ambience.
void PopTheLetter::fun_nextBalloon() {
  make_balloon_ = after(
      Millis(game_.nextBalloonDelay()),
      [this] {
        f_audioPlayRandom(risingSounds());
        fun_makeBalloon();
        fun_nextBalloon();
      },
      kAmbienceTag);
}

void PopTheLetter::fun_makeBalloon() {
  const LetterBalloon look = game_.makeBalloon(randomSource());
  const Group balloon = balloons::newLetterBalloon(slot(10), look, kLook);
  const Vec2 size = balloon.size();
  balloon.at(randomInt(static_cast<int>(screenLeft + 1.4 * size.x), static_cast<int>(screenRight - 1.4 * size.x)),
             screenBottom + size.y);
  // Out of the top it is out of play: it goes rather than float on unseen.
  tween::to(balloon, {.time = 6000ms, .y = screenTop - size.y, .tag = kAmbienceTag, .onComplete = [balloon] {
                        balloon.remove();
                      }});
  balloon.onTouch([this, balloon, look](const TouchEvent& touch) {
    if (game_.hearts() >= BalloonPop::kHearts) {
      busy().hold();  // Until the celebration ends.
    } else if (touch.began()) {
      onBalloonTouched(balloon, look);
    }
    return kConsume;
  });
}

void PopTheLetter::onBalloonTouched(Group balloon, const LetterBalloon& look) {
  const std::optional<unit::balloon_pop::Burst> burst = game_.burst(look);
  if (!burst) return;
  f_audioPlayRandom(burstingSounds());
  f_audioPlayLetter(look.shown);
  f_audioPlayLetter(look.shown);
  fst_setEnglishWordRecord(kWordRecordFile, burst->heard, RecordKind::Sound);
  tween::cancelOn(balloon);
  const Vec2 at = balloon.position();
  if (burst->target) {
    f_audioPlay(std::string(sePath) + "coin05.mp3");
    effect_anim_addGold(view(), {.severalTimes = 1, .x = at.x, .y = at.y});
    fst_addLocalNumData(kGoldInTheGame, burst->gold, 0, kGoldMax);
    hearts_->setProgress();
    const Vec2 from{at.x, at.y - kFlightFrom};
    for (int star = 1; star <= 3; ++star) after(Millis(150 * (star - 1)), [this, from, star] { flyStar(from, star); });
    flyHeart(from, burst->heart);
  }
  balloons::burstRibbons(view(), at, burst->ribbons, kRibbonColours);
  balloon.remove();
}

// A star arcs from the balloon to the card, which grows a little with the first two and settles with the third.
void PopTheLetter::flyStar(Vec2 from, int star) {
  const Shape flyer = newImage(layer(5), std::string(qoxImgPath) + "star_2.png").at(from).scaled(1.5);
  const Vec2 to = g_q_.localToContent();
  transition::arcMove::to(flyer, {.eX = to.x,
                                  .eY = to.y,
                                  .time = Millis(static_cast<int>(f_twoPointLength(from, to))),
                                  .circleCenterOffset = -10,
                                  .tag = kMoves,
                                  .onComplete = [this, flyer, star, to] {
                                    f_audioPlayDoReMi();
                                    flyer.remove();
                                    g_q_.setScale(star == 3 ? 1 : g_q_.xScale() + 0.1);
                                    effect_group_flyOut(view(), {.x = to.x, .y = to.y});
                                  }});
}

// A heart arcs from the balloon to its place in the row; the tenth one's landing ends the round.
void PopTheLetter::flyHeart(Vec2 from, int heart) {
  const Group place = hearts_->t_g_ox_()[static_cast<std::size_t>(heart - 1)].group;
  const Shape flyer = newImage(layer(5), std::string(qoxImgPath) + "love_13.png").at(from);
  f_objScaleToPixelSize(flyer, 0.063 * actualW);
  const Vec2 to = place.localToContent();
  transition::arcMove::to(flyer, {.eX = to.x,
                                  .eY = to.y,
                                  .time = Millis(static_cast<int>(f_twoPointLength(from, to))),
                                  .circleCenterOffset = -10,
                                  .tag = kMoves,
                                  .onComplete = [this, flyer, heart, to] {
                                    f_audioPlayDoReMi();
                                    flyer.remove();
                                    effect_group_flyOut(view(), {.x = to.x, .y = to.y});
                                    if (heart == BalloonPop::kHearts) fun_endRound();
                                  }});
}

void PopTheLetter::fun_endRound() {
  make_balloon_.cancel();
  after(2000ms, [this] {
    effect_flash_1(hearts_, {.time = 300ms, .iterations = 6, .onComplete = [this] { fun_celebrate(); }});
  });
}

// Two fountains sweep the meadow while the characters dance; their end brings the next letter.
void PopTheLetter::fun_celebrate() {
  fun_sweepFountain(view(), {screenRight, screenLeft, screenRight});
  fun_sweepFountain(view(), {screenLeft, screenRight, screenLeft});
  const Ref<PassCelebration> celebration =
      effectsFeedback_pass_4(view(), {
                                         .amount = 6,
                                         .fun_delayExe = [](int, Millis) -> std::optional<Millis> { return 0ms; },
                                         .onEachComplete = [this] { effectsFeedback_fireworks_2(view()); },
                                         .onComplete =
                                             [this] {
                                               busy().release();
                                               hearts_->resetProgress();
                                               fun_newTarget();
                                             },
                                     });
  celebration.removeWith(view());
}

}  // namespace app
