/*
 * Shows a strip of category cards to tick and runs a timed tracing test over words drawn from the
 * ticked ones. The picker keeps cards and keys in step by index and builds the test in its own
 * parent. The test then moves along by callbacks: the opening word leads to GO, GO opens an
 * overlay, and a finished word leads through its result, a flying star and a burst back to GO or
 * on to the celebration. The word number picks the word and its star; one repeating clock, paused
 * between words, feeds both second counters.
 */
#include "src/unit/u_01_05_0010_word_explorer/test_picker.hpp"

#include <fmt/format.h>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/ads/ad_layer.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"
#include "src/unit/u_01_05_0010_word_explorer/test_words.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_level.hpp"
#include "src/unit/u_01_05_0010_word_explorer/trace_reward.hpp"

namespace app::unit::word_explorer {
namespace {

const auto kSwallow = [](const TouchEvent&) { return kConsume; };

Shape closeButton(Group parent) {
  Shape close = newImage(parent, std::string(qoxImgPath) + "x_.png");
  qox::f_objScaleToPixelSize(close, 128);
  close.at(screenRight - 64, screenTop + 64);
  return close;
}

// The vertical scale follows the screen's height but never drops below 2: a height of 800 gives
// 800 / 320 = 2.5, one of 600 stays at 2.
void landscape(Group parent, const std::string& picture) {
  qox::LandscapeBackground bg = qox::sia_make_landscapeBg(
      {.imgName = picture, .imagesPath = std::string(imagesPath), .xScale = 2, .yScale = std::max(2.0, actualH / 320)});
  parent.insert(bg).at(centerX, centerY);
}

}  // namespace

TestPicker::TestPicker(Tag sceneTag) : sceneTag_(sceneTag) {
  newRect(view(), actualW, actualH).at(centerX, centerY).tinted({0, 0, 0, 0.6}).onTouch(kSwallow);
  landscape(view(), "bg_flower_cloud_sky_1.png");
  Shape frame = newImage(view(), std::string(imagesPath) + "bg_frame_2.png");
  frame.setSize(960, 560);
  frame.at(centerX + 5, centerY - 40);

  std::vector<Object> children;
  for (const Category& category : categories()) {
    auto card = qox::mCheckBoxImgText({.pixelSize = 300,
                                       .checkBoxPixelSize = 50,
                                       .imgPathName = std::string(imagesPath) + std::string(category.cover),
                                       .text = std::string(category.key),
                                       .textColor = _GOLD_});
    card->setCardToggle(false);
    view().insert(card);
    cards_.push_back(card);
    // Filled in the same pass as cards_, so that one index finds a card and its key; tickedKeys()
    // relies on it.
    keys_.emplace_back(category.key);
    children.push_back(card);
  }
  strip_ = qox::mScrollView({.x = centerX,
                             .y = centerY - 40,
                             .svW = 960,
                             .svH = 560,
                             .t_children = children,
                             .gapPixel_children = 15,
                             .isOrientation = qox::Orientation::Horizontal,
                             .hideBackground = true,
                             .isBounceEnabled = true,
                             .fun_touchTarget = [this](const TouchEvent&) {
                               // The strip itself tells which child was hit; a target that is not
                               // one of the cards changes nothing.
                               const auto card = std::ranges::find(cards_, Object(strip_->touchTarget()),
                                                                   [](const auto& c) { return Object(c); });
                               if (card == cards_.end()) return;
                               f_audioPlay();
                               (*card)->setState(!(*card)->isOn());
                             }});
  view().insert(strip_);

  Shape close = closeButton(view());
  close.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlay();
      view().remove();
    }
    return kConsume;
  });
  qox::Plate selectAll = qox::fst_newTextRoundRect({.text = "Select All"});
  view().insert(selectAll).at(screenRight - 128 - 140, screenTop + 64);
  selectAll.onTouch([this, selectAll](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlay();
      qox::click_effect_1(selectAll, {.iterations = 1});
      // The flag follows this button's own presses and not the cards: the first press ticks every
      // card, whatever was ticked by hand, and the second clears them all, hand-made ticks
      // included.
      selectAll_ = !selectAll_;
      for (const auto& card : cards_) card->setState(selectAll_);
    }
    return kConsume;
  });
  qox::Plate ok = qox::fst_newTextImg(
      {.imgPathName = std::string(imagesPath) + "btn_155.png", .pixelSize = 256, .text = "OK", .textColor = _G_});
  view().insert(ok).at(screenRight - 128, screenBottom - 170);  // Clear of a banner along the bottom edge.
  ok.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) this->ok();
    return kConsume;
  });
}

