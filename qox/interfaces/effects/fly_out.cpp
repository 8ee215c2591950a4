/*
 * Throws pieces outward from where they stand and clears them away when they are done.
 * effect_flyOut tweens one piece along a compass direction and leaves its fate to the completion
 * it is given. Both bursts get their pieces from piecesFor, prepare them and start effect_flyOut
 * for each, with a completion that leads to one shared Ending, which removes the group after the
 * last. The two-stage burst chains a second effect_flyOut from the completion of the first.
 */
#include "qox/interfaces/effects/fly_out.hpp"

#include <cmath>
#include <memory>

#include "qox/display/mPolygon.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/interfaces/effects/draws.hpp"

namespace qox {
namespace {

// A name with a slash counts as a full path. The folder is joined as it is, so it must end with
// its own separator.
std::string pathOf(const std::string& name, const std::string& folder) {
  return name.find('/') == std::string::npos ? folder + name : name;
}

// The caller's pieces, or new pictures in the group at its origin. Pictures that cannot be loaded are left out.
std::vector<Object> piecesFor(Group group, const std::vector<Object>& own, int amount,
                              const std::vector<std::string>& names, const std::string& folder) {
  // The caller's pieces are neither moved nor reparented here, and `amount` and `names` are then
  // ignored.
  if (!own.empty()) return own;
  std::vector<Object> pieces;
  for (int i = 0; i < amount && !names.empty(); ++i) {
    const Shape piece = newImage(group, pathOf(inTurn(names, i), folder));
    if (!piece) continue;
    piece.setFloating(true);  // Flying pieces must not drag the anchored group about.
    pieces.push_back(piece);
  }
  return pieces;
}

// Counts the pieces home; the last removes the group and tells the caller.
struct Ending {
  Group group;
  int remaining;
  Callback onComplete;  // The caller's, tied to its scene.
  Callback afterwards;

  // `remaining` starts at the number of pieces, so only the last call gets past the test. endEmpty
  // comes in with 0, which drops to -1 and passes too.
  void pieceDone(Object piece) {
    piece.remove();
    if (--remaining > 0) return;
    group.remove();
    if (onComplete) onComplete();
    if (afterwards) afterwards();
  }
};

// Works at once, so the visibility holds through the delay; the callback from shower then shows
// the piece as its tween starts.
void prepare(Object piece, const std::vector<Color>& colors, std::optional<bool> isDelayVisible) {
  if (!colors.empty()) piece.setFillColor(pickFrom(colors));
  if (isDelayVisible) piece.setVisible(*isDelayVisible);
}

Callback shower(Object piece, Callback onStart) {
  return [piece, onStart = std::move(onStart)] {
    piece.show();
    if (onStart) onStart();
  };
}

// With no pieces at all the burst still ends, on a later frame.
void endEmpty(const std::shared_ptr<Ending>& ending) {
  if (ending->remaining == 0) ending->group.after(1ms, [ending] { ending->pieceDone({}); });
}

}  // namespace

void effect_flyOut(Object piece, FlyOutPieceOptions options) {
  if (!piece) piece = shapeStar();
  const double angle = options.angle.value_or(randomWhole(1, 360));
  // The target is measured from the piece's place at this call, which lets a second flight carry
  // on from where the first ended.
  tween::to(piece, {.delay = options.delay,
                    .time = options.time,
                    .position = piece.position() + f_angle2Vec(angle) * options.length,
                    .xScale = options.xScale,
                    .yScale = options.yScale,
                    .rotation = options.rotation.value_or(angle),
                    .alpha = options.alpha,
                    .transition = options.transition,
                    .tag = Tag(piece),
                    .onStart = std::move(options.onStart),
                    .onComplete = std::move(options.onComplete)});
}

Group effect_group_flyOut(Owner owner, FlyOutGroupOptions options, Callback afterwards) {
  const Group group = newAnchoredGroup(stage()).at(options.x.value_or(centerX), options.y.value_or(centerY));
  const std::vector<Object> pieces =
      piecesFor(group, options.t_obj, options.amount, options.t_imgName, options.imgPath);
  auto ending =
      std::make_shared<Ending>(Ending{group, static_cast<int>(pieces.size()),
                                      owner.bindCallback(std::move(options.onComplete)), std::move(afterwards)});
  const Callback onStart = owner.bindCallback(std::move(options.onStart));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Object piece = pieces[i];
    prepare(piece, options.t_color, options.isDelayVisible);
    std::optional<double> angle = options.angle;
    // An absent angle is passed on empty, and effect_flyOut then draws a direction for each piece.
    if (angle && options.angleRange != 0) angle = around(*angle, options.angleRange);
    // `rotation` is always filled in here, so the piece does not fall back to facing its flight.
    effect_flyOut(piece, {.length = around(options.length, options.lengthRange),
                          .angle = angle,
                          .delay = options.delay,
                          .time = options.time,
                          .rotation = around(options.rotation, options.rotationRange),
                          .xScale = 0.01,
                          .yScale = 0.01,
                          .alpha = 0.01,
                          .onStart = shower(piece, i == 0 ? onStart : Callback{}),
                          .onComplete = [ending, piece] { ending->pieceDone(piece); }});
  }
  endEmpty(ending);
  return group;
}

