/*
 * Builds a row or column of answer slots, each a stack of three pictures with the empty one
 * showing, and marks them as answers come in. setProgress picks a slot and starts its blink;
 * resetProgress stops the blinks and brings the empty look back. Both share counter_, which counts
 * from 1 and is 0 before the first answer.
 */
#include "qox/interfaces/share_interface_api/progress_row.hpp"

#include <algorithm>

#include "qox/globals/fun/scaling.hpp"

namespace qox {

ProgressRow::ProgressRow(const ProgressRowOptions& options) {
  view().setAnchorChildren(true);
  // At least one slot is built, so the division by total and the clamp in setProgress hold.
  const int total = std::max(options.total, 1);
  for (int i = 0; i < total; ++i) {
    Slot slot{.group = newAnchoredGroup(view())};
    slot.empty = newImage(slot.group, options.empty);
    slot.right = newImage(slot.group, options.right).hidden();
    slot.wrong = newImage(slot.group, options.wrong).hidden();
    if (options.maxSize) {
      for (const Shape& picture : {slot.empty, slot.right, slot.wrong}) {
        f_objScaleToPixelSize(picture, *options.maxSize / total);
      }
    }
    const bool isRow = options.placeType == Orientation::Horizontal;
    const double step = (isRow ? slot.group.width() : slot.group.height()) + options.intervalSize;
    // Slots 50 wide with a gap of 6 stand at 0, 56 and 112.
    slot.group.setPosition(isRow ? step * i : 0, isRow ? 0 : step * i);
    slots_.push_back(slot);
  }
}

void ProgressRow::setProgress(std::optional<int> index, bool isRight) {
  const int total = getTotal();
  if (!index) {
    if (++counter_ > total) {
      // Past the end nothing blinks: with 10 slots, an eleventh call leaves the counter at 10.
      counter_ = total;
      return;
    }
    index = counter_;
  } else {
    counter_ = *index;
  }
  Slot& slot = slots_[static_cast<std::size_t>(std::clamp(*index, 1, total) - 1)];
  const Shape empty = slot.empty, mark = isRight ? slot.right : slot.wrong;
  // Nine flips, 300 ms apart: the slot blinks and rests on its mark.
  slot.tH_ = repeat(300ms, 9, [empty, mark](int) {
    // From the empty look, an odd number of flips ends on the mark; an even one would end on empty
    // again.
    empty.setVisible(!empty.isVisible());
    mark.setVisible(!mark.isVisible());
  });
}

void ProgressRow::resetProgress() {
  counter_ = 0;
  for (Slot& slot : slots_) {
    // Cancelled first, or a running blink would go on flipping the pictures after the reset.
    slot.tH_.cancel();
    slot.empty.show();
    slot.right.hide();
    slot.wrong.hide();
  }
}

Ref<ProgressRow> sia_make_progressView(const ProgressRowOptions& options) {
  return make<ProgressRow>(stage(), options);
}

}  // namespace qox
