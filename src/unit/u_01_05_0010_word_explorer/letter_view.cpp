/*
 * Shows a column of capitals beside a grid of pictures for the chosen letter, and opens a picture
 * with its word as a detail over the screen. `showLetter` rebuilds the grid and
 * `fun_show_imgAndWord` opens the detail, for taps and autoplay alike. The walk is a chain of
 * timers under the host's tag: open a picture, spell its word, close it, then go to the next
 * picture or letter. The spelling reports back through `fun_onComplete_letterPlay_`, which the
 * walk alone sets.
 */
#include "src/unit/u_01_05_0010_word_explorer/letter_view.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/glyph_letter.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kCardSide = 150;
// The detail's picture and word stand over the picture grid, so that a long word keeps clear of the letter column.
constexpr double kDetailX = 120;
constexpr double kWordWidth = 480;
constexpr Color kChosen = Color::grey(1);
constexpr Color kOther = Color::grey(0.6);

Object spacer(Group parent) {
  Shape square = newRoundedRect(parent, kCardSide, kCardSide, 15);
  square.setVisible(false);
  return square;
}

}  // namespace

// The column's head takes place 0 in `left_children_` and the cards follow, so a card's place
// there is its letter number, while in `letters_` it is one less. The other methods count on this.
LetterView::LetterView(ViewHost viewHost) : ExplorerView("ALPHABETS", std::move(viewHost)) {
  fun_makeViewPanel(view());
  left_children_.push_back(columnHead(view(), kCardSide));
  for (int letter = 1; letter <= 26; ++letter) {
    Group card = newAnchoredGroup(view());
    Shape square = newRoundedRect(card, kCardSide, kCardSide, 15).tinted(letter == 1 ? kChosen : kOther);
    // Letter 3 gives 'A' + 3 - 1, which is 'C'. Without a glyph the card is still added as a bare
    // square, so the places after it do not shift.
    if (auto glyph = qox::sia_make_letter(std::string(1, static_cast<char>('A' + letter - 1)), 2)) {
      card.insert(*glyph);
      qox::f_objScaleToPixelSize(*glyph, kCardSide);
      glyph->at(0, qox::scaledSizeOf(*glyph).sH / 2);  // The letter stands on its baseline: centre it.
    }
    letters_.push_back({card, square});
    left_children_.push_back(card);
  }
  left_children_.push_back(spacer(view()));
  sv_leftArea_ = qox::mScrollView({.x = -360,
                                   .y = 0,
                                   .svW = 240,
                                   .svH = 560,
                                   .t_children = left_children_,
                                   .isOrientation = qox::Orientation::Vertical,
                                   .hideBackground = true,
                                   .isBounceEnabled = true,
                                   .fun_touchTarget = [this](const TouchEvent&) { fun_sv_leftArea_touchTarget(); }});
  view().insert(sv_leftArea_);
  divider(view());
  showLetter(1);
}

void LetterView::fun_sv_leftArea_touchTarget() {
  const auto found = std::ranges::find(left_children_, sv_leftArea_->touchTarget());
  const auto place = static_cast<int>(found - left_children_.begin());
  // Turns away the head at place 0 and the spacer at place 27, neither of which has an entry in
  // `letters_`.
  if (found == left_children_.end() || place < 1 || place > 26) return;
  for (const LetterCard& letter : letters_) letter.rect_bg.tinted(kOther);
  letters_[static_cast<std::size_t>(place - 1)].rect_bg.tinted(kChosen);
  showLetter(place);
  qox::f_audioPlayLetter(place, qox::kVoice, 2);
}

