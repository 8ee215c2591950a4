/*
 * Puts a word's picture, its letters and a close mark on a modal panel and ties a tap on each to
 * speech or closing. The picture comes from the options' path, else from the lookup the app handed
 * in, else from the library's own files. Tapping the letters starts a chain of timers under the
 * card's tag, which also marks its effects, so one cancel stops a spelling.
 */
#include "qox/interfaces/share_interface_api/word_card.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"

namespace qox {
namespace {

// One lookup shared by every card, created on first use; while it is empty, pictures come from the
// library's files.
WordPictureLookup& catalogue() {
  static WordPictureLookup lookup;
  return lookup;
}

// The catalogue's picture: one of the word's files, a paint blob tinted in a colour word's colour, or the
// catalogue's placeholder.
Shape newWordPicture(Group parent, std::string_view word) {
  if (!catalogue()) return newImage(parent, wordPicturePath(word));
  return parent.insert(Shape(catalogue()(word)));
}

}  // namespace

void setWordCardPictures(WordPictureLookup lookup) { catalogue() = std::move(lookup); }

std::string wordPicturePath(std::string_view word) {
  std::string key(word);
  // Both separators become "_", so "ice-cream cone" looks for "ice_cream_cone_.png".
  std::ranges::replace(key, ' ', '_');
  std::ranges::replace(key, '-', '_');
  const std::string path = std::string(imagesPath) + key + "_.png";
  return imageSize(path) ? path : std::string(qoxImgPath) + "no_dog_1.png";
}

WordCard::WordCard(WordCardOptions options) : ModalPanel(_K_.withAlpha(0.01)), options_(std::move(options)) {
  if (!options_.tag) options_.tag = Tag(view());
  view().setPosition(options_.x.value_or(centerX), options_.y.value_or(centerY));

  picture_ = options_.imgPathName ? newImage(view(), *options_.imgPathName) : newWordPicture(view(), options_.word);
  picture_.setPosition(options_.img);
  f_objScaleToPixelSize(picture_, options_.imgPixelSize);
  // Set after the picture is chosen, so this colour replaces any tint that came with it.
  if (options_.imgFillColor) picture_.setFillColor(*options_.imgFillColor);
  openAnimation();
  picture_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlayWords(options_.word, kVoice, 2);
      openAnimation();
      if (options_.fun_touchBegan_img) options_.fun_touchBegan_img();
    }
    return kConsume;
  });

  word_ = sia_make_words(options_.word);
  view().insert(static_cast<Group>(word_)).setPosition(options_.g_word);
  word_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      spell();
      if (options_.fun_touchBegan_img) options_.fun_touchBegan_img();
    }
    return kConsume;
  });

  close_ = newImage(view(), options_.img_xPathName).at(options_.img_x);
  f_objScaleToPixelSize(close_, options_.img_xPixelSize);
  close_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      f_audioPlay();
      close();
      if (options_.fun_touchBegan_img_x) options_.fun_touchBegan_img_x();
    }
    return kConsume;
  });
}

// Plays when the card opens and again on each tap of the picture; a caller's own animation
// replaces the rock entirely.
void WordCard::openAnimation() const {
  if (options_.imgOpenAnim) {
    options_.imgOpenAnim(picture_, options_.tag);
  } else {
    click_effect_rotation_1(picture_, {.tag = options_.tag});
  }
}

// The card's timers die with it, so closing it mid-spelling says nothing more.
void WordCard::spell() {
  // Drops the steps still due from an earlier spelling; without this a second tap would mix two
  // runs. Timers that others keep under the same tag go too.
  timer::cancel(options_.tag);
  click_effect_scale_2(word_, {.time = 150ms, .tag = options_.tag});
  const int count = static_cast<int>(word_.t_g_letter.size());
  for (int i = 0; i < count; ++i) {
    // All letters are scheduled at once, a second apart: three letters sound at 0, 1 and 2
    // seconds, and the whole word follows at 3.
    after(
        1000ms * i,
        [this, i, count] {
          f_audioPlayLetter(word_.t_g_letter[i].letter, kVoice, 2);
          // Whitening the whole word first clears the previous letter's red, so a single letter is
          // lit at a time.
          word_.setFillColor(_W_);
          word_.t_g_letter[i].setFillColor({1, 0, 0, 1});
          // Only the last letter goes on to schedule the closing step.
          if (i + 1 < count) return;
          after(
              1000ms,
              [this] {
                f_audioPlayWords(options_.word, kVoice, 2);
                word_.setFillColor(_W_);
                click_effect_scale_1(word_, {.time = 150ms, .tag = options_.tag});
                if (options_.fun_onComplete_letterPlay) options_.fun_onComplete_letterPlay();
              },
              options_.tag);
        },
        options_.tag);
  }
}

Ref<WordCard> sia_make_imgWordView(WordCardOptions options) { return make<WordCard>(stage(), std::move(options)); }

}  // namespace qox
