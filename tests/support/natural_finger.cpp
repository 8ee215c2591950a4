/*
 * Turns a stroke, given as a list of points, into timed finger steps. Path measures the stroke by
 * length, so both trace builders can ask for the point at any distance along it and for the
 * direction across it. naturalTrace adds a landing offset, a wobble and waits taken from a
 * FingerStyle, while strayTrace is fixed and uses no chance. Random numbers come from one shared
 * generator, so changing the order or number of draws changes what a seed replays.
 */
#include "support/natural_finger.hpp"

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

using engine::Vec2;

double uniform(std::mt19937& random, double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(random);
}

// The stroke as a path: where it is and which way it goes at a length along it.
class Path {
 public:
  // lengths_ holds the distance from the start to each point: (0,0), (3,4), (3,10) give 0, 5, 11.
  // at(8) then lies halfway between the last two, at (3,7).
  explicit Path(const std::vector<Vec2>& points) : points_(points) {
    lengths_.push_back(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
      lengths_.push_back(lengths_.back() + (points_[i] - points_[i - 1]).length());
    }
  }
  double length() const { return lengths_.back(); }
  Vec2 at(double along) const {
    const std::size_t i = segment(along);
    if (i + 1 >= points_.size()) return points_.back();
    const double span = lengths_[i + 1] - lengths_[i];
    return engine::mix(points_[i], points_[i + 1], span > 0 ? (along - lengths_[i]) / span : 0);
  }
  // A unit vector across the way, to the left of it.
  Vec2 across(double along) const {
    // At the very end segment gives the last point, which has no next one, so the last stretch is
    // used instead. This needs at least two points, or size() - 2 wraps round.
    const std::size_t i = std::min(segment(along), points_.size() - 2);
    const Vec2 way = points_[i + 1] - points_[i];
    const double length = way.length();
    return length > 0 ? Vec2{-way.y / length, way.x / length} : Vec2{};
  }

 private:
  std::size_t segment(double along) const {
    // upper_bound passes over equal lengths, so repeated points are skipped. With lengths 0, 5,
    // 11, a distance of 5 gives 1, and 11 gives 2, the last point.
    const auto upper = std::ranges::upper_bound(lengths_, along);
    return upper == lengths_.begin() ? 0 : static_cast<std::size_t>(upper - lengths_.begin()) - 1;
  }
  std::vector<Vec2> points_;
  std::vector<double> lengths_;
};

void moveTo(std::vector<FingerStep>& steps, Vec2 at, int pace) {
  steps.push_back({FingerStep::Move, at});
  if (pace > 0) steps.push_back({FingerStep::Wait, {}, pace});
}

}  // namespace

FingerStyle FingerStyle::draw(std::mt19937& random) {
  // One toss picks both ranges, so long steps go with waits of 8 to 60 ms and short ones with 4 to
  // 20.
  const bool large = std::bernoulli_distribution(0.5)(random);
  return {.landing = uniform(random, 0, 0.9),
          .jitter = uniform(random, 0, 0.55),
          .step = large ? uniform(random, 14, 30) : uniform(random, 1.5, 5),
          .pace = std::uniform_int_distribution<int>(large ? 8 : 4, large ? 60 : 20)(random),
          .pauses = std::bernoulli_distribution(0.3)(random),
          .lateLift = std::uniform_int_distribution<int>(0, 600)(random)};
}

