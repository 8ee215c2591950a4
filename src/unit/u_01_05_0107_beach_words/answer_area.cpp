/*
 * Shows the answer area that the rules hand out and turns taps on it back into calls on the rules,
 * which decide what is right, when the level changes and when the word is solved. fun_newBeachWord
 * asks for the word whose letters the answer row is later laid out from. At level 2 the child taps
 * whole words; otherwise letter tiles fill the row slot by slot. A wrong answer can change the
 * level, and the tap handlers then call fun_makeAnswerArea again, which clears the old area before
 * building the other form. A solved word goes on to fun_payWord.
 */
#include <algorithm>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/asset_paths.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_scene.hpp"
#include "src/unit/word_picture.hpp"

// One word on the beach: its picture card, then the answer row with its strip of letter tiles, or four word buttons.
namespace app {

using unit::beach_words::AnswerArea;
using unit::beach_words::ButtonTap;
using unit::beach_words::TileTap;

namespace {

constexpr Millis kRise = 600ms;  // Of the row, the strip and the buttons coming in.
constexpr double kLetterHeight = 81;
constexpr double kTile = 90;
constexpr Color kRowWood{0.6, 0.3, 0.1, 1};
constexpr Color kRowEdge{0.45, 0.22, 0.07, 1};
constexpr Color kTileLetter{0.9, 0.9, 0.1, 1};
constexpr Color kTileLetterShade{0.75, 0.55, 0.05, 1};

// A text of one character in the system font, `height` high; a space keeps a letter's room.
Text newLetter(Group parent, char character, double height) {
  const Text letter = newText(parent, std::string(1, character), {.size = height});
  f_objScaleToHeightSize(letter, height);
  return letter;
}

}  // namespace

// Replaces the picture card only: the answer area of the former word stays until
// fun_makeAnswerArea runs. The card starts 200 above the top of the screen and drops to its place.
void BeachWordBuilder::fun_newBeachWord() {
  g_img_question_.remove();
  const std::string& word = rules_->newWord(randomSource());
  g_img_question_ = newGroup(slot(6));
  newRoundedRect(g_img_question_, 350, 350, 15);
  newRoundedRect(g_img_question_, 321, 321, 15).tinted({0.3, 0.6, 0.6, 1});
  img_question_ =
      unit::newWordPicture(g_img_question_, unit::choosePicture(pictures_, unit::keyForm(word), randomSource()));
  f_objScaleToPixelSize(img_question_, 350);
  img_question_.onTouch([this](const TouchEvent& touch) {
    if (acceptPress(touch)) {
      click_effect_1(img_question_);
      speakWord();
    }
    // Consumed even when the press is refused, so the touch goes no further than the card.
    return kConsume;
  });
  g_img_question_.at(centerX, screenTop - 200);
  tween::to(g_img_question_, {.time = 900ms, .y = centerY - 160, .transition = easing::outBack, .tag = ownTag()});
}

// Clears both forms of the area, since the next one may be of the other kind. Emptying img_arrow_
// also ends the old arrow's blinking: flashArrow goes on only while its arrow is still the current
// one.
void BeachWordBuilder::removeAnswerArea() {
  g_answer_.remove();
  letters_.clear();
  img_arrow_ = {};
  // There is no strip while the word buttons are up.
  if (sv_word_) sv_word_.remove();
  sv_word_ = {};
  tileLetters_.clear();
  for (const WordButton& button : t_g_btn_word_) button.view.remove();
  t_g_btn_word_.clear();
}

void BeachWordBuilder::fun_makeAnswerArea() {
  removeAnswerArea();
  const AnswerArea area = rules_->makeAnswerArea(randomSource());
  if (area.level == 2) return makeWordButtons(area);
  makeAnswerRow(area);
  makeTileStrip(area);
}

// Builds a letter for each character of the word, hidden unless the rules want it shown, so that a
// right tap only has to reveal the letter at its slot. letters_ therefore keeps the order and
// length of the word.
void BeachWordBuilder::makeAnswerRow(const AnswerArea& area) {
  g_answer_ = newGroup(slot(14));
  const Shape board = newRoundedRect(g_answer_, 390, 120, 15).tinted(kRowWood).stroked(6, kRowEdge);
  const Group g_text_word = newGroup(g_answer_);
  std::vector<double> widths;
  for (const char character : rules_->word()) {
    const Text letter = newLetter(g_text_word, character, kLetterHeight).tinted(_K_);
    if (!area.lettersShown) letter.hide();
    letters_.push_back(letter);
    // No letter takes less than 0.4 of the letter height, 32.4 here, so a narrow one or a space
    // still gets a slot of visible width.
    widths.push_back(std::max(letter.scaledSize().x, 0.4 * kLetterHeight));
  }
  double total = 0;
  for (const double width : widths) total += width;
  // Letters are placed by their centres, from left to right about the middle of the board. Widths
  // of 40, 60 and 50 total 150, so x starts at -75 and the centres fall at -55, -5 and 50.
  double x = -total / 2;
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    letters_[i].at(x + widths[i] / 2, 0);
    x += widths[i];
  }
  // A short word keeps the 390 board, while a total of 400 widens it to 430. The size has to be
  // final before the row is parked off screen below, because that position uses half the board's
  // width.
  board.setSize(std::max(total + 30, 390.0), 120);