Group effect_group_flyOutTwoStage(Owner owner, FlyOutTwoStageOptions options, Callback afterwards) {
  const Group group = newAnchoredGroup(stage()).at(options.x.value_or(centerX), options.y.value_or(centerY));
  // New pictures start on the stage, and the loop below inserts them into the group by the same
  // step as the caller's own pieces.
  std::vector<Object> pieces = piecesFor(stage(), options.t_obj, options.amount, options.t_imgName, options.imgPath);
  auto ending =
      std::make_shared<Ending>(Ending{group, static_cast<int>(pieces.size()),
                                      owner.bindCallback(std::move(options.onComplete)), std::move(afterwards)});
  const Callback onStart = owner.bindCallback(std::move(options.onStart));
  const auto draw = [](std::optional<double> angle, double range, bool isAngle) -> std::optional<double> {
    if (!angle || range == 0) return angle;
    const double drawn = around(*angle, range);
    // Adding 360 after the first remainder lifts negative draws: -30 becomes 330, and 380 becomes
    // 20. A rotation is not wrapped, since 370 and 10 are different amounts of turning.
    return isAngle ? std::fmod(std::fmod(drawn, 360) + 360, 360) : drawn;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Object piece = group.insert(pieces[i]);
    piece.setFloating(true);
    prepare(piece, options.t_color, options.isDelayVisible);
    piece.setScale(0.01);
    // The ranges of both stages are drawn now, but the second flight starts from wherever the
    // piece is when the first completes. Only this stage carries the call to pieceDone, so a piece
    // counts once.
    FlyOutPieceOptions second{.length = around(options.length_2, options.lengthRange_2),
                              .angle = draw(options.angle_2, options.angleRange_2, true),
                              .time = options.time_2,
                              .rotation = draw(options.rotation_2, options.rotationRange_2, false),
                              .xScale = 0.03,
                              .yScale = 0.03,
                              .alpha = 0.03,
                              .onComplete = [ending, piece] { ending->pieceDone(piece); }};
    effect_flyOut(piece, {.length = around(options.length, options.lengthRange),
                          .angle = draw(options.angle, options.angleRange, true),
                          .delay = options.delay,
                          .time = options.time,
                          .transition = easing::linear,
                          .rotation = draw(options.rotation, options.rotationRange, false),
                          .xScale = 1,
                          .yScale = 1,
                          .alpha = 1,
                          .onStart = shower(piece, i == 0 ? onStart : Callback{}),
                          .onComplete = [piece, second] { effect_flyOut(piece, second); }});
  }
  endEmpty(ending);
  return group;
}

}  // namespace qox