std::vector<std::string> TestPicker::tickedKeys() const {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    if (cards_[i]->isOn()) keys.push_back(keys_[i]);
  }
  return keys;
}

void TestPicker::ok() {
  const std::vector<std::string> keys = tickedKeys();
  if (keys.empty()) {
    f_audioPlay("sounds/se/blip04.mp3");
    qox::Toast::show("Choose at least one.", 1200ms, qox::Toast::Place::Middle);
    return;
  }
  f_audioPlay();
  fun_adShow(AdKind::Interstitial);
  // The test goes into the picker's parent and the picker is left in place beneath, so it is there
  // again when the test removes itself. Words and level are settled here once: a change of the
  // setting does not reach a test under way.
  make<TracingTest>(view().parent(), drawTestWords(keys, randomSource()), traceLevel(), sceneTag_);
}

// Builds the whole stage up front with the GO and close buttons hidden, then starts the opening
// animation, which must come last because its callbacks show those buttons. At level 1 neither
// clock is made and both handles stay empty, which is why the other methods test them before use.
TracingTest::TracingTest(std::vector<std::string> words, int level, Tag sceneTag)
    : words_(std::move(words)), level_(level), sceneTag_(sceneTag) {
  newRect(view(), actualW, actualH).at(centerX, centerY).tinted(_My_G1_).onTouch(kSwallow);
  landscape(view(), "bg_toy_brick_2.png");
  Shape frame = newImage(view(), std::string(qoxImgPath) + "frame_wood_1.png");
  frame.setSize(1100, 750);
  frame.at(centerX, centerY - 40);
  const double starsDown = level_ == 1 ? 120 : 0;
  for (int i = 0; i < kTestWordCount; ++i) {
    Shape star = newImage(view(), std::string(imagesPath) + "shape_star.png");
    qox::f_objScaleToPixelSize(star, 150);
    star.tinted(Color::grey(0.76));
    const int row = i / 5;
    const int column = i % 5;
    // Two rows of five, centred across. For i = 7 the row is 1 and the column 2, so the star
    // stands at centerX and centerY - 90; at level 1, with no clocks to leave room for, the shift
    // of 120 puts it at centerY + 30.
    star.at(centerX + (column - 2) * 150, centerY - 240 + row * 150 + starsDown);
    stars_.push_back(star);
  }
  if (level_ > 1) {
    totalClock_ = qox::sia_make_nums({.value = 0, .scale = 1, .style = 8, .spacing = 6, .maximum = 999});
    view().insert(totalClock_).at(centerX - 240, centerY + 120);
    wordClock_ = qox::sia_make_nums({.value = 0, .scale = 1, .style = 12, .spacing = 6, .maximum = 999});
    view().insert(wordClock_).at(centerX + 240, centerY + 120);
  }
  close_ = closeButton(view());
  close_.setVisible(false);
  close_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && close_.isVisible()) {
      f_audioPlay();
      end();
    }
    return kConsume;
  });
  goButton_ = qox::fst_newTextImg(
      {.imgPathName = std::string(imagesPath) + "btn_155.png", .pixelSize = 512, .text = "GO", .textColor = _G_});
  view().insert(goButton_).at(centerX, centerY);
  goButton_.setVisible(false);
  goButton_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && goButton_.isVisible()) go();
    return kConsume;
  });
  ready();
}

