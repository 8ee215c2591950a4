#include "src/unit/u_01_05_0104_balloon_cards/balloon_word_cards.hpp"

#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/balloon_view.hpp"
#include "src/unit/word_picture.hpp"

namespace app {

using unit::balloon_cards::BalloonCards;

namespace {

const Tag kRises = "tag_balloon_up";
constexpr int kExtraCopies = 2;  // A word sounds three times at once, louder.
constexpr Millis kLetterEvery = 900ms;
constexpr Millis kFlight = 300ms;
constexpr double kPictureY = -90;   // The picture's middle, from the screen's.
constexpr double kWordGap = 12;     // At least, between the picture and its word below.
constexpr double kWordSpacing = 6;  // Between the word's letters.
constexpr double kWordMargin = 24;  // At least, between the word and the screen's sides.

const balloons::BalloonLook kLook{
    .familyScale = {{{2.1, 1.8}, {2.1, 2.1}, {1.8, 1.8}}}, .letterScale = 0.18, .letterRise = 130};
const std::vector<Color> kRibbonColours = {_COFFEE_, _R_, _G_, _B_, _Y_, _O_, _P_, _C_, _PINK_};

std::vector<std::string> files(std::initializer_list<std::string_view> names) {
  std::vector<std::string> paths;
  for (const std::string_view name : names) paths.push_back(std::string(sePath) + std::string(name));
  return paths;
}

// A fountain of stars from the bottom middle out to one side; it goes with the scene, so that leaving stops it.
void fun_sweepFountain(Object scene, double toX) {
  const Emitter fountain = effect_particle_firefly_2({.overrides = {.maxParticles = 360}});
  if (!fountain) return;
  fountain.removeWith(scene);
  fountain.at(centerX, screenBottom);
  fountain.start();
  tween::to(fountain, {.time = 900ms, .x = toX, .transition = easing::outElastic, .tag = Tag(fountain)});
  fountain.after(900ms, [fountain] {
    fountain.stop();
    fountain.after(6000ms, [fountain] { fountain.remove(); });
  });
}

}  // namespace

BalloonWordCards::BalloonWordCards(const SceneParams& params)
    : SceneFrame(TapLessonFrame{.cancelsTweenTags = {kRises}}, params) {
  const words::EnglishWordList& catalogue = words::englishWordList();
  if (auto lists = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26())) game_.emplace(std::move(*lists));
  pictures_ = catalogue.fun_getList_englishWordImageName_1to26();
  fun_buildContent();
}

void BalloonWordCards::fun_buildContent() {
  slot(1)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_star_2.png", .imagesPath = std::string(imagesPath), .xScale = 1.2, .yScale = 2}))
      .at(centerX, centerY);
  slot(1)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_sky_8.png", .imagesPath = std::string(imagesPath), .xScale = 1.2, .yScale = 1.5}))
      .at(centerX, centerY)
      .setAlpha(0.72);
  fun_makeBalloonWordCard();
  for (int i = 1; i <= 15; ++i) {
    const Shape cloud = newImage(layer(5), std::string(imagesPath) + "cloud_9.png");
    cloud.at(centerX + (i - 8) * cloud.width() / 2, screenBottom)
        .scaled(randomInt(10, 15) / 10.0, randomInt(10, 15) / 10.0);
  }
  if (game_) make_q_ = after(1000ms, [this] { fun_make_q(); });
}

void BalloonWordCards::fun_makeBalloonWordCard() {
  card_.view = newGroup(slot(11)).hidden();
  card_.dim = newRect(card_.view, actualW, actualH).at(centerX, centerY).tinted(_K_);
  card_.dim.onTouch([](const TouchEvent&) { return kConsume; });
  card_.close = newImage(card_.view, std::string(imagesPath) + "x.png").at(screenRight - 76.8, screenTop + 76.8);
  f_objScaleToPixelSize(card_.close, 128);
  card_.close.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && card_.isShowOK) fun_close();
    return kConsume;
  });
}

