/*
 * Rewards a solved word and leads the scene on to the next one. fun_payWord asks the rules for a
 * Payment and sets two timers; the second spends the amounts on gold and on either fireworks or a
 * sea parade with dancers. That timer also brings in a penguin, whose tap draws a new word and its
 * answer area. busy() is held from the call until the payment has run, and again while the penguin
 * leaves.
 */
#include <algorithm>

#include "qox/extensions/transition_arcMove.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/image_fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/asset_paths.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_scene.hpp"

// A solved word: heard, then paid, then celebrated, and the penguin that brings the next one.
namespace app {

using unit::beach_words::Payment;

namespace {

// Both delays count from the same call, so the gold comes 1200 ms after the word starts to be
// spoken, not 1800 ms.
constexpr Millis kSpeakAfter = 600ms;
constexpr Millis kPayAfter = 1800ms;
constexpr Millis kPenguinMove = 600ms;

std::string effect(std::string_view name) { return std::string(sePath) + std::string(name); }

// A creature's leap out of the sea and back in, along an arc between two points of the bottom edge.
struct Route {
  // Only x is stored, since both ends lie on screenBottom. The routes that run to the right are
  // the mirrored ones.
  double startX, endX;
  bool mirrored, clockwise;
  int centreOffset;
};
// Neighbours form pairs that join the same two points in opposite directions. The last pair starts
// and ends beyond the 0 to 960 that the others keep to.
constexpr std::array<Route, 6> kRoutes = {{{840, 120, false, false, -3},
                                           {120, 840, true, true, 3},
                                           {960, 0, false, false, -1},
                                           {0, 960, true, true, 1},
                                           {1173, -212, false, false, 1},
                                           {-212, 1173, true, true, -1}}};

const std::vector<std::string> kLeapers = {"hippocampus_2.png", "fish_28.png", "fish_37.png", "fish_11.png",
                                           "fish_2.png",        "fish_35.png", "fish_3.png",  "dolphin_.png",
                                           "shark_.png",        "fish_8.png"};

constexpr std::array<std::string_view, 8> kDancers = {"crab_12.png",   "octopus_3.png",    "alien_creature_2.png",
                                                      "octopus_5.png", "squid_1.png",      "crab_9.png",
                                                      "octopus_.png",  "hermit_crab_1.png"};

void playPenguinCall() {
  f_audioPlay(effect("se_m_spray.mp3"));
  f_audioPlay(effect("heron.mp3"));
}

}  // namespace

void BeachWordBuilder::fun_payWord() {
  // Held until the gold is paid, whatever short holds are still counting down.
  busy().hold();
  // pay() marks the word as paid and puts the level in force back to the chosen one, so the
  // amounts must come from this result, not from the rules afterwards. A word begun at level 3
  // that fell to buttons pays as level 2: 2 gold and 4 bursts or, on a sixth payment, 8 creatures
  // and 4 characters.
  const std::optional<Payment> payment = rules_->pay();
  if (!payment) return;
  fst_setEnglishWordRecord(kWordRecordFile, rules_->word(), RecordKind::Sound);
  after(
      kSpeakAfter,
      [this] {
        click_effect_1(img_question_);
        speakWord();
      },
      ownTag());
  // The payment is copied into the callback, because the local one is gone when the timer fires.
  after(
      kPayAfter,
      [this, paid = *payment] {
        f_audioPlay(effect("coin05.mp3"));
        effect_anim_addGold(view(), {.severalTimes = paid.gold, .x = centerX, .y = screenBottom});
        fst_addLocalNumData(kGoldInTheGame, paid.gold, 0, kGoldMax);
        if (paid.bigCelebration) {
          fun_seaParade(paid.paradeCreatures);
          fun_seaCelebration(paid.celebrationCharacters);
        } else {
          imageFireworks(paid.fireworks);
        }
        fireFountains();
        fun_makeNextPenguin();
        // Released last, when the penguin already exists, so that the next word can be asked for
        // as soon as touches count again.
        busy().release();
      },
      ownTag());
}

// Runs for the five payments in six that bring no parade; bursts is then 2, 4 or 6, twice the
// level.
void BeachWordBuilder::imageFireworks(int bursts) {
  effect_fireworks_img_1(
      view(), {.severalTimesOfFireworks = bursts,
               .eachDelay = 600ms,
               .eachTime = 6000ms,
               .baseNumOfFireworks = 3,
               .rateNumOfFireworks = 1.5,
               .x1 = 120,
               .x2 = 840,
               .y1 = 80,
               .y2 = 560,
               .length = 600,
               .lengthRange = 90,
               .angle = 0,
               .angleRange = 180,
               .rotationRange = 1800,
               .t_imgPathName = {share("love_128_29.png"), share("love_128_26.png"), share("ribbon_love_128_8.png"),
                                 share("star_36.png"), share("star_39.png"), share("star_37.png")},
               .t_se = {effect("se_m_right_1.mp3")}});
}

void BeachWordBuilder::fun_makeNextPenguin() {
  const Group penguin = newGroup(slot(6));
  const Shape bird = newImage(penguin, share("penguin_3.png"));
  f_objScaleToPixelSize(bird, 512);
  const Group label = newGroup(penguin);
  label.at(-39, -15);
  newRoundedRect(label, 128, 64, 15).tinted({0, 0, 0, 0.1});
  const Text next = newText(label, "Next").tinted(Color::grey(0.3));
  f_objScaleToPixelSize(next, 128);

  // Without the picture, 256 stands in for its width, so the group still has a place: it starts
  // 256 beyond the right edge and rests 153.6 inside it.
  const double width = bird ? bird.scaledSize().x : 256;
  const Vec2 rest{screenRight - 0.6 * width, centerY - 90};
  penguin.at(screenRight + width, centerY + 180);
  playPenguinCall();
  tween::to(penguin, {.time = kPenguinMove, .position = rest, .tag = ownTag(), .onComplete = [this, penguin, rest] {
                        // Bobbing waits for the arrival, since both tweens move the penguin's y.
                        bob(penguin, rest.y, true);
                      }});

  // The flag is shared through a pointer because the touch handler is not a mutable lambda and
  // could not change a bool captured by value.
  auto tapped = std::make_shared<bool>(false);
  penguin.onTouch([this, penguin, bird, tapped, width](const TouchEvent& touch) {
    if (busy().refuses(touch) || !touch.began() || busy().refuses(touch, *tapped)) return kConsume;
    busy().hold();  // Until the penguin has gone.
    // The word must come first: the answer area is built from its letters, at the level that pay()
    // restored.
    fun_newBeachWord();
    fun_makeAnswerArea();
    *tapped = true;
    // The bob renews itself without end, so it is stopped before the penguin moves off.
    tween::cancelOn(penguin);
    bird.setXScale(-bird.xScale());  // The bird turns; its label stays readable.
    playPenguinCall();
    tween::to(penguin, {.time = kPenguinMove, .x = screenRight + width, .onComplete = [this, penguin] {
                          busy().release();
                          penguin.remove();
                        }});
    return kConsume;
  });
}

// Each finished move starts the opposite one, between restY and restY + 3. The rest height is
// handed on unchanged, so the penguin does not drift.
void BeachWordBuilder::bob(Group penguin, double restY, bool down) {
  tween::to(penguin, {.y = restY + (down ? 3 : 0), .tag = ownTag(), .onComplete = [this, penguin, restY, down] {
                        bob(penguin, restY, !down);
                      }});
}

void BeachWordBuilder::fun_seaParade(int creatures) {
  std::vector<Route> routes(kRoutes.begin(), kRoutes.end());
  // Two copies make twelve routes, enough for the largest parade, 4 * 3 creatures at level 3.
  // Walking through the shuffled list uses a route twice at most.
  routes.insert(routes.end(), kRoutes.begin(), kRoutes.end());
  unit::shuffle(routes, randomSource());
  for (int i = 1; i <= creatures && i <= static_cast<int>(routes.size()); ++i) {
    const Route& route = routes[static_cast<std::size_t>(i - 1)];
    const Shape leaper = newImage(slot(7), share(unit::pick(kLeapers, randomSource())));
    if (!leaper) continue;
    f_objScaleToPixelSize(leaper, 256);
    if (route.mirrored) leaper.setXScale(-leaper.xScale());
    // Hidden until its own start; otherwise the creatures still waiting would already stand at the
    // bottom edge.
    leaper.hide();
    leaper.at(route.startX, screenBottom);
    // Starts lie 600 ms apart and a leap takes 2100 ms, so up to four creatures are in the air
    // together. The first delay is 1 ms instead of 0.
    transition::arcMove::to(leaper, {.sX = route.startX,
                                     .sY = screenBottom,
                                     .eX = route.endX,
                                     .eY = screenBottom,
                                     .delay = std::max(Millis(600 * (i - 1)), Millis(1)),
                                     .time = 2100ms,
                                     .rangeDegree = 6,
                                     .isClockwise = route.clockwise,
                                     .circleCenterOffset = route.centreOffset,
                                     .tag = ownTag(),
                                     .onStart = [leaper] { leaper.show(); },
                                     .onComplete = [leaper] { leaper.remove(); }});
  }
}

void BeachWordBuilder::fun_seaCelebration(int characters) {
  std::vector<std::string> dancers;
  // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
  dancers.reserve(static_cast<std::size_t>(std::max(characters, 0)));
  // Names are taken in list order. Payments ask for 2, 4 or 6 dancers, which are all different; a
  // ninth would start the list again.
  for (int i = 0; i < characters; ++i)
    dancers.push_back(share(kDancers[static_cast<std::size_t>(i) % kDancers.size()]));
  std::vector<std::string> snowflakes;
  for (int i = 1; i <= 10; ++i) snowflakes.push_back(share("snowflake_" + std::to_string(i) + ".png"));
  std::vector<std::string> chimes;
  for (int i = 1; i <= 6; ++i) chimes.push_back(effect("xylophone_" + std::to_string(i) + ".mp3"));
  // The fountains fire at each start the effect reports, in addition to the one firing that comes
  // with the payment itself.
  effectsFeedback_pass_4(view(), {.amount = characters,
                                  .t_imgPathName = dancers,
                                  .eachTime = 900ms,
                                  .fun_delayExe = [](int, Millis) { return std::optional<Millis>(0ms); },
                                  .severalTimesOfFireworks = 12,
                                  .baseNumOfFireworks = 3,
                                  .rateNumOfFireworks = 1.5,
                                  .t_imgPathNameFlyOut = snowflakes,
                                  .t_se_flyOut = chimes,
                                  .imgPathNamePraise = share("nice_1.png"),
                                  .bgmPathName = effect("bgm_funenotabi_m_1.mp3"),
                                  .onEachStart = [this] { fireFountains(); }});
}

}  // namespace app
