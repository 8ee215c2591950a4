/*
 * Builds the counting view and runs it by touch or by autoplay. Both ways lead through
 * fun_sv_leftArea_touchTarget, which records the number, speaks it and has the right area rebuilt
 * with that many pictures. Counting a picture then raises countSeveral_, marks the picture and
 * replaces the title, so the title follows the count while currentNum_ keeps the number chosen.
 * Walk timers, spellings and click effects share host().tag, so one cancel of that tag ends what
 * is pending. Touches during autoplay are refused, which leaves the walk alone to change the
 * count.
 */
#include "src/unit/u_01_05_0010_word_explorer/number_view.hpp"

#include <algorithm>
#include <array>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kCardSide = 150;
constexpr double kRightAreaX = 120;
constexpr double kTitleBottom = -150;
constexpr double kTitleWidth = 400;  // Over the right area, clear of the autoplay button.
constexpr int kAreaDepth = 2;        // Just above the panel's two sheets.
constexpr Color kChosen = Color::grey(1);
constexpr Color kOther = Color::grey(0.6);
constexpr Color kDigits{0.1, 0.3, 0.6, 1};

// The pictures one is counted with, one drawn for each counting area.
constexpr std::array<std::string_view, 89> kCountingPictures = {
    "love_33.png",
    "love_30.png",
    "icon_dog_1_1.png",
    "icon_dog_1_2.png",
    "icon_duck_1_1.png",
    "icon_elephant_1_1.png",
    "icon_giraffe_1_1.png",
    "icon_koala_1_1.png",
    "icon_horse_1_2.png",
    "icon_lion_1_1.png",
    "icon_monkey_1_1.png",
    "icon_panda_1_1.png",
    "icon_penguin_1_1.png",
    "icon_rabbit_1_1.png",
    "icon_rooster_1_1.png",
    "icon_tiger_1_1.png",
    "crab_10.png",
    "book_10.png",
    "cookies_love_20.png",
    "cookies_love_11.png",
    "cookies_love_24.png",
    "cookies_love_27.png",
    "cookies_8.png",
    "cookies_5.png",
    "ball_26.png",
    "ball_27.png",
    "rocket_7.png",
    "rocket_5.png",
    "sun_.png",
    "wolf_.png",
    "ice_cream_6.png",
    "ice_cream_9.png",
    "elephant_2.png",
    "horse_.png",
    "car_.png",
    "zebra_.png",
    "squirrel_3.png",
    "quack_.png",
    "panda_1.png",
    "owl_.png",
    "monkey_.png",
    "leopard_.png",
    "lion_.png",
    "dolphin_.png",
    "cap_.png",
    "hat_.png",
    "candy_9.png",
    "candy_11.png",
    "candy_8.png",
    "candy_6.png",
    "cake_1.png",
    "bee_.png",
    "frog_6.png",
    "cake_.png",
    "ball_2.png",
    "ball_1.png",
    "banana_8.png",
    "honey_peach_5.png",
    "strawberry_6.png",
    "pear_3.png",
    "apple_2.png",
    "green_apple_.png",
    "grape_5.png",
    "green_grape_.png",
    "water_melon_3.png",
    "grape_o_.png",
    "a_slice_of_muskmelon_c_.png",
    "a_slice_of_watermelon_c_.png",
    "blueberry_c_.png",
    "grape_c_.png",
    "green_grape_c_.png",
    "kiwi_c_.png",
    "mango_c_.png",
    "muskmelon_c_.png",
    "pineapple_c_.png",
    "water_melon_c_.png",
    "apple_c_.png",
    "banana_c_.png",
    "green_apple_c_.png",
    "lemon_c_.png",
    "peach_c_.png",
    "pear_c_.png",
    "persimmon_c_.png",
    "shaddock_c_.png",
    "strawberry_c_.png",
    "unknow_c_.png",
    "unknow_c_1.png",
    "yogurt_1.png",
    "yogurt_2.png",
};

}  // namespace