// A round: the 26 letters in a fresh order, each balloon rising to its own place a moment after the one before, the
// back row first, so that each row rises in front of the one behind it.
void BalloonWordCards::fun_make_q() {
  arrived_ = 0;
  const std::vector<unit::balloon_cards::FloatingBalloon> round = game_->makeRound(
      {.left = screenLeft, .top = screenTop, .right = screenRight, .bottom = screenBottom}, randomSource());
  for (std::size_t i = 0; i < round.size(); ++i) fun_makeBalloon(round[i], static_cast<int>(i));
}

void BalloonWordCards::fun_makeBalloon(const unit::balloon_cards::FloatingBalloon& floating, int index) {
  static const std::vector<std::string> rising =
      files({"balloon_popping_1.mp3", "balloon_popping_2.mp3", "balloon_popping_3.mp3", "balloon_popping_4.mp3"});
  static const std::vector<std::string> jumps = files({"jump01.mp3", "jump12.mp3", "jump02.mp3", "jump09.mp3"});

  const Group balloon = balloons::newLetterBalloon(slot(10), floating.look, kLook).scaled(floating.scale);
  balloon.at(floating.x, screenBottom + balloon.scaledSize().y);
  const int letter = floating.look.letter;
  balloon.onTouch([this, balloon, letter](const TouchEvent& touch) {
    onBalloonTouched(balloon, letter, touch);
    return kConsume;
  });
  tween::to(balloon, {.delay = Millis(100 * index),
                      .time = 600ms,
                      .y = floating.y,
                      .transition = easing::outBack,
                      .tag = kRises,
                      .onStart =
                          [] {
                            f_audioPlayRandom(rising);
                            f_audioPlayRandom(jumps);
                          },
                      .onComplete =
                          [this] {
                            if (++arrived_ < BalloonCards::kBalloons) return;
                            game_->risen();
                            busy().release();
                          }});
}

void BalloonWordCards::onBalloonTouched(Group balloon, int letter, const TouchEvent& touch) {
  if (busy().refuses(touch) || !touch.began()) return;
  const std::optional<unit::balloon_cards::WordCard> card = game_->burst(letter, randomSource());
  if (busy().refuses(touch, !card)) return;  // Still rising.
  busy().hold();                             // Until the card is closed.
  static const std::vector<std::string> bursting =
      files({"balloon_bursting_1.mp3", "balloon_bursting_2.mp3", "balloon_bursting_3.mp3", "balloon_bursting1.mp3"});
  f_audioPlayRandom(bursting);
  f_audioPlayLetter(letter);
  balloons::burstRibbons(view(), {balloon.x(), balloon.y() - 120 * balloon.yScale()}, 36, kRibbonColours);
  fun_show(card->word);
  balloon.remove();
}

void BalloonWordCards::fun_show(const std::string& word) {
  card_.tH_voice.cancel();  // The last card's voice must not speak for this one, nor unmute its picture.
  card_.close.hide();
  card_.isShowOK = false;
  card_.isImgTouchAudioPlay = false;
  card_.isWordWhole = false;
  card_.obj_img.remove();
  card_.g_words.remove();
  card_.word = word;
  card_.view.show();
  card_.dim.setAlpha(0.001);
  tween::to(card_.dim, {.time = 600ms, .alpha = 0.6});

  fst_setEnglishWordRecord(kWordRecordFile, word, RecordKind::Sound);
  f_audioPlay(std::string(sePath) + "coin05.mp3");
  effect_anim_addGold(view(), {.severalTimes = 1, .x = centerX, .y = screenBottom});
  fst_addLocalNumData(kGoldInTheGame, 1, 0, kGoldMax);

  fun_showPicture();
  fun_showWord();
}

void BalloonWordCards::fun_showPicture() {
  card_.obj_img = unit::newWordPicture(card_.view, unit::choosePicture(pictures_, card_.word, randomSource()));
  card_.obj_img.at(centerX, centerY + kPictureY);
  f_objScaleToPixelSize(card_.obj_img, 400);
  card_.obj_img.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && card_.isImgTouchAudioPlay) speakWord();
    return kConsume;
  });
  easyGoInScreen(
      card_.obj_img,
      {.time = kFlight, .plusMinusAngle = static_cast<double>(randomInt(0, 360)), .transition = easing::outBack});
}