  img_arrow_ = newImage(g_answer_, share("arrow_43.png")).rotated(180);
  f_objScaleToPixelSize(img_arrow_, 64);
  pointArrowAt(0);
  flashArrow();

  g_answer_.at(screenRight + board.width() / 2, centerY + 30);
  tween::to(g_answer_, {.time = kRise, .x = centerX, .transition = easing::outBack, .tag = ownTag()});
}

// The arrow stands over the letter due next, on the board's top edge. A slot past the last letter
// means that nothing is left to fill, and the arrow hides.
void BeachWordBuilder::pointArrowAt(int slot) {
  if (slot >= static_cast<int>(letters_.size())) return img_arrow_.hide();
  img_arrow_.at(letters_[static_cast<std::size_t>(slot)].x(), -60);
}

// Fades the arrow out and back in, 1.8 seconds a round, then starts itself again. The handle is
// captured by value, so after a rebuild the old chain finds another arrow in img_arrow_ and stops
// instead of blinking the new one as well.
void BeachWordBuilder::flashArrow() {
  const Shape arrow = img_arrow_;
  tween::to(arrow, {.time = 900ms, .alpha = 0.01, .tag = ownTag(), .onComplete = [this, arrow] {
                      tween::to(arrow, {.time = 900ms, .alpha = 1, .tag = ownTag(), .onComplete = [this, arrow] {
                                          if (arrow == img_arrow_) flashArrow();
                                        }});
                    }});
}

// tileLetters_ and the strip's children run in step, shifted by one for the spacer that comes
// first; onTileTapped relies on this. A blank tile stands for a space and gets no letter.
void BeachWordBuilder::makeTileStrip(const AnswerArea& area) {
  tileLetters_ = area.tiles;
  // A spacer as wide as the letterbox margin, so that the first tile starts at the content's left edge.
  std::vector<Object> children = {newRect(stage(), std::abs(screenLeft), kTile).hidden()};
  for (const char character : tileLetters_) {
    const Group tile = newGroup(stage());
    newRoundedRect(tile, kTile, kTile, 15);
    if (character != ' ') {
      newLetter(tile, character, kTile).tinted(kTileLetterShade).at(2, 3);
      newLetter(tile, character, kTile).tinted(kTileLetter);
    }
    children.push_back(tile);
  }
  sv_word_ = slot(14).insert(mScrollView({.x = centerX,
                                          .y = centerY + 180,
                                          .svW = actualW,
                                          .svH = 120,
                                          .t_children = children,
                                          .gapPixel_children = 15,
                                          .isOrientation = Orientation::Horizontal,
                                          .isBounceEnabled = true,
                                          .fun_touchTarget = [this](const TouchEvent&) { onTileTapped(); }}));
  sv_word_.setY(screenBottom + 60);
  tween::to(sv_word_, {.time = kRise, .y = centerY + 180, .transition = easing::outBack, .tag = ownTag()});
}

