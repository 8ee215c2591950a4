/*
 * Shows a text inside a group, and moves, scales and fades that group in one tween, which removes
 * it at the end. The text has its own fitting scale, which the group's scale leaves untouched. The
 * colour change is a separate tween on the text, with the same delay and time.
 */
#include "qox/interfaces/effects_animation/floating_text.hpp"

#include <cmath>

#include "qox/extensions/transition_color.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace qox {

Group effect_anim_text_floating_1(Owner owner, FloatingTextOptions options) {
  const Group group = newAnchoredGroup(stage());
  // The font size only sets how sharp the letters are; the pixel size decides how big they show.
  const double length = static_cast<double>(options.text.size());
  // `Good` at 300 gives floor(300 / 3 + 0.5) = 100. The test keeps a one-byte text from dividing
  // by 0 and an empty one from a negative size. The length counts bytes, not letters.
  const double fontSize = length > 1 ? std::floor(options.pixelSize / (length - 1) + 0.5) : options.pixelSize;
  const Text text = newText(group, options.text, {.size = fontSize, .font = Font::Bold});
  f_objScaleToPixelSize(text, options.pixelSize);
  text.setFillColor(options.fromColor);
  if (options.toColor) {
    transition::fromToColor(text, {.fromColor = options.fromColor,
                                   .toColor = *options.toColor,
                                   .time = options.time,
                                   .delay = options.delay,
                                   .transition = options.transition});
  }
  const Vec2 start{options.sX.value_or(centerX), options.sY.value_or(centerY)};
  group.setPosition(start);
  if (!options.isDelayShow) group.hide();
  tween::to(group, {.delay = options.delay,
                    .time = options.time,
                    .position = Vec2{options.eX.value_or(start.x), options.eY.value_or(start.y - 240)},
                    .xScale = options.xScale,
                    .yScale = options.yScale,
                    .rotation = options.rotation,
                    .alpha = options.alpha,
                    .transition = options.transition,
                    .tag = options.tag.orElse(Tag(group)),
                    .onStart =
                        [group, options, onStart = owner.bindCallback(options.onStart)] {
                          // The start values are set when the delay ends; a text shown during the
                          // delay keeps the group's own scale and alpha until then.
                          group.show();
                          group.setScale(options.xScaleS, options.yScaleS);
                          group.setAlpha(options.alphaS);
                          if (onStart) onStart();
                        },
                    .onComplete =
                        [group, onComplete = owner.bindCallback(options.onComplete)] {
                          // The removal stands outside the bound callback, so it does not depend
                          // on the owner.
                          if (onComplete) onComplete();
                          group.remove();
                        }});
  return group;
}

}  // namespace qox