// The word's letters leave it for the card and fly in one by one, each saying itself as it sets off.
void BalloonWordCards::fun_showWord() {
  card_.g_words = sia_make_words(card_.word, 1, 1, kWordSpacing);
  // A long word ("Christmastree") would run off a narrow screen: it is written smaller, clear of both edges.
  const double spaces = kWordSpacing * std::max(0.0, static_cast<double>(card_.g_words.t_g_letter.size()) - 1);
  const double across = actualW - 2 * kWordMargin;
  if (const double width = card_.g_words.width(); width > across && width > spaces) {
    card_.g_words.remove();
    card_.g_words = sia_make_words(card_.word, std::max(0.1, (across - spaces) / (width - spaces)), 1, kWordSpacing);
  }
  card_.view.insert(card_.g_words);
  card_.g_words.at(centerX, centerY + 160);
  // A tall picture would reach down into its word: it is made smaller, about its own middle, to end above it.
  const double room = 2 * (card_.g_words.contentBounds().yMin - kWordGap - (centerY + kPictureY));
  if (card_.obj_img && room > 0 && card_.obj_img.scaledSize().y > room) f_objScaleToHeightSize(card_.obj_img, room);
  card_.g_words.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && card_.isWordWhole) {
      speakWord();
      effect_scale_1(card_.g_words);
    }
    return kConsume;
  });
  const std::vector<GlyphLetter>& letters = card_.g_words.t_g_letter;
  if (letters.empty()) return onWordLanded();
  // Every place is taken before any letter leaves, since the word centres itself on the letters it still holds.
  card_.inWord.clear();
  std::vector<Vec2> onCard;
  for (const GlyphLetter& glyph : letters) {
    card_.inWord.push_back(glyph.position());
    onCard.push_back(card_.view.contentToLocal(glyph.localToContent()));
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const GlyphLetter glyph = letters[i];
    card_.view.insert(glyph);
    glyph.at(onCard[i]);
    glyph.hide();  // Until it sets off: waiting beside the screen, a wide letter would peek in at its edge.
    const std::string letter = glyph.letter;
    const Millis delay = kLetterEvery * static_cast<int>(i);
    easyGoInScreen(glyph, {.delay = delay,
                           .time = kFlight,
                           .plusMinusAngle = static_cast<double>(randomInt(0, 360)),
                           .transition = easing::outBack,
                           .onStart = [letter] {
                             if (letter == " " || letter == "_") {
                               f_audioPlay();  // The space of a word of two has no voice of its own: it taps.
                             } else {
                               f_audioPlayLetter(letter);
                             }
                           }});
    if (i + 1 == letters.size()) glyph.after(delay + kFlight, [this] { onWordLanded(); });
  }
}

void BalloonWordCards::onWordLanded() {
  const std::vector<GlyphLetter>& letters = card_.g_words.t_g_letter;
  for (std::size_t i = 0; i < letters.size() && i < card_.inWord.size(); ++i) {
    tween::cancelOn(letters[i]);  // The last flight may still have its final frame to run.
    card_.g_words.insert(letters[i]);
    letters[i].at(card_.inWord[i]);
  }
  card_.isWordWhole = true;
  effect_scale_1(card_.g_words);
  card_.isShowOK = true;
  card_.close.show();
  card_.tH_voice = after(600ms, [this] {
    speakWord();
    card_.isImgTouchAudioPlay = true;
  });
}

void BalloonWordCards::speakWord() const { f_audioPlayWords(card_.word, kVoice, kExtraCopies); }

void BalloonWordCards::fun_close() {
  card_.view.hide();
  f_audioPlay(std::string(sePath) + "poka01.mp3");
  fun_sweepFountain(view(), screenRight);
  fun_sweepFountain(view(), screenLeft);
  const bool isRoundOver = game_->closeCard();
  if (!isRoundOver) {
    busy().release();
    effectsFeedback_fireworks_2(view(), {.fireworksQuantitiy = 3, .fireworksRangeIndex = 15}).removeWith(view());
    return;
  }
  effectsFeedback_fireworks_2(view(), {.fireworksQuantitiy = 12,
                                       .fireworksRangeIndex = 15,
                                       .startX = centerX,
                                       .endY = 210,
                                       .onComplete =
                                           [this] {
                                             fun_make_q();
                                             busy().release();
                                           }})
      .removeWith(view());
}

}  // namespace app
