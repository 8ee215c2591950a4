/*
 * Leads a child through a word by putting up one tracing board after another over a darkened
 * screen. The constructor builds the picture, the word and the first board. Each finished board
 * calls onLetterDone(), which sets a timer for next(); that removes the board, moves position_ to
 * the next letter and starts again, or records the word and tells the holder. position_ counts
 * from 1 and drives both the colours and the letter a board gets. close() may come at any point,
 * so it cancels the timer before the view goes.
 */
#include "qox/makeWritingWords/makeTraceWords/trace_word_overlay.hpp"

#include <algorithm>

#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/storage/word_record.hpp"

namespace qox {

// Numbers outside the range go to the nearest mode: 0 acts as 1 and 9 as 5. The values follow the
// order of Mode's fields, and the last three are all bool, so swapping them would still compile.
TraceWordOverlay::Mode TraceWordOverlay::modeOf(int wordMode) {
  switch (std::clamp(wordMode, 1, 5)) {
    case 1: return {1, true, 2000ms, true, true, false};
    case 2: return {2, true, 2000ms, true, true, false};
    case 3: return {3, false, 0ms, true, true, false};
    case 4: return {3, false, 1000ms, false, true, true};
    default: return {3, false, 1000ms, false, false, true};
  }
}

// mode_ is worked out from options_, which is ready only because the class declares it first.
TraceWordOverlay::TraceWordOverlay(TraceWordOptions options)
    : options_(std::move(options)), mode_(modeOf(options_.wordMode)) {
  view().setPosition(centerX, centerY);
  // Reaches a tenth of the screen past each edge and keeps touches from what lies below.
  newRect(view(), 1.2 * actualW, 1.2 * actualH).tinted(_K_).faded(0.72).swallowTouches();

  // An empty std::function throws when called, hence the test.
  if (options_.wordPicture) {
    WordPicture picture = options_.wordPicture(options_.word);
    // Such a picture is still an object, so it is removed and picture_ stays empty.
    if (picture.isNoImg) {
      picture.remove();
    } else if (picture) {
      picture_ = view().insert(Shape(picture)).at(-240, 80);
      f_objScaleToPixelSize(picture_, 384);
      picture_.onTouch([this](const TouchEvent& touch) {
        if (touch.began()) speakAndPulse(picture_);
        return kConsume;
      });
    }
  }

  glyph_ = sia_make_words(options_.word, 0.24, 3);
  view().insert(Group(glyph_)).at(0, -240);
  // The width is taken before scaling, so it is multiplied by the scale. Long words are shrunk to
  // fit; short ones are not stretched.
  if (glyph_.width() * glyph_.xScale() > 0.8 * actualW) f_objScaleToWidthSize(glyph_, 0.8 * actualW);
  // On a short screen the tall letters would touch its top edge.
  const double top = -actualH / 2 + 12 + glyph_.height() * glyph_.yScale() / 2;
  // The larger y is the lower one. On a screen 640 high with letters 200 high, top is -320 + 12 +
  // 100 = -208, so the word moves down from -240 to -208.
  glyph_.setY(std::max(-240.0, top));
  glyph_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) speakAndPulse(glyph_);
    return kConsume;
  });

  boards_ = newGroup(view());
  colour();
  startBoard();

  if (options_.isShowClose) {
    close_ = newImage(view(), std::string(qoxImgPath) + "x_.png");
    if (const std::optional<Vec2> size = imageSize(close_.imagePath())) {
      close_.setPosition((actualW - size->x) / 2, -(actualH - size->y) / 2);
      f_objScaleToPixelSize(close_, 128);
    }
    close_.onTouch([this](const TouchEvent& touch) {
      if (touch.began()) close();
      return kConsume;
    });
  }
}

void TraceWordOverlay::speakAndPulse(Object pulsed) const {
  f_audioPlayWords(options_.word, kVoice, 2);
  click_effect_scale_2(pulsed);
}

