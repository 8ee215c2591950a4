/*
 * Runs the pair game on screen, leaving the rules to game_ and keeping the card views by place. A
 * chosen level starts fun_make_q(), which deals, builds the cards and sets the timers that turn
 * them up and down again. A touch then goes through onCardTouched(), flip() and the game's
 * flipEnded() to compared(), which either shows the word or turns the two cards back. Touches are
 * held off from the second card until that outcome is over, and during the whole preview; each
 * hold needs its matching release.
 */
#include "src/unit/u_01_05_0105_memory_pairs/picture_memory.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects/spin_mirroring.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/share_interface_api/level_chooser.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/asset_paths.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/word_picture.hpp"

namespace app {

using unit::memory_pairs::Level;

namespace {

constexpr int kExtraCopies = 2;  // A word sounds three times at once, louder.
constexpr Millis kFlipTime = 600ms;
constexpr Millis kTurnBackWait = 900ms;
const Tag kCardInTag{"tag_card_in"};

// The picture sizes for the two levels. An easy card of 200 gets a tile of 170, a hard one of 120
// a tile of 120.
constexpr double kEasyCard = 200, kHardCard = 120;

// A card's tile, at most a little smaller than its picture's diagonal, so that neighbouring tiles keep a gap.
double tileSize(double cardSize) { return std::min(cardSize, 170.0); }

// Where place `place` (from 0, row by row) stands: three columns spread with the screen's width, or four fixed ones,
// drawn closer together where the back button would cover the top-left tile. The rows stand clear of the top edge.
Vec2 placeCentre(Level level, int place, double clearLeft) {
  // Place 5 is column 2, row 1 on the easy board, and column 1, row 1 on the hard one.
  const int columns = level == Level::Easy ? 3 : 4;
  const int column = place % columns, row = place / columns;
  const double middle = (columns - 1) / 2.0;
  // The leftmost column stands `middle` steps from the centre, so this is the widest step that
  // keeps its tile right of clearLeft. The divisor is 1 for three columns and 1.5 for four.
  const double room = (centerX - tileSize(level == Level::Easy ? kEasyCard : kHardCard) / 2 - clearLeft) / middle;
  if (level == Level::Easy) {
    // Rows 190 apart leave 20 between tiles of 170; the hard board's 140 leaves the same 20
    // between tiles of 120.
    return {centerX + (column - 1) * std::min(0.27 * actualW, room), centerY - 35 + (row - 1) * 190};
  }
  return {centerX + (column - middle) * std::min(180.0, room), centerY - 20 + (row - middle) * 140};
}

// One sweep of stars from the bottom middle out to `x`; it lives on the stage and removes itself.
void fun_fireflySweep(double x) {
  const Emitter firefly = effect_particle_firefly_2({.overrides = {.maxParticles = 360}});
  if (!firefly) return;
  firefly.at(centerX, screenBottom);
  firefly.start();
  tween::to(firefly, {.time = 1500ms, .x = x, .transition = easing::outElastic, .tag = Tag(firefly)});
  // Emission stops when the sweep ends, but the emitter stays 6 seconds more so that stars already
  // in flight can fade before it is removed. Both timers belong to the emitter and capture nothing
  // of the scene.
  firefly.after(1500ms, [firefly] {
    firefly.stop();
    firefly.after(6000ms, [firefly] { firefly.remove(); });
  });
}

}  // namespace

PictureMemory::PictureMemory(const SceneParams& params)
    : SceneFrame(TapLessonFrame{.readsParams = false, .cancelsTweenTags = {kCardInTag}}, params) {
  const words::EnglishWordList& catalogue = words::englishWordList();
  // The game must exist before fun_buildContent() runs, since that method shows the level chooser
  // only when game_ is set.
  if (auto lists = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26())) {
    game_.emplace(std::move(*lists), catalogue.fun_getList_englishWordImageName_1to26());
  }
  fun_buildContent();
}

