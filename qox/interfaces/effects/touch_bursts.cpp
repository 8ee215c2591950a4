/*
 * Builds each preset from one or more fly-out or fly-in groups placed inside a single outer group.
 * A Holder makes the outer group, `outward` or `inward` translates the options, the preset adjusts
 * the result for each burst, and the finished burst goes to `hold`. Each burst also gets a
 * callback from `expect`, and the last of these to run removes the outer group.
 */
#include "qox/interfaces/effects/touch_bursts.hpp"

#include <cmath>
#include <memory>

#include "qox/interfaces/effects/draws.hpp"
#include "qox/interfaces/effects/fly_in.hpp"
#include "qox/interfaces/effects/fly_out.hpp"

namespace qox {
namespace {

// The outer group that holds a preset's bursts at its origin; it goes when the last of them has gone.
class Holder {
 public:
  explicit Holder(const std::optional<double>& x, const std::optional<double>& y)
      : group_(newAnchoredGroup(stage()).at(x.value_or(centerX), y.value_or(centerY))),
        left_(std::make_shared<int>(0)) {}

  Group group() const { return group_; }

  // Call this once per burst, and make all the calls before the first burst can end: a callback
  // that ran between two calls could bring the count back to 0 and remove the group too soon.
  // Three bursts raise it to 3, and their ends take it down to 0.
  Callback expect() {
    ++*left_;
    return [group = group_, left = left_] {
      if (--*left == 0) group.remove();
    };
  }

  void hold(Group burst) const { group_.insert(burst).setFloating(true); }

 private:
  Group group_;
  // Shared with the callbacks, which outlive the Holder, a local of each preset.
  std::shared_ptr<int> left_;
};

// The 0, 0 is the holder's origin; `options.x` and `options.y` have already been used to place the
// holder.
FlyOutGroupOptions outward(const TouchOutOptions& options) {
  return {.x = 0,
          .y = 0,
          .amount = options.amount,
          .t_imgName = options.t_imgPathName,
          .imgPath = std::string(imagesPath),
          .t_color = options.t_color,
          .isDelayVisible = false,
          .time = options.time.value_or(3000ms),
          .length = options.length.value_or(90),
          .lengthRange = options.lengthRange.value_or(15),
          .angle = options.angle.value_or(0),
          .angleRange = options.angleRange.value_or(180),
          .rotation = 0,
          .rotationRange = 1800};
}

FlyInGroupOptions inward(const TouchInOptions& options, Tag tag) {
  return {.x = 0,
          .y = 0,
          .amount = options.amount,
          .isDelayVisible = options.isDelayVisible,
          .delay = options.delay,
          .time = options.time,
          .tag = tag,
          .transition = options.transition,
          .angle = options.angle,
          .angleRange = options.angleRange.value_or(180),
          .length = options.length,
          .lengthRange = options.lengthRange,
          .insideLength = options.insideLength,
          .insideLengthRange = options.insideLengthRange,
          .rotation = options.rotation,
          .t_color = options.t_color,
          .t_imgName = options.t_imgName,
          .onStart = options.onStart,
          .onComplete = options.onComplete};
}

// Rounds to the nearest whole, so the parts may not add up to the amount: 36 in 3 gives 12 each,
// 40 in 3 gives 13 each and 39 in all.
int share(int amount, int parts) { return static_cast<int>(std::lround(double(amount) / std::max(1, parts))); }

}  // namespace

Group touch_effect_1(Owner owner, TouchOutOptions options) {
  Holder holder(options.x, options.y);
  holder.hold(effect_group_flyOut(owner, outward(options), holder.expect()));
  return holder.group();
}

Group touch_effect_2(Owner owner, TouchOutOptions options) {
  Holder holder(options.x, options.y);
  const double length = options.length.value_or(60);
  for (int i = 0; i < options.severalLayers; ++i) {
    FlyOutGroupOptions ring = outward(options);
    // By default the ring lengths are 60, 120 and 180 and the delays 0, 300 and 600 ms. Each ring
    // gets the full amount, so 36 means 108 stars.
    ring.length = length + i * options.eachLayersLength;
    ring.lengthRange = options.lengthRange.value_or(0);
    ring.delay = options.eachDelay * i;
    holder.hold(effect_group_flyOut(owner, std::move(ring), holder.expect()));
  }
  return holder.group();
}

Group touch_effect_3(Owner owner, TouchOutOptions options) {
  Holder holder(options.x, options.y);
  const double base = options.angle.value_or(randomWhole(0, 359));  // Drawn once, so the jets keep their spacing.
  for (int i = 0; i < options.severalSpray; ++i) {
    FlyOutGroupOptions jet = outward(options);
    jet.amount = share(options.amount, options.severalSpray);
    jet.time = options.time.value_or(900ms);
    jet.length = options.length.value_or(90);
    jet.lengthRange = options.lengthRange.value_or(60);
    // From a base of 50, three jets point to 50, 170 and 290; 360.0 keeps the fractions when the
    // count does not divide evenly.
    jet.angle = base + i * 360.0 / options.severalSpray;
    jet.angleRange = options.angleRange.value_or(0);
    holder.hold(effect_group_flyOut(owner, std::move(jet), holder.expect()));
  }
  return holder.group();
}

Group touch_effect_4(Owner owner, TouchInOptions options) {
  Holder holder(options.x, options.y);
  const Tag tag = options.tag.orElse(Tag(holder.group()));
  holder.hold(effect_group_flyIn(owner, inward(options, tag), holder.expect()));
  return holder.group();
}

Group touch_effect_5(Owner owner, TouchInOptions options) {
  Holder holder(options.x, options.y);
  // One tag for all the layers; its default needs the outer group, so the Holder comes first.
  const Tag tag = options.tag.orElse(Tag(holder.group()));
  for (int i = 0; i < options.severalLayers; ++i) {
    FlyInGroupOptions layer = inward(options, tag);
    layer.delay = options.delay + options.eachLayersDelay * i;
    // By default the layers start at 600, 720 and 840 and stop at 90, 210 and 330, so each later
    // ring settles outside the one before.
    layer.length = options.length + i * options.eachLayersLength;
    layer.insideLength = options.insideLength + i * options.eachLayersInsideLength;
    holder.hold(effect_group_flyIn(owner, std::move(layer), holder.expect()));
  }
  return holder.group();
}

Group touch_effect_6(Owner owner, TouchInOptions options) {
  Holder holder(options.x, options.y);
  const Tag tag = options.tag.orElse(Tag(holder.group()));
  for (int i = 0; i < options.severalSpray; ++i) {
    FlyInGroupOptions spray = inward(options, tag);
    spray.amount = share(options.amount, options.severalSpray);
    // By default 12 stars each from 0, 120 and 240; unlike in `touch_effect_3`, an angle left out
    // is not drawn at random.
    spray.angle = options.angle + i * 360.0 / options.severalSpray;
    spray.angleRange = options.angleRange.value_or(30);
    holder.hold(effect_group_flyIn(owner, std::move(spray), holder.expect()));
  }
  return holder.group();
}

}  // namespace qox