// The word shrinks from twice its fitted size to that size, then slides out on the left, and only
// the second tween's end brings GO. The two steps take 1200 + 600 = 1800 ms.
void TracingTest::ready() {
  qox::GlyphWord word = qox::sia_make_words("Ready", 1, 2);
  view().insert(word);
  qox::f_objScaleToPixelSize(word, 512);
  word.at(centerX, centerY + qox::scaledSizeOf(word).sH / 2);
  qox::f_audioPlayWords("Ready", qox::kVoice, 2);
  const double rest = word.xScale();
  word.setScale(2 * rest, 2 * rest);
  tween::to(
      word,
      {.time = 1200ms, .scale = rest, .transition = easing::outElastic, .tag = sceneTag_, .onComplete = [this, word] {
         tween::to(word, {.time = 600ms,
                          .x = screenLeft - actualW / 2,
                          .transition = easing::inBack,
                          .tag = sceneTag_,
                          .onComplete = [this, word] {
                            word.remove();
                            showGo();
                            qox::f_audioPlayWords("GO", qox::kVoice, 4);
                          }});
       }});
}

// GO can be pressed from the moment it appears, while the close button waits for the end of the
// 1200 ms tween.
void TracingTest::showGo() {
  const double rest = goButton_.xScale();
  goButton_.setVisible(true);
  goButton_.setScale(2 * rest, 2 * rest);
  tween::to(goButton_,
            {.time = 1200ms, .scale = rest, .transition = easing::outElastic, .tag = sceneTag_, .onComplete = [this] {
               close_.setVisible(true);
             }});
}

void TracingTest::go() {
  f_audioPlay();
  // GO may be pressed mid-tween; left running, the tween would end by showing the close button
  // during the trace.
  tween::cancelOn(goButton_);
  close_.setVisible(false);
  goButton_.setVisible(false);
  // The clock is made on the first GO alone; for later words nextWord() resumes the same one, so
  // the total runs on across the test.
  if (!clock_) {
    clock_ = every(1000ms, [this] {
      ++totalSeconds_;
      ++wordSeconds_;
      if (totalClock_) totalClock_->fun_set_num(totalSeconds_);
      if (wordClock_) {
        wordClock_->fun_set_num(wordSeconds_);
        // Clears the colour that showResult() gave the clock for the word before.
        wordClock_.tinted(_W_);
      }
    });
  }
  nextWord();
}

void TracingTest::nextWord() {
  if (totalClock_) totalClock_.setVisible(false);
  if (wordClock_) wordClock_.setVisible(false);
  wordSeconds_ = 0;
  // Raised before the lookup, because the count starts at 1 while words_ and stars_ start at 0:
  // the first GO makes it 1 and picks words_[0].
  ++wordNumber_;
  if (clock_.isPaused()) clock_.resume();
  const std::string& word = words_[static_cast<std::size_t>(wordNumber_ - 1)];
  // The overlay gets no close button, so the word has to be finished; its gold is paid before
  // wordDone() runs.
  overlay_ = openTrace(word, level_, false, [this] { wordDone(); });
  view().insert(overlay_);
}

void TracingTest::wordDone() {
  clock_.pause();
  after(1000ms, [this] {
    overlay_.remove();
    overlay_ = {};
    showResult();
  });
}

void TracingTest::showResult() {
  const std::string& word = words_[static_cast<std::size_t>(wordNumber_ - 1)];
  if (totalClock_) totalClock_.setVisible(true);
  if (wordClock_) {
    wordClock_.setVisible(true);
    // Set again because the figure on show may belong to the word before: a word done before its
    // first tick would otherwise keep the old seconds instead of 0.
    wordClock_->fun_set_num(wordSeconds_);
    wordClock_.tinted(wordTimeColour(word, wordSeconds_));
  }
  f_audioPlay(fmt::format("sounds/se/anime_flying_m_{}.mp3", randomInt(1, 2)));
  lightStar();
}