void PictureMemory::fun_buildContent() {
  // Taller where the screen is taller than the content, so that no black band shows above or below.
  const double yScale = 2 * std::max(1.0, actualH / h);
  slot(1)
      .insert(sia_make_landscapeBg({.imgName = "bg_mountain_cloud_1.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 1.2,
                                    .yScale = yScale}))
      .at(centerX, centerY);
  if (!game_) return;
  // Captured by value in both level callbacks, which run after this method has returned. The level
  // is set before the timer starts, because the deal reads it, and the timer is kept so that
  // onLeaving() can cancel it.
  auto choose = [this](Level level) {
    game_->chooseLevel(level);
    make_q_ = after(600ms, [this] { fun_make_q(); });
  };
  // Two of the four options are shown, the first and the third, so the callbacks are those of
  // levels 1 and 3.
  slot(18).insert(sia_show_easyNormalHard({.optionsAmount = 4,
                                           .t_optionsVisibleIndex = {1, 3},
                                           .onLevel_1 = [choose] { choose(Level::Easy); },
                                           .onLevel_3 = [choose] { choose(Level::Hard); }}));
}

// Starts the first round and, from the last pair's fireworks, each later one. Old cards and timers
// go before the new deal, because timer callbacks and touch handlers address cards by place
// number.
void PictureMemory::fun_make_q() {
  f_audioPlay(se("anime_flying_m_2.mp3"));
  // Released by the last close timer, or when the flip it started has ended.
  busy().hold(BusyFlag::Reason::Dealing);
  for (auto card = t_g_card_.rbegin(); card != t_g_card_.rend(); ++card) card->remove();
  t_g_card_.clear();
  for (Timer& timer : card_open_) timer.cancel();
  for (Timer& timer : card_close_) timer.cancel();
  card_open_.clear();
  card_close_.clear();
  closeTimersFired_ = 0;

  // A reference into the game, overwritten by the next deal; the callbacks below therefore capture
  // place numbers, not cards.
  const unit::memory_pairs::Deal& deal = game_->deal(randomSource());
  const Level level = game_->pairs() == 4 ? Level::Easy : Level::Hard;
  const double size = level == Level::Easy ? kEasyCard : kHardCard;
  // The left limit for the tiles: the back button's right edge and a gap of 12.
  const double clearLeft = backButton().contentBounds().xMax + 12;
  const int count = static_cast<int>(deal.cards.size());
  for (int place = 0; place < count; ++place) {
    const Group card = fun_makeMemoryCard(deal.cards[static_cast<std::size_t>(place)], size);
    card.at(placeCentre(level, place, clearLeft));
    // Pushed in place order, so that an index into t_g_card_ is a place in the deal.
    t_g_card_.push_back(card);
    easyGoInScreen(card, {.delay = 300ms, .time = 600ms, .plusMinusAngle = 120, .tag = kCardInTag});
    card.onTouch([this, place](const TouchEvent& touch) { return onCardTouched(place, touch); });
  }
  for (int i = 0; i < count; ++i) {
    const int opened = deal.openOrder[static_cast<std::size_t>(i)];
    // The first card opens at 900 ms, when the fly-in of 300 ms delay and 600 ms travel is over.
    // Steps of 600 ms equal kFlipTime, so one card finishes as the next begins.
    card_open_.push_back(after(Millis(900 + 600 * i), [this, opened] {
      f_audioPlayDoReMi_30();
      // The game hears of the card only when its flip has ended, which keeps a hard preview from
      // closing a card that is still turning.
      flip(opened, [this, opened] { game_->previewOpened(opened); });
    }));
    // An easy board's ninth card is open at 6300 ms, before closing starts. A hard board's
    // sixteenth is open at 10500 ms, so there the two overlap: at 7200 ms ten cards have finished
    // opening, and one more finishes for each one closed.
    card_close_.push_back(after(Millis(7200 + 600 * i), [this] { previewClose(); }));
  }
}

