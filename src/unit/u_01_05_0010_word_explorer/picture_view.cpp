/*
 * Runs a strip in which pictures and spacers alternate. A tap or a walk step sets
 * current_tWbSv_TouchTarget_ and then calls fun_touchTarget, which turns that picture into a place
 * in words_ and from it speaks, writes the title and scrolls. The walk schedules its next step
 * under host().tag, so touches cancel that tag only outside autoplay.
 */
#include "src/unit/u_01_05_0010_word_explorer/picture_view.hpp"

#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kPictureSize = 384;
constexpr double kTitleBottom = -150;
constexpr double kTitleHeight = 90;
constexpr double kTitleWidth = 620;  // Between the back and autoplay buttons.
constexpr Millis kWalkStep = 2000ms;

}  // namespace

PictureView::PictureView(std::string categoryKey, const std::vector<std::string>& words, ViewHost viewHost)
    : ExplorerView(std::move(categoryKey), std::move(viewHost)), words_(words) {
  fun_makeViewPanel(view());
  // Without words, strip_ and t_children_ stay empty, a state that startWalk checks for.
  if (words_.empty()) return;
  t_children_.push_back(spacer(view(), 273));
  for (std::size_t i = 0; i < words_.size(); ++i) {
    // A spacer between neighbours puts picture n at index 2n - 1, the spacing that indexOf and
    // walkStep rely on.
    if (i > 0) t_children_.push_back(spacer(view(), 150));
    Group picture = newAnchoredGroup(view());
    qox::WordPicture image = words::englishWordList().fun_getWordImage(words_[i], key());
    picture.insert(image);
    qox::f_objScaleToPixelSize(image, kPictureSize);
    // A finger that lands on a picture stops a spelling and chooses the picture for the trace button, even when it
    // goes on to drag the strip; the strip decides whether it was a tap.
    picture.onTouch([this, picture](const TouchEvent& touch) {
      if (touch.began()) {
        if (!host().isAutoPlay()) timer::cancel(host().tag);
        current_tWbSv_TouchTarget_ = picture;
      }
      return !kConsume;
    });
    t_children_.push_back(picture);
  }
  t_children_.push_back(spacer(view(), 273));
  strip_ = pictureStrip(view(), t_children_, [this](Object touched) {
    if (indexOf(touched) == 0) return;
    current_tWbSv_TouchTarget_ = touched;
    fun_touchTarget();
  });
  // Gives the trace button and the walk a picture before any tap.
  current_tWbSv_TouchTarget_ = t_children_[1];
  traceButton(view(), -90, [this] {
    if (host().isAutoPlay()) return host().refuseDuringAutoplay();
    if (title_) {
      timer::cancel(host().tag);
      title_.tinted(_W_);
    }
    host().trace(words_[static_cast<std::size_t>(indexOf(current_tWbSv_TouchTarget_) - 1)]);
  });
}

// For three words the list has seven entries with pictures at 1, 3 and 5, so place 3 gives 2. A
// missing object gives place 7, which is odd, hence the separate test for the end.
int PictureView::indexOf(Object picture) const {
  const auto found = std::ranges::find(t_children_, picture);
  const auto place = static_cast<int>(found - t_children_.begin());
  return found == t_children_.end() || place % 2 == 0 ? 0 : place / 2 + 1;
}

// The target must be a picture, as an index of 0 would read before the start of words_. The index
// is stored because the walk counts on from it: after the fifth picture comes the sixth.
void PictureView::fun_touchTarget() {
  if (!host().isAutoPlay()) timer::cancel(host().tag);
  current_tWbSv_TouchItemIndex_ = indexOf(current_tWbSv_TouchTarget_);
  const std::string& word = words_[static_cast<std::size_t>(current_tWbSv_TouchItemIndex_ - 1)];
  qox::f_audioPlayWords(word, qox::kVoice, 2);
  showTitle(word);
  qox::click_effect_rotation_1(current_tWbSv_TouchTarget_, {.tag = host().tag});
  strip_->scrollToPosition({480 - current_tWbSv_TouchTarget_.x(), 0}, 600ms);
}

void PictureView::showTitle(const std::string& word) {
  if (title_) title_.remove();
  title_ = qox::sia_make_words(lowered(word));
  view().insert(title_);
  if (const double height = title_.contentBounds().height(); height > kTitleHeight) {
    qox::f_objScaleToHeightSize(title_, kTitleHeight);
  }
  // Measured again after any fitting to height, so a word that is narrow enough by then is left
  // alone.
  if (title_.contentBounds().width() > kTitleWidth) qox::f_objScaleToWidthSize(title_, kTitleWidth);  // Long words.
  title_.at(0, kTitleBottom);
  title_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !host().isAutoPlay()) spellTitle();
    return kConsume;
  });
}

void PictureView::spellTitle() {
  qox::click_effect_scale_2(title_, {.time = 150ms, .tag = host().tag});
  qox::sia_playWordLetter({.target = title_, .tag = host().tag, .onComplete = [this] {
                             qox::click_effect_scale_1(title_, {.time = 150ms, .tag = host().tag});
                           }});
}

void PictureView::startWalk() {
  if (t_children_.empty()) return;
  current_tWbSv_TouchItemIndex_ = std::max(1, indexOf(current_tWbSv_TouchTarget_));
  walkStep();
}

void PictureView::walkStep() {
  // The list has 2n + 1 entries, so for three words an index of 4 gives 8 > 6 and the walk returns
  // to the first.
  if (2 * current_tWbSv_TouchItemIndex_ > static_cast<int>(t_children_.size()) - 1) current_tWbSv_TouchItemIndex_ = 1;
  current_tWbSv_TouchTarget_ = t_children_[static_cast<std::size_t>(2 * current_tWbSv_TouchItemIndex_ - 1)];
  fun_touchTarget();
  after(
      kWalkStep,
      [this] {
        ++current_tWbSv_TouchItemIndex_;
        walkStep();
      },
      host().tag);
}

}  // namespace app::unit::word_explorer
