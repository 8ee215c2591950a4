/*
 * Flips an object by negating one of its scales while turning it, and for a group swaps the
 * visible child half-way. effect_spinMirroring_1 makes one flip, effect_spinMirroring_2 restarts
 * itself through `onRepeat`, and effect_objSpinMirroringFall runs that loop beside a falling tween
 * until the piece is removed. The flip count and face indices live on the object, so they carry
 * over from one flip to the next.
 */
#include "qox/interfaces/effects/spin_mirroring.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {
namespace {

// The faces: the first flip hides every child, then each flip shows the next in turn.
void switchFace(Group group, int flip) {
  const int faces = group.numChildren();
  SpinMirroringState& state = group.extra<SpinMirroringState>();
  if (flip == 1) {
    for (const Object& face : group.children()) face.hide();
  }
  // Faces count from 1 and `child` from 0. With three faces, flips 1 to 4 show faces 1, 2, 3 and
  // 1.
  const int shown = (flip - 1) % faces + 1;
  // Hiding comes before showing, so the face stays visible when both are the same one.
  group.child(state.spinMirroring_currentIndex - 1).hide();
  group.child(shown - 1).show();
  state.spinMirroring_previousIndex = state.spinMirroring_currentIndex;
  state.spinMirroring_currentIndex = shown;
}

}  // namespace

void effect_spinMirroring_1(Object object, SpinMirroringOptions options) {
  const Millis time = options.time.value_or(Millis(600 + 30 * randomInt(0, 10)));
  const double turn = options.rotation.value_or(90 + 45 * randomInt(0, 6));
  const int axis = options.isXOrY.value_or(randomInt(0, 1));
  double target = object.rotation() + turn;
  if (target > 360) target -= 360;
  const Vec2 scale = object.scale();
  // A flip is counted once, when its tween starts; the face switch half-way reads that count.
  const Group group = asGroup(object);
  tween::to(object, {.time = time,
                     .xScale = axis == 0 ? -scale.x : scale.x,
                     .yScale = axis == 0 ? scale.y : -scale.y,
                     .rotation = target,
                     .tag = options.tag.orElse(Tag(object)),
                     .onStart =
                         [object, group, time] {
                           const int flip = ++object.extra<SpinMirroringState>().spinMirroring_count;
                           if (group && group.numChildren() >= 2) {
                             group.after(time / 2, [group, flip] { switchFace(group, flip); });
                           }
                         },
                     .onComplete =
                         [onComplete = std::move(options.onComplete), onRepeat = std::move(options.onRepeat)] {
                           if (onComplete) onComplete();
                           if (onRepeat) onRepeat();
                         }});
}

void effect_spinMirroring_2(Object object, SpinMirroringOptions options) {
  if (!object) return;
  // The options are copied before `onRepeat` is replaced, so the copies do not nest from round to
  // round. Values left empty stay empty in the copy, and each flip draws its own.
  options.onRepeat = [object, options] { effect_spinMirroring_2(object, options); };
  effect_spinMirroring_1(object, std::move(options));
}

void effect_objSpinMirroringFall(Object piece, SpinFallOptions options) {
  const double startX = options.startX.value_or(randomWhole(centerX - 450, centerX + 450));
  const Vec2 start{startX, options.startY.value_or(screenTop - piece.height())};
  const Vec2 end{options.endX.value_or(randomWhole(startX - 300, startX + 300)),
                 options.endY.value_or(screenBottom + piece.height())};
  const double longer = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y));
  // A fall of 1000 units at a drawn 4 ms per unit takes 4000 ms.
  const Millis time = options.time.value_or(Millis(longer * randomWhole(3, 6)));
  if (!options.t_color.empty()) piece.setFillColor(pickFrom(options.t_color));
  piece.setPosition(start);
  const Tag tag = options.tag.orElse(Tag(piece));
  // A time given by the caller is used for each flip as well as for the fall. The flips change
  // scale and rotation and the fall only the position, so the two tweens can run together.
  effect_spinMirroring_2(piece,
                         {.time = options.time, .rotation = options.rotation, .isXOrY = options.isXOrY, .tag = tag});
  tween::to(
      piece,
      {.time = time, .position = end, .tag = tag, .onComplete = [piece, onComplete = std::move(options.onComplete)] {
         piece.remove();  // And its flips with it.
         if (onComplete) onComplete();
       }});
}

}  // namespace qox