// The face lies on a light tile, as a printed card does, so that its picture stands out on the meadow.
Group PictureMemory::fun_makeMemoryCard(const unit::memory_pairs::Card& card, double size) {
  const double tile = tileSize(size);
  const Group view = newGroup(slot(3));
  // The face starts hidden and the back visible, which is the closed state that flip() expects.
  const Group face = newGroup(view).hidden();
  newRoundedRect(face, tile, tile, 18).tinted(_W_.withAlpha(0.85));
  const Shape picture =
      card.word.empty() ? newImage(face, std::string(imagesPath) + card.back) : unit::newWordPicture(face, card.face);
  f_objScaleToPixelSize(picture, size);
  const Group back = newGroup(view);
  newRoundedRect(back, tile, tile, 18).tinted(_W_.withAlpha(0.3));
  f_objScaleToPixelSize(newImage(back, std::string(imagesPath) + card.back), size);
  return view;
}

// A full turn mirrored across: the face shows half-way through a card's odd flips, the back through its even ones.
void PictureMemory::flip(int place, Callback onEnd) {
  const Group card = t_g_card_.at(static_cast<std::size_t>(place));
  // The rotations are set back to 0 before onEnd runs, so the callback finds the card upright and
  // the next full turn starts from zero again.
  effect_spinMirroring_1(
      card, {.time = kFlipTime, .rotation = 360, .isXOrY = 0, .onComplete = [card, onEnd = std::move(onEnd)] {
               card.setRotation(0);
               for (const Object& side : card.children()) side.setRotation(0);
               onEnd();
             }});
}

void PictureMemory::previewClose() {
  // Counts timers fired, not cards closed, so that the hold is released once even if the last
  // timer finds no card to close.
  const bool last = ++closeTimersFired_ == static_cast<int>(t_g_card_.size());
  const std::optional<int> place = game_->previewClose(randomSource());
  if (!place) {
    if (last) busy().release(BusyFlag::Reason::Dealing);
    return;
  }
  f_audioPlayDoReMi_30();
  // The last card keeps the hold until it is face down, so play cannot begin on a turning card.
  flip(*place, [this, last] {
    if (last) busy().release(BusyFlag::Reason::Dealing);
  });
}

// The busy check comes before tap(), because tap() changes the game's state and a refused touch
// must leave it alone.
bool PictureMemory::onCardTouched(int place, const TouchEvent& touch) {
  if (busy().refuses(touch, BusyFlag::Reason::Dealing)) return kConsume;
  if (!touch.began() || !game_->tap(place)) return kConsume;  // Open or still turning.

  // The tap is already recorded here, so secondTurned() below answers for this very card.
  const std::string& word = game_->current().cards[static_cast<std::size_t>(place)].word;
  if (word.empty()) {
    f_audioPlay();
  } else {
    f_audioPlayWords(unit::keyForm(word), kVoice, kExtraCopies);
  }
  // Nothing is held after a first card, so the second may be tapped while the first is still
  // turning. Equal flip times let the first finish before the second is judged.
  if (game_->secondTurned()) busy().hold();  // Until the pair's word is closed or both cards have turned back.
  // flipEnded() gives no comparison for the first card of a try, so compared() runs once for two
  // taps.
  flip(place, [this, place] {
    if (const auto comparison = game_->flipEnded(place)) compared(*comparison);
  });
  return kConsume;
}