// Takes a letter from 1 to 26 and plays no sound, which lets the constructor use it too. The old
// grid is removed and `t_g_imgWord_` emptied together, so the list describes just the cards on
// screen.
void LetterView::showLetter(int letter) {
  currentAlphabetIndex_ = letter;
  if (g_rightArea_) g_rightArea_.remove();
  g_rightArea_ = newGroup(view());
  g_rightArea_.setPosition(120, 0);
  t_g_imgWord_.clear();
  const auto& words = rows_[static_cast<std::size_t>(letter - 1)];
  for (std::size_t i = 0; i < words.size(); ++i) {
    Group card = newAnchoredGroup(g_rightArea_);
    qox::WordPicture picture = words::englishWordList().fun_getWordImage(words[i]);
    card.insert(picture);
    qox::f_objScaleToPixelSize(picture, 256);
    // Fills two columns and two rows: the first four words land at (-150, -128), (150, -128),
    // (-150, 128) and (150, 128). A fifth would cover the third.
    card.at(i % 2 == 0 ? -150 : 150, i < 2 ? -128 : 128);
    const int index = static_cast<int>(i) + 1;
    card.onTouch([this, index](const TouchEvent& touch) {
      if (host().isAutoPlay()) {
        host().refuseDuringAutoplay();
      } else if (touch.began()) {
        fun_show_imgAndWord(index);
      }
      return kConsume;
    });
    // Keeps the file name and fill colour, from which the detail later makes its own larger
    // picture.
    t_g_imgWord_.push_back({card, words[i], picture.imgPathName, picture.fillColor});
  }
}

// `index` counts from 1 and must not exceed the number of cards shown. It is remembered, so a walk
// started later begins with the picture opened last.
void LetterView::fun_show_imgAndWord(int index) {
  currentImgWordIndex_ = index;
  const PictureCard& chosen = t_g_imgWord_[static_cast<std::size_t>(index - 1)];
  qox::f_audioPlayWords(chosen.word, qox::kVoice, 2);
  // Hidden, not removed: closing the detail brings the same grid back without building it again.
  g_rightArea_.setVisible(false);

  g_imgAndWord_ = newAnchoredGroup(host().detailLayer);
  g_imgAndWord_.setPosition(centerX, centerY);
  // A nearly invisible sheet the size of the screen lies under the detail and consumes touches, so
  // the letter column and other things below cannot be used meanwhile.
  newRect(g_imgAndWord_, actualW, actualH).faded(0.01).onTouch([](const TouchEvent&) { return kConsume; });
  Shape picture = newImage(g_imgAndWord_, chosen.imgPathName);
  qox::f_objScaleToPixelSize(picture, 384);
  picture.at(kDetailX, -160);
  if (chosen.fillColor) picture.tinted(*chosen.fillColor);
  qox::click_effect_rotation_1(picture, {.tag = host().tag});
  // The handlers below outlive this call, so they hold a copy: `chosen` refers into
  // `t_g_imgWord_`, which `showLetter` clears.
  const std::string word = chosen.word;
  picture.onTouch([this, picture, word](const TouchEvent& touch) {
    if (host().isAutoPlay()) {
      host().refuseDuringAutoplay();
    } else if (touch.began()) {
      qox::f_audioPlayWords(word, qox::kVoice, 2);
      qox::click_effect_rotation_1(picture, {.tag = host().tag});
    }
    return kConsume;
  });
  g_word_ = qox::sia_make_words(word);
  g_imgAndWord_.insert(g_word_).at(kDetailX, 80);
  // A long word is brought within the panel, clear of the letter column.
  if (g_word_.contentBounds().width() > kWordWidth) qox::f_objScaleToWidthSize(g_word_, kWordWidth);
  g_word_.onTouch([this](const TouchEvent& touch) {
    if (host().isAutoPlay()) {
      host().refuseDuringAutoplay();
    } else if (touch.began()) {
      fun_g_word_touchBegan();
    }
    return kConsume;
  });
  traceButton(g_imgAndWord_, -120, [this, word] {
    if (host().isAutoPlay()) return host().refuseDuringAutoplay();
    // Ends a running spelling before the trace opens; the word is then recoloured because the
    // spelling can no longer do it.
    timer::cancel(host().tag);
    g_word_.tinted(_W_);
    host().trace(word);
  });
  Shape close = newImage(g_imgAndWord_, std::string(qoxImgPath) + "x_.png");
  qox::f_objScaleToPixelSize(close, 128);
  close.at(-150, -230);  // Clear of the autoplay button, left of the picture.
  close.onTouch([this](const TouchEvent& touch) {
    if (host().isAutoPlay()) {
      host().refuseDuringAutoplay();
    } else if (touch.began()) {
      fun_x_touchBegan();
    }
    return kConsume;
  });
}