// The scroll view reports only that something was touched, so the tile is looked up among its
// children. Taps are dropped once the word is solved or when the rules have moved on to word
// buttons.
void BeachWordBuilder::onTileTapped() {
  if (!sv_word_ || rules_->solved() || rules_->levelInForce() == 2) return;
  const Object tile = sv_word_->touchTarget();
  const std::vector<Object>& children = sv_word_->t_children();
  const auto found = std::ranges::find(children, tile);
  if (found == children.end() || found == children.begin()) return;  // The spacer.
  // Minus one for the spacer: the child at index 3 carries tileLetters_[2].
  const char character = tileLetters_[static_cast<std::size_t>(found - children.begin() - 1)];
  if (character == ' ') {
    f_audioPlay();
  } else {
    f_audioPlayLetter(std::string(1, character), kVoice, 2);
  }

  // The tile has already been heard by now, so a child hears every letter tapped, right or wrong.
  const TileTap tap = rules_->tapTile(character);
  switch (tap.result) {
    case TileTap::Result::Ignored: return;
    case TileTap::Result::Wrong: return shake(tile);
    case TileTap::Result::DroppedToButtons: shake(tile); return fun_makeAnswerArea();
    case TileTap::Result::Right: break;
  }
  const Vec2 from = tile.localToContent();
  const Group burst =
      touch_effect_1(view(), {.x = from.x, .y = from.y, .amount = 6, .length = 300, .lengthRange = 150});
  tween::to(burst, {.time = 600ms, .rotation = 360, .tag = ownTag()});
  // Hidden, not removed: the children must go on matching tileLetters_, or later taps would read
  // the wrong letter.
  tile.hide();
  const Text letter = letters_[static_cast<std::size_t>(tap.slot)];
  letter.show();
  letter.setFillColor(_GOLD_);
  const Vec2 to = letter.localToContent();
  const Group stars = touch_effect_4(
      view(), {.x = to.x,
               .y = to.y,
               .amount = 12,
               .time = 900ms,
               .t_imgName = {share("star_55.png"), share("star_38.png"), share("star_39.png"), share("star_37.png")}});
  tween::to(stars, {.time = 900ms, .rotation = 360, .tag = ownTag()});
  if (tap.solved) fun_payWord();
  pointArrowAt(rules_->nextSlot());
}

// Expects at most four words, one for each place in kAcross. Buttons are stored in the order of
// area.buttons, so the index a button captures is also the one the rules are asked about.
void BeachWordBuilder::makeWordButtons(const AnswerArea& area) {
  constexpr std::array<double, 4> kAcross = {-360, -120, 120, 360};
  // The four words are set at one size, the one at which the longest keeps a margin inside its button and every
  // word's line stands within the button's outline; the buttons keep a gap between them.
  constexpr double kButtonWidth = 210, kButtonHeight = 90, kOutline = 6, kMostWordWidth = 148;
  std::vector<Group> buttons;
  std::vector<Text> words;
  double widest = 0, line = 0;
  for (const std::string& shown : area.buttons) {
    buttons.push_back(newGroup(slot(14)));
    newRoundedRect(buttons.back(), kButtonWidth, kButtonHeight, 15)
        .tinted(Color::grey(0.9))
        .stroked(kOutline, _My_1_2_);
    words.push_back(newText(buttons.back(), shown, {.size = 64}).tinted(Color::grey(0.1)));
    widest = std::max(widest, words.back().scaledSize().x);
    line = std::max(line, words.back().scaledSize().y);
  }
  // Never above 1, so short words are not blown up. With a widest word of 200 and a line of 70 the
  // limits are 0.74 and 1.2, and all four words are set at 0.74.
  const double wordScale = std::min({1.0, kMostWordWidth / widest, (kButtonHeight - kOutline) / line});
  // A second pass, because the common scale is known only after every word has been measured.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Group button = buttons[i];
    words[i].setScale(wordScale);
    button.at(centerX + kAcross[i], screenBottom + 60);
    tween::to(button, {.time = kRise, .y = centerY + 180, .transition = easing::outBack, .tag = ownTag()});
    button.onTouch([this, i](const TouchEvent& touch) {
      onWordButtonTouched(i, touch);
      return kConsume;
    });
    t_g_btn_word_.push_back({.view = button});
  }
}

// Acts on the start of a touch only. A button is marked as it is taken and is not released here,
// so each one answers once.
void BeachWordBuilder::onWordButtonTouched(std::size_t index, const TouchEvent& touch) {
  if (busy().refuses(touch) || !touch.began()) return;
  // Once the word is solved its other buttons are only pictures of words.
  if (rules_->solved() || index >= t_g_btn_word_.size()) return;
  WordButton& button = t_g_btn_word_[index];
  if (busy().refuses(touch, button.isTouch)) return;
  busy().hold(BusyFlag::kPressTime);
  button.isTouch = true;
  // A copy of the handle, since the shake's callback runs later, when the reference into
  // t_g_btn_word_ may no longer hold.
  const Group view = button.view;
  const ButtonTap result = rules_->tapButton(static_cast<int>(index));
  switch (result) {
    case ButtonTap::Ignored: return;
    case ButtonTap::Right: shake2(view); return fun_payWord();
    case ButtonTap::Wrong:
    case ButtonTap::DroppedToTiles: {
      f_audioPlay(std::string(sePath) + "blip04.mp3");
      const bool dropped = result == ButtonTap::DroppedToTiles;
      // The button disappears only after its shake, and a change to tiles waits for that too, so
      // that the child sees which word was wrong before the area is replaced.
      shake(view, [this, view, dropped] {
        view.hide();
        if (dropped) fun_makeAnswerArea();
      });
      return;
    }
  }
}

}  // namespace app