// The hold taken at the second tap is still on. A match passes it to the word overlay, a miss to
// the two closing flips.
void PictureMemory::compared(const unit::memory_pairs::Comparison& comparison) {
  if (comparison.match) {
    fst_setEnglishWordRecord(kWordRecordFile, comparison.word, RecordKind::Sound);
    f_audioPlay(se("coin05.mp3"));
    effect_anim_addGold(view(), {.severalTimes = 1, .x = centerX, .y = screenBottom});
    fst_addLocalNumData(kGoldInTheGame, unit::memory_pairs::MemoryPairs::kGoldPerPair, 0, kGoldMax);
    static const std::array<std::string, 3> cheers = {se("crrect_answer1.mp3"), se("crrect_answer2.mp3"),
                                                      se("crrect_answer3_m_2.mp3")};
    f_audioPlayRandom(cheers);
    fun_showMatch(comparison.word, comparison.roundOver, comparison.pairsFound);
    return;
  }
  after(kTurnBackWait, [this] {
    const auto places = game_->turnBack();
    // Nothing to turn if the game no longer has two cards waiting.
    if (!places) return;
    static const std::array<std::string, 2> blips = {se("blip02.mp3"), se("blip04.mp3")};
    f_audioPlayRandom(blips);
    for (const int place : *places) {
      // lastOne is worked out now and captured, because `places` is gone when the flip ends. Only
      // the second card's callback releases, so the single hold is not released twice.
      flip(place, [this, place, lastOne = place == (*places)[1]] {
        game_->flipEnded(place);
        if (lastOne) busy().release();
      });
    }
  });
}

// The found word over the whole screen, each letter saying itself; closing it lets the game go on.
void PictureMemory::fun_showMatch(const std::string& word, bool roundOver, int pairsFound) {
  const Group overlay = newGroup(slot(18));
  // The shade spans the screen and consumes touches; a touch beside the letters says the whole
  // word.
  const Shape shade = newRect(overlay, actualW, actualH).at(centerX, centerY).tinted(_K_.withAlpha(0.6));
  // Copied for the handler, which outlives this call and the word it was given.
  const std::string key = unit::keyForm(word);
  shade.onTouch([key](const TouchEvent& touch) {
    if (touch.began()) f_audioPlayWords(key, kVoice, kExtraCopies);
    return kConsume;
  });
  GlyphWord glyphs = sia_make_words(word, 1, 3, 6);
  overlay.insert(glyphs).at(centerX, centerY);
  f_objScaleToPixelSize(glyphs, 0.7 * actualW);
  glyphs.setFillColor(_WORD_COLOR_2_);
  for (const GlyphLetter& letter : glyphs.t_g_letter) {
    letter.onTouch([character = letter.letter](const TouchEvent& touch) {
      if (touch.began()) f_audioPlayLetter(character, kVoice, kExtraCopies);
      return kConsume;
    });
  }
  const Shape close = newImage(overlay, std::string(imagesPath) + "x.png");
  f_objScaleToPixelSize(close, 128);
  close.at(screenRight - 76.8, screenTop + 76.8);
  // What the handler needs is captured by value, since it runs long after this method has
  // returned.
  close.onTouch([this, overlay, roundOver, pairsFound](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    f_audioPlay();
    overlay.remove();
    if (!roundOver) {
      // Play is free at once; the fireworks do not hold it. Their number is the pairs found so
      // far, so the third pair brings three.
      busy().release();
      effectsFeedback_fireworks_2(view(), {.fireworksQuantitiy = pairsFound,
                                           .fireworksRangeIndex = 6,
                                           .startX = centerX,
                                           .endX = centerX,
                                           .endY = 210});
      return kConsume;
    }
    fun_fireflySweep(screenRight);
    fun_fireflySweep(screenLeft);
    effectsFeedback_fireworks_2(view(), {.fireworksQuantitiy = 16,
                                         .fireworksRangeIndex = 15,
                                         .startX = centerX,
                                         .endX = centerX,
                                         .endY = 210,
                                         .onComplete = whileAlive([this] {
                                           // The new round takes its Dealing hold before the old
                                           // hold is released, so no touch gets through between
                                           // the two.
                                           fun_make_q();
                                           busy().release();
                                         })});
    return kConsume;
  });
  overlay.setAlpha(0.01);
  tween::to(overlay, {.time = 600ms, .alpha = 1});
}

// Stops a round that has not started yet and a preview still under way, so that their callbacks do
// not act on a scene being left.
void PictureMemory::onLeaving() {
  make_q_.cancel();
  for (Timer& timer : card_open_) timer.cancel();
  for (Timer& timer : card_close_) timer.cancel();
}

}  // namespace app