// A star flies up to this word's slot with a sparkle a moment behind; as the sparkle lands the slot flashes, bursts
// into stars and stays white.
void TracingTest::lightStar() {
  const Shape slot = stars_[static_cast<std::size_t>(wordNumber_ - 1)];
  // Half of the star's 150 pixels below the bottom edge, so it sets out just out of sight.
  const Vec2 from{static_cast<double>(randomInt(0, 960)), screenBottom + 75};
  Shape star = newImage(view(), std::string(imagesPath) + "shape_star.png");
  qox::f_objScaleToPixelSize(star, 150);
  star.at(from);
  tween::to(star, {.time = 1000ms, .position = slot.position(), .onComplete = [star] { star.remove(); }});
  ParticleOverrides look;
  look.finishColorRed = look.finishColorGreen = look.finishColorBlue = look.finishColorAlpha = 1;
  look.finishColorVarianceRed = look.finishColorVarianceGreen = look.finishColorVarianceBlue = 0.3;
  look.finishColorVarianceAlpha = 0;
  Emitter sparkle = qox::effect_particle_insitu_jet({.overrides = look});
  if (sparkle) {
    view().insert(sparkle).at(from);
    sparkle.start();
    tween::to(sparkle, {.delay = 100ms, .time = 1000ms, .position = slot.position()});
  }
  // The sparkle leaves 100 ms after the star and flies for 1000 ms, so it lands at 1100 ms; change
  // one of the three figures and the others must follow.
  after(1100ms, [this, sparkle, slot] {
    f_audioPlay("sounds/se/blackout5.mp3");
    if (sparkle) sparkle.remove();
    qox::click_effect_flash_1(slot, {.time = 100ms, .iterations = 3, .onComplete = [this, slot] { burstAt(slot); }});
  });
}

void TracingTest::burstAt(Shape slot) {
  ParticleOverrides look;
  look.textureFileName = "particle/glimra_air_stars.png";
  look.maxParticles = 99;
  look.startColorRed = 1;
  look.startColorGreen = look.startColorBlue = 0;
  look.startColorAlpha = 1;
  look.startColorVarianceRed = look.startColorVarianceGreen = look.startColorVarianceBlue = 0.3;
  look.startColorVarianceAlpha = 0.1;
  look.finishColorRed = 1;
  look.finishColorGreen = look.finishColorBlue = 0;
  look.finishColorAlpha = 0.3;
  look.finishColorVarianceRed = look.finishColorVarianceGreen = look.finishColorVarianceBlue = 0.6;
  look.finishColorVarianceAlpha = 0;
  Emitter burst = qox::effect_particle_center_burst_1({.overrides = look});
  if (burst) {
    view().insert(burst).at(slot.position());
    burst.start();
  }
  slot.tinted(_W_);
  // The burst gets 1.5 s before it is removed and the test moves on: words 1 to 9 return to GO,
  // the tenth goes to the celebration.
  after(1500ms, [this, burst] {
    if (burst) burst.remove();
    if (wordNumber_ < kTestWordCount) return showGo();
    celebrate();
  });
}

void TracingTest::celebrate() {
  std::vector<std::string> characters;
  for (int i = 1; i <= 8; ++i) characters.push_back(fmt::format("{}role_happy_{}.png", imagesPath, i));
  // All six in step: no wait before a second peek, so the celebration lasts its five cycles and no more.
  qox::effectsFeedback_pass_4(view(),
                              {.amount = 6,
                               .t_imgPathName = characters,
                               .fun_delayExe = [](int, Millis) -> std::optional<Millis> { return std::nullopt; },
                               .onComplete = whileAlive([this] { end(); })});
}

// Shared by the close button and the celebration; the clock is cancelled before the view it writes
// to is taken down.
void TracingTest::end() {
  clock_.cancel();
  view().remove();
}

}  // namespace app::unit::word_explorer
