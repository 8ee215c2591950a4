/*
 * Lays the colour words out as tinted blobs on a strip and keeps one of them as the current
 * choice. A tap and the autoplay walk both set `currentColorTouchTarget_` and then run
 * `fun_touchTarget`, which speaks, writes and centres the colour. The place chosen is written
 * through a reference owned by the scene, so it outlasts this view. Spelling, effects and walk
 * steps share the host's tag, and cancelling that tag stops them together.
 */
#include "src/unit/u_01_05_0010_word_explorer/colour_view.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "src/unit/u_01_05_0010_word_explorer/categories.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kBlobSize = 384;
constexpr double kTitleBottom = -150;
constexpr Millis kWalkStep = 2000ms;

// Relies on "COLORS" being a key in the category table, as the search result is dereferenced
// directly.
const Category& colours() { return *std::ranges::find(categories(), std::string_view("COLORS"), &Category::key); }

}  // namespace

// `walkedIndex` is kept as a reference, so the caller's variable must outlive the view.
ColourView::ColourView(ViewHost viewHost, std::optional<int>& walkedIndex)
    : ExplorerView("COLORS", std::move(viewHost)), currentColorTouchItemIndex_(walkedIndex) {
  fun_makeViewPanel(view());
  t_children_.push_back(spacer(view(), 288));
  for (const std::string& word : wordsOf(colours())) {
    Group blob = newAnchoredGroup(view());
    Shape paint = newImage(blob, fmt::format("{}oil_paint_{}.png", imagesPath, randomInt(1, 11)));
    qox::f_objScaleToPixelSize(paint, kBlobSize);
    // Each blob leans its own way; only a little, for the paint pictures are tins, tubes and brushes with an up.
    paint.setRotation(randomInt(-20, 20));
    // A word the palette does not know leaves its blob in the picture's own colours.
    if (const Color* colour = colorOfWord(word)) paint.tinted(*colour);
    blob.onTouch([this, blob](const TouchEvent& touch) {
      if (touch.began()) {
        // Stops a spelling still running on the old title before a new title replaces it. During
        // autoplay the same tag carries the walk's next step, so cancelling here would end the
        // walk.
        if (!host().isAutoPlay()) timer::cancel(host().tag);
        currentColorTouchTarget_ = blob;
      }
      return !kConsume;
    });
    blobs_.push_back({blob, lowered(word)});
    t_children_.push_back(blob);
  }
  t_children_.push_back(spacer(view(), 288));
  strip_ = pictureStrip(view(), t_children_, [this](Object touched) {
    // The spacers at both ends are children of the strip too; they are no blobs and give 0.
    if (indexOf(touched) == 0) return;
    currentColorTouchTarget_ = touched;
    fun_touchTarget();
  });
  // The trace button works before any tap, because the first blob counts as chosen from the start.
  currentColorTouchTarget_ = blobs_.front().blob;
  traceButton(view(), -90, [this] {
    if (host().isAutoPlay()) return host().refuseDuringAutoplay();
    if (title_) {
      timer::cancel(host().tag);
      // The cancelled spelling can no longer restore the word's colour, so it is reset here.
      title_.tinted(_W_);
    }
    host().trace(blobs_[static_cast<std::size_t>(indexOf(currentColorTouchTarget_) - 1)].word);
  });
}

int ColourView::indexOf(Object blob) const {
  const auto found = std::ranges::find(blobs_, blob, &Blob::blob);
  return found == blobs_.end() ? 0 : static_cast<int>(found - blobs_.begin()) + 1;
}

// The current target must be a blob: with place 0 the lookup below would fall outside the list.
// The strip's callback filters the spacers out, and the walk takes its target from `blobs_`.
void ColourView::fun_touchTarget() {
  const int index = indexOf(currentColorTouchTarget_);
  currentColorTouchItemIndex_ = index;
  const std::string& word = blobs_[static_cast<std::size_t>(index - 1)].word;
  qox::f_audioPlayWords(word, qox::kVoice, 2);
  showTitle(word);
  qox::click_effect_rotation_1(currentColorTouchTarget_, {.tag = host().tag});
  // Brings the blob to x = 480: one at x = 900 needs the strip at -420.
  strip_->scrollToPosition({480 - currentColorTouchTarget_.x(), 0}, 600ms);
}

void ColourView::showTitle(const std::string& word) {
  if (title_) title_.remove();
  title_ = qox::sia_make_words(word);
  view().insert(title_);
  fitTitle(title_, kTitleBottom);
  title_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && !host().isAutoPlay()) {
      qox::click_effect_scale_2(title_, {.time = 150ms, .tag = host().tag});
      qox::sia_playWordLetter({.target = title_, .tag = host().tag, .onComplete = [this] {
                                 qox::click_effect_scale_1(title_, {.time = 150ms, .tag = host().tag});
                               }});
    }
    return kConsume;
  });
}

void ColourView::startWalk() { walkStep(); }

void ColourView::walkStep() {
  // An unset place becomes 1, and `index` refers to the stored value, so the wrap on the next line
  // changes the scene's copy as well. With 10 blobs, place 11 turns into 1.
  int& index = currentColorTouchItemIndex_.emplace(currentColorTouchItemIndex_.value_or(1));
  if (index < 1 || index > static_cast<int>(blobs_.size())) index = 1;
  currentColorTouchTarget_ = blobs_[static_cast<std::size_t>(index - 1)].blob;
  fun_touchTarget();
  after(
      kWalkStep,
      [this] {
        // Adds to the place as it stands when the timer fires, so a blob chosen in the meantime
        // moves the walk on from there.
        currentColorTouchItemIndex_ = *currentColorTouchItemIndex_ + 1;
        walkStep();
      },
      host().tag);
}

}  // namespace app::unit::word_explorer