// Clamped, so 0 gives "one" and 25 gives "twenty". The reference is to a static table and stays
// valid after the call.
const std::string& numberWord(int number) {
  static const std::array<std::string, 20> kWords = {
      "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",     "ten",
      "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return kWords.at(static_cast<std::size_t>(std::clamp(number, 1, 20) - 1));
}

// Places are relative to the counting area, with y growing downwards. A count of 0 or less takes
// the first branch and gets no places.
CountingLayout countingLayout(int count) {
  constexpr double kRowY = 60;
  CountingLayout layout{.pixelSize = 256, .badgeOffset = 64, .places = {}};
  if (count <= 3) {
    const double apart = count == 3 ? 240 : 256;
    // Subtracting (count - 1) / 2 centres the row on x 0: three pictures stand at -240, 0 and 240,
    // two at -128 and 128.
    for (int i = 0; i < count; ++i) layout.places.push_back({(i - (count - 1) / 2.0) * apart, kRowY});
    return layout;
  }
  if (count == 4) {
    layout.pixelSize = 165;
    for (int i = 0; i < 4; ++i) layout.places.push_back({(i - 1.5) * 165, kRowY});
    return layout;
  }
  // Rows of five, the whole block raised by half a row for each row beyond the first, so that it stays centred
  // under the title.
  const bool small = count > 15;
  layout.pixelSize = small ? 99 : 128;
  layout.badgeOffset = 32;
  const double down = small ? 99 : 128;
  const int rows = (count + 4) / 5;
  for (int i = 0; i < count; ++i) {
    // The last row may be short and is centred by itself: for 7, the second row holds 2, at x -64
    // and 64, under five that run from -256 to 256.
    const int row = i / 5, inRow = std::min(5, count - row * 5);
    const double x = (i % 5 - (inRow - 1) / 2.0) * 128;
    // For 7 the rows stand at y -4 and 124; for 18, four rows 99 apart start at -73.5, the extra
    // 15 included.
    layout.places.push_back({x, kRowY + (small ? 15 : 0) + (row - (rows - 1) / 2.0) * down});  // Clear of the title.
  }
  return layout;
}

NumberView::NumberView(ViewHost viewHost) : ExplorerView("NUMBERS", std::move(viewHost)) {
  fun_makeViewPanel(view());
  // Shows the area for 1 without speaking it or setting currentNum_, which stays empty until a
  // number is tapped or the walk begins.
  fun_make_view_rightArea(1);
  for (int number = 1; number <= 20; ++number) {
    Group card = newAnchoredGroup(view());
    Shape square = newRoundedRect(card, kCardSide, kCardSide, 15).tinted(number == 1 ? kChosen : kOther);
    Text digits = newText(card, std::to_string(number), {.size = 180, .font = Font::Bold});
    digits.tinted(kDigits);
    // Whole inside its tile: the font's line is half again as tall as the digits, room above and below them.
    constexpr double kMostLine = kCardSide + 40;
    if (digits.contentBounds().width() > kCardSide - 10) qox::f_objScaleToWidthSize(digits, kCardSide - 10);
    if (digits.scaledSize().y > kMostLine) qox::f_objScaleToHeightSize(digits, kMostLine);
    cards_.push_back({card, square});
    leftArea_t_children_.push_back(card);
  }
  leftArea_t_children_.push_back(spacer(view(), kCardSide));
  // A card is as tall as its digits' line.
  leftArea_t_children_.insert(leftArea_t_children_.begin(),
                              columnHead(view(), cards_.front().card.contentBounds().height()));
  sv_leftArea_ = qox::mScrollView({.x = -360,
                                   .y = 0,
                                   .svW = 240,
                                   .svH = 560,
                                   .t_children = leftArea_t_children_,
                                   .isOrientation = qox::Orientation::Vertical,
                                   .hideBackground = true,
                                   .isBounceEnabled = true,
                                   .fun_touchTarget = [this](const TouchEvent&) {
                                     if (host().isAutoPlay()) return host().refuseDuringAutoplay();
                                     const auto found =
                                         std::ranges::find(leftArea_t_children_, sv_leftArea_->touchTarget());
                                     // The column head at index 0 makes a card's index equal its
                                     // number. A touch on the head gives 0, on the tail spacer 21,
                                     // and no match gives 22; the range check drops all three.
                                     const auto place = static_cast<int>(found - leftArea_t_children_.begin());
                                     if (place < 1 || place > 20) return;
                                     // Ends a spelling or effect still running for the old title
                                     // before the area that holds it is removed.
                                     timer::cancel(host().tag);
                                     fun_sv_leftArea_touchTarget(place);
                                   }});
  view().insert(sv_leftArea_);
  divider(view());
  traceButton(view(), -90, [this] {
    if (host().isAutoPlay()) return host().refuseDuringAutoplay();
    timer::cancel(host().tag);
    // The cancel can stop a spelling midway, so the tint is set again before the tracing starts.
    title_.tinted(_W_);
    // Traces the word on show, which is the count so far once counting has begun: after three of
    // seven pictures it is "three".
    host().trace(currentTitleWord_);
  });
}

// Used by a tap and by the walk; number must be 1 to 20, since it indexes cards_ unchecked.
// Storing it in currentNum_ is what lets a later walk start from the number tapped last.
void NumberView::fun_sv_leftArea_touchTarget(int number) {
  currentNum_ = number;
  qox::f_audioPlayWords(numberWord(number), qox::kVoice, 2);
  for (const NumberCard& card : cards_) card.rect_bg.tinted(kOther);
  cards_[static_cast<std::size_t>(number - 1)].rect_bg.tinted(kChosen);
  fun_make_view_rightArea(number);
}

void NumberView::fun_make_view_rightArea(int count) {
  // The old group takes its pictures with it, and the list and the count are reset together so
  // that the first tap in the new area counts as one.
  if (g_rightArea_view_) g_rightArea_view_.remove();
  t_g_img_textNum_.clear();
  countSeveral_ = 0;
  g_rightArea_view_ = newGroup(stage());
  view().insertAt(kAreaDepth, g_rightArea_view_);  // Under the column and the trace button.
  g_rightArea_view_.setPosition(kRightAreaX, 0);
  titleGroup_ = newGroup(g_rightArea_view_);
  showTitle(numberWord(count));

  // Drawn once, outside the loop, so that the copies to be counted all look alike.
  const std::string picturePath =
      std::string(imagesPath) +
      std::string(kCountingPictures[static_cast<std::size_t>(randomInt(0, kCountingPictures.size() - 1))]);
  const CountingLayout layout = countingLayout(count);
  for (std::size_t i = 0; i < layout.places.size(); ++i) {
    Group picture = newAnchoredGroup(g_rightArea_view_);
    Shape image = newImage(picture, picturePath);
    qox::f_objScaleToPixelSize(image, layout.pixelSize);
    qox::Plate badge = qox::fst_newTextCircle({.radius = 32, .text = "0"});
    picture.insert(badge).at(-layout.badgeOffset, layout.badgeOffset);
    badge.setVisible(false);
    picture.at(layout.places[i].x, layout.places[i].y);
    // Captures the index, not a reference into t_g_img_textNum_, because the push_back calls of
    // later rounds can move its elements.
    picture.onTouch([this, i](const TouchEvent& touch) {
      if (host().isAutoPlay()) {
        host().refuseDuringAutoplay();
      } else if (touch.began()) {
        timer::cancel(host().tag);
        title_.tinted(_W_);
        fun_touchBegan_g_img_textNum(i);
      }
      return kConsume;
    });
    t_g_img_textNum_.push_back({picture, badge});
  }
}

// Makes a new title object for each word, so the touch handler is attached again each time.
// currentTitleWord_ changes with it, keeping the trace button on the word shown.
void NumberView::showTitle(const std::string& word) {
  currentTitleWord_ = word;
  if (title_) title_.remove();
  title_ = qox::sia_make_words(word);
  titleGroup_.insert(title_);
  fitTitle(title_, kTitleBottom, kTitleWidth);
  title_.onTouch([this](const TouchEvent& touch) {
    if (host().isAutoPlay()) {
      host().refuseDuringAutoplay();
    } else if (touch.began()) {
      spellTitle();
    }
    return kConsume;
  });
}

void NumberView::spellTitle() {
  qox::click_effect_scale_2(title_, {.time = 150ms, .tag = host().tag});
  qox::sia_playWordLetter({.target = title_, .tag = host().tag, .onComplete = [this] {
                             qox::click_effect_scale_1(title_, {.time = 150ms, .tag = host().tag});
                           }});
}

void NumberView::fun_touchBegan_g_img_textNum(std::size_t index) {
  CountingPicture& counted = t_g_img_textNum_[index];
  // A second tap shakes the picture and leaves the count as it was.
  if (counted.counted) return qox::shake(counted.picture);
  counted.counted = true;
  qox::click_effect_1(counted.picture, {.tag = host().tag, .iterations = 1});
  // Numbers follow the order of tapping, not the place: whichever picture is tapped third gets a
  // 3.
  ++countSeveral_;
  counted.g_tc_num.text_.setText(std::to_string(countSeveral_));
  counted.g_tc_num.setVisible(true);
  qox::f_audioPlayWords(numberWord(countSeveral_), qox::kVoice, 2);
  showTitle(numberWord(countSeveral_));
}

void NumberView::startWalk() { numberStep(); }

// One step schedules the counts for its number under host().tag and then the next step, so the
// walk goes on until that tag is cancelled.
void NumberView::numberStep() {
  // Starts at 1 when no number has been chosen, and brings the 21 left by the step for 20 back to
  // 1.
  if (!currentNum_ || *currentNum_ < 1 || *currentNum_ > 20) currentNum_ = 1;
  const int number = *currentNum_;
  const Object card = leftArea_t_children_[static_cast<std::size_t>(number)];
  sv_leftArea_->scrollToPosition({0, 2 * kCardSide - card.y()}, 600ms);
  fun_sv_leftArea_touchTarget(number);
  for (int k = 1; k <= number; ++k) {
    after(
        Millis(1000 * k),
        [this] {
          // Looked up when the timer fires, so the first picture not yet counted is taken; when
          // none is left, nothing happens.
          const auto next = std::ranges::find_if(t_g_img_textNum_, [](const CountingPicture& p) { return !p.counted; });
          if (next != t_g_img_textNum_.end()) {
            fun_touchBegan_g_img_textNum(static_cast<std::size_t>(next - t_g_img_textNum_.begin()));
          }
        },
        host().tag);
  }
  // Two seconds after the last count: for 5, the counts come at 1 to 5 s and the next number at 7
  // s.
  after(
      Millis(1000 * number + 2000),
      [this] {
        currentNum_ = *currentNum_ + 1;
        numberStep();
      },
      host().tag);
}

}  // namespace app::unit::word_explorer
