/*
 * Sends pieces inward from a ring to a meeting point and removes each one once it has arrived.
 * effect_flyIn handles one piece: it picks a compass direction, puts the piece out along it and
 * tweens it to its stopping point. effect_group_flyIn loads pictures into a group and starts
 * effect_flyIn for each at its own angle. Their completions share one counter, and the piece that
 * brings it to zero takes the group down.
 */
#include "qox/interfaces/effects/fly_in.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/display/mPolygon.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {
namespace {

// Negative angles are raised a turn at a time and larger ones reduced by remainder, so the result
// lies from 0 to 360 with both ends possible: -90 gives 270, 725 gives 5 and 360 stays 360.
double intoCompass(double angle) {
  while (angle < 0) angle += 360;
  if (angle > 360) angle = std::fmod(angle, 360);
  return angle;
}

// The stopping point pushed onto the square of half-side `inside`; on a diagonal both sides apply: a corner.
Vec2 ontoSquare(Vec2 target, Vec2 centre, double a, double inside) {
  // Only the coordinate across the side is replaced; the other keeps its value from the circle.
  // With the centre at (100, 100) and `inside` 50, 90 degrees sets x to 150, while 45 degrees
  // meets two conditions and gives (150, 50).
  if (a >= 45 && a <= 135) target.x = centre.x + inside;
  if (a >= 225 && a <= 315) target.x = centre.x - inside;
  if (a >= 135 && a <= 225) target.y = centre.y + inside;
  if (a >= 315 || a <= 45) target.y = centre.y - inside;
  return target;
}

}  // namespace

void effect_flyIn(Object piece, FlyInPieceOptions options) {
  if (!piece) piece = shapeStar();
  // Read before the piece is moved, since the default meeting point is where it stands now.
  const Vec2 centre{options.x.value_or(piece.x()), options.y.value_or(piece.y())};
  const double length = around(options.length, options.lengthRange);
  const double inside = around(options.insideLength, options.insideLengthRange);
  const double a = intoCompass(options.angle ? around(*options.angle, options.angleRange) : randomWhole(1, 360));
  const Vec2 direction = f_angle2Vec(a);
  piece.setPosition(centre + direction * length);
  Vec2 target = centre + direction * inside;
  if (options.isSquare) target = ontoSquare(target, centre, a, inside);

  auto finish = [piece, onComplete = std::move(options.onComplete)] {
    piece.remove();
    if (onComplete) onComplete();
  };
  tween::to(piece, {.delay = options.delay,
                    .time = options.time,
                    .position = target,
                    .xScale = options.xScale,
                    .yScale = options.yScale,
                    .rotation = around(options.rotation, options.rotationRange),
                    .alpha = options.alpha,
                    .transition = options.transition,
                    .tag = options.tag.orElse(Tag(piece)),
                    .onStart =
                        [piece, isVisible = options.isDelayVisible, onStart = std::move(options.onStart)] {
                          if (isVisible) piece.setVisible(*isVisible);
                          if (onStart) onStart();
                        },
                    .onComplete =
                        [piece, hook = std::move(options.onCompleteTransition), finish] {
                          // With a hook the piece stays until the hook calls `finish`; if it never
                          // does, the piece is not removed here and a burst counting on it does
                          // not end.
                          if (hook) return hook(piece, finish);
                          finish();
                        }});
}

Group effect_group_flyIn(Owner owner, FlyInGroupOptions options, Callback afterwards) {
  const Vec2 centre{options.x.value_or(centerX), options.y.value_or(centerY)};
  const Group group = newAnchoredGroup(stage()).at(centre);
  const Tag tag = options.tag.orElse(Tag(group));

  std::vector<Shape> pieces;
  double largest = 0;
  for (int i = 0; i < options.amount && !options.t_imgName.empty(); ++i) {
    const Shape piece = newImage(group, inTurn(options.t_imgName, i));
    if (!piece) continue;  // A picture that cannot be loaded is left out.
    largest = std::max({largest, piece.width(), piece.height()});
    pieces.push_back(piece);
  }
  // Holds the group's box still around the meeting point while the pieces move.
  const Shape holder = newCircle(group, std::abs(options.length + options.lengthRange + largest / 2)).at(centre);
  holder.hide();
  holder.toBack();

  // A range of 90 either way gives a span of 180; the default 180 leaves remainder 0, which is
  // read as a full 360.
  const double span = std::fmod(2 * options.angleRange, 360) == 0 ? 360 : std::fmod(2 * options.angleRange, 360);
  const double step = span / options.amount;
  auto remaining = std::make_shared<int>(static_cast<int>(pieces.size()));
  Callback onComplete = [caller = owner.bindCallback(std::move(options.onComplete)), afterwards] {
    if (caller) caller();
    if (afterwards) afterwards();
  };
  Callback onStart = owner.bindCallback(std::move(options.onStart));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Shape piece = pieces[i];
    piece.setFloating(true);
    if (!options.t_color.empty()) piece.setFillColor(pickFrom(options.t_color));
    // Set here to hold through the delay and not passed on, because effect_flyIn applies it only
    // as the tween starts, when the piece is to be shown.
    if (options.isDelayVisible) piece.setVisible(*options.isDelayVisible);
    // The half step centres each piece in its own slice. For angle 0, range 180 and 36 pieces the
    // step is 10, so they run from -175 to 175, and intoCompass turns the first into 185.
    const double angle =
        options.angleRange == 0 ? options.angle : options.angle - options.angleRange + step * (double(i) + 0.5);
    effect_flyIn(piece, {.x = centre.x,
                         .y = centre.y,
                         .length = options.length,
                         .lengthRange = options.lengthRange,
                         .insideLength = options.insideLength,
                         .insideLengthRange = options.insideLengthRange,
                         .angle = std::round(angle),
                         .isSquare = options.isSquare,
                         .delay = options.delay,
                         .time = options.time,
                         .tag = tag,
                         .transition = options.transition,
                         .rotation = options.rotation,
                         .rotationRange = options.rotationRange,
                         .xScale = options.xScale,
                         .yScale = options.yScale,
                         .alpha = options.alpha,
                         .onStart =
                             [piece, onStart = i == 0 ? onStart : Callback{}] {
                               piece.show();
                               if (onStart) onStart();
                             },
                         .onComplete =
                             [group, remaining, onComplete] {
                               if (--*remaining > 0) return;
                               group.remove();
                               if (onComplete) onComplete();
                             },
                         .onCompleteTransition = options.onCompleteTransition});
  }
  // Without pieces there is no completion to count, so a timer on the group ends the burst, after
  // the caller has been handed the group.
  if (pieces.empty())
    group.after(1ms, [group, onComplete] {
      group.remove();
      if (onComplete) onComplete();
    });
  return group;
}

}  // namespace qox