// Letter by letter in red, a second each; then the whole word, counted once as heard.
void LetterView::fun_g_word_touchBegan() {
  qox::click_effect_scale_2(g_word_, {.time = 150ms, .tag = host().tag});
  qox::sia_playWordLetter({.target = g_word_, .tag = host().tag, .onComplete = [this] {
                             qox::click_effect_scale_1(g_word_, {.time = 150ms, .tag = host().tag});
                             // Empty for a child's own tap; during the walk it leads on to the
                             // next step.
                             if (fun_onComplete_letterPlay_) fun_onComplete_letterPlay_();
                           }});
}

// Timers go first, since a spelling or effect still running would work on objects removed below.
// Both handles are then emptied: `closeDetail` and `walkStopped` test them to learn whether a
// detail is open.
void LetterView::fun_x_touchBegan() {
  f_audioPlay();
  timer::cancel(host().tag);
  g_word_ = {};
  g_imgAndWord_.remove();
  g_imgAndWord_ = {};
  g_rightArea_.setVisible(true);
}

bool LetterView::closeDetail() {
  if (!g_imgAndWord_) return false;
  fun_x_touchBegan();
  return true;
}

// An open detail is closed first, as opening another would overwrite its handles and leave it on
// the screen. The letter and picture places are kept.
void LetterView::startWalk() {
  if (g_imgAndWord_) fun_x_touchBegan();
  letterStep();
}

// The hook must be dropped here, or the next word a child taps would set the walk going again
// after its spelling.
void LetterView::walkStopped() {
  if (g_word_) g_word_.tinted(_W_);
  fun_onComplete_letterPlay_ = {};
}

void LetterView::letterStep() {
  // After letter 26 the walk asks for 27, which starts the alphabet over.
  if (currentAlphabetIndex_ < 1 || currentAlphabetIndex_ > 26) currentAlphabetIndex_ = 1;
  const Object card = left_children_[static_cast<std::size_t>(currentAlphabetIndex_)];
  for (const LetterCard& letter : letters_) letter.rect_bg.tinted(kOther);
  letters_[static_cast<std::size_t>(currentAlphabetIndex_ - 1)].rect_bg.tinted(kChosen);
  // Holds the card at 300 in the column: a card at y = 900 scrolls it to -600.
  sv_leftArea_->scrollToPosition({0, 2 * kCardSide - card.y()}, 600ms);
  showLetter(currentAlphabetIndex_);
  qox::f_audioPlayLetter(currentAlphabetIndex_, qox::kVoice, 2);
  if (currentImgWordIndex_ < 1 || currentImgWordIndex_ > 4) currentImgWordIndex_ = 1;
  pictureStep();
}

// One round of the walk: the grid shows for a second, the picture opens, its word is spelled a
// second later, and 1.5 s after the spelling the detail closes. Each timer is started by the step
// before it, so cancelling the tag at any point breaks the chain.
void LetterView::pictureStep() {
  after(
      1000ms,
      [this] {
        if (t_g_imgWord_.empty()) return;
        const int walked = currentAlphabetIndex_;
        // A place left from a fuller grid is brought down to the last picture: place 4 among three
        // opens the third, and the call stores 3 for the comparison below.
        fun_show_imgAndWord(std::min(currentImgWordIndex_, static_cast<int>(t_g_imgWord_.size())));
        after(
            1000ms,
            [this, walked] {
              // Set before the spelling starts, so that its completion finds the hook in place.
              fun_onComplete_letterPlay_ = [this, walked] {
                after(
                    1500ms,
                    [this, walked] {
                      // Has to run before the next step is planned: it cancels every timer under
                      // the tag and would take a newly started one with it.
                      fun_x_touchBegan();
                      if (currentImgWordIndex_ < static_cast<int>(t_g_imgWord_.size())) {
                        ++currentImgWordIndex_;
                        pictureStep();
                      } else {
                        // Counts on from the letter this round began with, and the next letter
                        // starts at its first picture.
                        currentAlphabetIndex_ = walked + 1;
                        currentImgWordIndex_ = 1;
                        letterStep();
                      }
                    },
                    host().tag);
              };
              fun_g_word_touchBegan();
            },
            host().tag);
      },
      host().tag);
}

}  // namespace app::unit::word_explorer