// Done letters are green. The spoken modes hide what is still to come; the others show the current one in yellow.
void TraceWordOverlay::colour() {
  // With position 2 in "cat", c is green, a yellow and t grey; in a spoken mode a and t have no
  // opacity at all. Once the position is past the end, the whole word is green.
  for (std::size_t i = 0; i < glyph_.t_g_letter.size(); ++i) {
    const int letter = static_cast<int>(i) + 1;
    const Color colour = letter < position_     ? _G_
                         : mode_.isLetterSpoken ? Color{1, 1, 1, 0}
                         : letter == position_  ? _Y_
                                                : _GRAY_;
    glyph_.t_g_letter[i].setFillColor(colour);
  }
}

void TraceWordOverlay::startBoard() {
  static const std::vector<std::string> textures = {std::string(imagesPath) + "bg_simple_30.png",
                                                    std::string(imagesPath) + "bg_simple_31.png",
                                                    std::string(imagesPath) + "bg_simple_32.png"};
  const Color clear{0, 0, 0, 0.01};
  // Designated initializers must keep the order in which the options declare their fields.
  board_ = boards_.insert(makeTraceAlphabet({
      .mode = mode_.boardMode,
      .isOpeningAudioPlayWords = mode_.isOpening,
      .isOpeningEffect = mode_.isOpening,
      .isEndEffect = mode_.isEndEffect,
      .endEffectDelay = 0ms,
      .isArrowPermanentShow = mode_.isArrowPermanentShow,
      .word = options_.word.substr(position_ - 1, 1),
      .paintImgDistance = 60,
      .nibPaintImgSize = 90,
      .paintImgSize = 30,
      .inductionPaintSize = 75,
      .arrowScale = 0.6,
      .startEndSize = 75,
      .basicWhitePaintColor = _WORD_COLOR_1_,
      .bgColor = clear,
      .borderColor = clear,
      .fgImgFillPathName = *table::getRandom(textures),
      .startEndImgPathName = std::string(imagesPath) + "btn_126.png",
      .paintImgPathName = options_.paintImgPathName,
      .arrowImgPathName = std::string(imagesPath) + "arrow_39.png",
      .effectGroupFlyOut_beganTouch = {.t_img = {"petals_37.png"}},
      .effectGroupFlyOut_touchMove = {.t_img = {"star_68.png"}},
      .effectGroupFlyOut_endEffect = {.t_img = {"star_72.png"}},
      .onComplete = [this] { onLetterDone(); },
  }));
  board_.setPosition(240, 30);
  f_objScaleToPixelSize(board_, 720);
}

void TraceWordOverlay::onLetterDone() {
  if (mode_.isLetterSpoken) f_audioPlayWords(options_.word.substr(position_ - 1, 1), kVoice, 2);
  // The board is still inside its own callback here, so removing it is left to next(). The tag
  // lets close() call the step off.
  after(
      mode_.delay, [this] { next(); }, kTraceWordTag);
}

void TraceWordOverlay::next() {
  // The board stops its timers and leaves the screen before the reference to it is dropped.
  board_->fun_removeSelf();
  board_ = {};
  const int length = static_cast<int>(options_.word.size());
  // Moves at least one place, then on over spaces and hyphens: in "a-b" it goes from 1 past 2 to
  // 3. Colouring at each step turns the skipped places green too.
  do {
    ++position_;
    colour();
  } while (position_ <= length && !string::isAlphabet(options_.word.substr(position_ - 1, 1)));
  if (position_ <= length) return startBoard();

  // Reached only after the last letter, so a word closed halfway leaves no record.
  fst_setEnglishWordRecord(kWordRecordFile, glyph_.words, RecordKind::Sound);
  fst_setEnglishWordRecord(kWordRecordFile, glyph_.words, RecordKind::Write);
  f_audioPlayWords(options_.word, kVoice, 2);
  if (picture_) click_effect_scale_2(picture_);
  click_effect_scale_1(glyph_);
  // The overlay stays up after this, until it is closed.
  if (options_.onComplete) options_.onComplete();
}

void TraceWordOverlay::close() {
  f_audioPlay();
  // Otherwise next() could still run and start a board on an overlay already removed.
  timer::cancel(Tag(kTraceWordTag));
  if (options_.onClose) options_.onClose();
  // There is no board between letters or after the last one.
  if (board_) board_->fun_removeSelf();
  view().remove();
}

Ref<TraceWordOverlay> makeTraceWord(TraceWordOptions options) {
  return make<TraceWordOverlay>(stage(), std::move(options));
}

}  // namespace qox