// style.step must be above zero, or the loop along the stroke never ends.
std::vector<FingerStep> naturalTrace(const std::vector<Vec2>& stroke, const StrokeSizes& sizes,
                                     const FingerStyle& style, std::mt19937& random) {
  std::vector<FingerStep> steps;
  // A stroke of one point becomes a tap held for lateLift; an empty one taps at the default
  // position.
  if (stroke.size() < 2) {
    const Vec2 on = stroke.empty() ? Vec2{} : stroke.front();
    steps.push_back({FingerStep::Down, on});
    steps.push_back({FingerStep::Wait, {}, style.lateLift});
    steps.push_back({FingerStep::Up, on});
    return steps;
  }
  const Path path(stroke);
  // Anywhere on the marker, the far side of its centre included.
  const double angle = uniform(random, 0, 2 * engine::kPi);
  // The square root spreads landings evenly over the disc; without it they would crowd towards the
  // centre. A landing of 0.9 on a marker of 45 stays within 40.5.
  const double off = style.landing * sizes.marker * std::sqrt(uniform(random, 0, 1));
  const Vec2 landed{off * std::cos(angle), off * std::sin(angle)};
  // The finger slides from where it landed onto the stroke over its first stretch, wobbling as it goes.
  const double settle = std::min(path.length() / 2, 2 * sizes.marker);
  const double wave = uniform(random, 60, 200), phase = uniform(random, 0, 2 * engine::kPi);
  // -1 means no pause.
  const double pauseAt = style.pauses ? uniform(random, 0.3, 0.7) * path.length() : -1;
  auto finger = [&](double along) {
    // Falls from 1 at the start to 0 at settle. With a marker of 45 and a long stroke settle is
    // 90, so 45 along half the landing offset is left and the wobble is at half strength.
    const double onto = settle > 0 ? std::max(0.0, 1 - along / settle) : 0;
    // The wobble grows as the finger leaves the marker, so that it lands where it was put.
    const double wobble = (1 - onto) * style.jitter * sizes.reach * std::sin(2 * engine::kPi * along / wave + phase);
    return path.at(along) + landed * onto + path.across(along) * wobble;
  };
  steps.push_back({FingerStep::Down, finger(0)});
  bool paused = false;
  for (double along = style.step; along < path.length(); along += style.step) {
    moveTo(steps, finger(along), style.pace);
    if (!paused && pauseAt >= 0 && along >= pauseAt) {
      steps.push_back({FingerStep::Wait, {}, std::uniform_int_distribution<int>(300, 1200)(random)});
      paused = true;
    }
  }
  // The loop stops before the full length, so this move brings the finger to the end whatever the
  // step.
  moveTo(steps, finger(path.length()), style.pace);
  steps.push_back({FingerStep::Wait, {}, style.lateLift});
  steps.push_back({FingerStep::Up, finger(path.length())});
  return steps;
}

std::vector<FingerStep> strayTrace(Stray stray, const std::vector<Vec2>& stroke, const StrokeSizes& sizes) {
  std::vector<FingerStep> steps;
  const Path path(stroke);
  const double step = 4;
  switch (stray) {
    case Stray::OffTheStroke: {
      // A stroke 300 long with a reach of 45 is left at 100, followed 135 to the side, and
      // rejoined only at its end.
      const double leave = path.length() / 3;
      const double away = 3 * sizes.reach;
      steps.push_back({FingerStep::Down, path.at(0)});
      for (double along = step; along <= leave; along += step) moveTo(steps, path.at(along), 16);
      for (double out = step; out <= away; out += step) moveTo(steps, path.at(leave) + path.across(leave) * out, 16);
      for (double along = leave; along <= path.length(); along += step) {
        moveTo(steps, path.at(along) + path.across(along) * away, 16);
      }
      // The steps back may stop short of the stroke: from 135 the last is 3 away. The lift is
      // therefore placed exactly on the end.
      for (double back = away; back >= 0; back -= step) {
        moveTo(steps, path.at(path.length()) + path.across(path.length()) * back, 16);
      }
      steps.push_back({FingerStep::Up, path.at(path.length())});
      break;
    }
    case Stray::SkippingAhead: {
      steps.push_back({FingerStep::Down, path.at(0)});
      for (double along = step; along <= 0.1 * path.length(); along += step) moveTo(steps, path.at(along), 16);
      // On a stroke of 300 the finger goes from 28 straight to 255.
      for (double along = 0.85 * path.length(); along <= path.length(); along += step) {
        moveTo(steps, path.at(along), 16);
      }
      moveTo(steps, path.at(path.length()), 16);
      steps.push_back({FingerStep::Up, path.at(path.length())});
      break;
    }
    case Stray::Backwards: {
      steps.push_back({FingerStep::Down, path.at(path.length())});
      // Stops above 0, so the move after the loop is the only one onto the start.
      for (double along = path.length() - step; along > 0; along -= step) moveTo(steps, path.at(along), 16);
      moveTo(steps, path.at(0), 16);
      steps.push_back({FingerStep::Up, path.at(0)});
      break;
    }
  }
  return steps;
}

}  // namespace testing_support
