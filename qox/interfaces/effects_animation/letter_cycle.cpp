/*
 * Builds a row of letters as children of one view and shows them in turn from a repeating timer.
 * The constructor lays the row out; playing and stopping then work by showing and hiding those
 * children, so their order in the view is the order of the cycle. Starting goes through stopping
 * first, which cancels the earlier timer.
 */
#include "qox/interfaces/effects_animation/letter_cycle.hpp"

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {

void fun_setIndexVisible(Group group, int index, bool isVisible) {
  if (index < 1 || index > group.numChildren()) return;
  group.child(index - 1).setVisible(isVisible);
}

LetterCycle::LetterCycle(const LetterCycleOptions& options) {
  view().setAnchorChildren(true);  // Placed by the middle of the row.
  double size = options.pixelSize;
  double distance = 0;
  for (std::size_t i = 0; i < options.t_text.size(); ++i) {
    const Group holder = newAnchoredGroup(view());
    const Text letter = newText(holder, options.t_text[i], {.size = size, .font = options.font});
    f_objScaleToPixelSize(letter, size);
    letter.setRotation(options.textRotation);
    size *= options.addRate;
    // Adds this letter's half diagonal and the gap, not the previous letter's other half: halves
    // of 32 and 38.4 with a gap of 15 put the centres 47 and 100.4 from the origin.
    distance += holder.contentBounds().size().length() / 2 + options.gapPixel;
    holder.setPosition(f_angle2Vec(options.angle) * distance);
    if (!options.t_color.empty()) {
      const bool hasOwn = !options.isRandomColor && i < options.t_color.size();
      letter.setFillColor(hasOwn ? options.t_color[i] : pickFrom(options.t_color));
    }
  }
}

void LetterCycle::fun_animPlay(LetterCyclePlay play) {
  fun_animStop();
  playAnimIndex_ = 0;
  tH_anim = every(
      play.time,
      [this] {
        const int letters = view().numChildren();
        if (letters == 0) return;
        const int k = playAnimIndex_++ % letters + 1;
        // With four letters the fifth tick has k = 1 again and hides letter 4. Hiding comes before
        // showing because a single letter is its own predecessor and would otherwise stay hidden.
        fun_setIndexVisible(view(), k == 1 ? letters : k - 1, false);
        fun_setIndexVisible(view(), k, true);
      },
      play.tag.orElse(Tag(view())));
}

void LetterCycle::fun_animStop() {
  for (const Object& letter : view().children()) letter.hide();
  tH_anim.cancel();
}

Ref<LetterCycle> effect_anim_text_1(const LetterCycleOptions& options) { return make<LetterCycle>(stage(), options); }

}  // namespace qox
