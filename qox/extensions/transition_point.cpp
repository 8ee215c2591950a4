/*
 * Leads an object through a list of points, one tween a segment. Only the running segment exists
 * at a time: its completion starts the next, and the callbacks share one `Chain` that holds the
 * place in the list. Stopping a segment therefore stops the chain.
 */
#include "qox/extensions/transition_point.hpp"

#include <memory>

#include "qox/globals/var.hpp"

namespace qox::transition {
namespace {

struct Chain {
  Object object;
  PointOptions options;
  Millis segment;
  int index = 1;  // The point that the running segment heads for.
};

void step(const std::shared_ptr<Chain>& chain) {
  // Points count from 1 and the index starts at 1, so the first call heads for point 2,
  // `points[1]`.
  const int i = ++chain->index;
  const std::vector<Vec2>& points = *chain->options.t_point;
  const int count = static_cast<int>(points.size());
  if (i > count) return;
  const PointOptions& options = chain->options;
  tween::to(chain->object, {.delay = i == 2 ? options.delay : 0ms,
                            .time = chain->segment,
                            .position = points[i - 1],
                            .transition = options.transition,
                            .iterations = options.iterations,
                            .tag = options.tag,
                            .onStart =
                                [chain, i] {
                                  if (i == 2) call(chain->options.onStart);
                                  call(chain->options.onEachStart, i);
                                },
                            .onComplete =
                                [chain, i, count] {
                                  // With three points the order at the end is `onEachComplete(3)`,
                                  // `onComplete`, then a step to 4, which is past the count and
                                  // ends the chain.
                                  call(chain->options.onEachComplete, i);
                                  if (i >= count) call(chain->options.onComplete);
                                  step(chain);
                                }});
}

}  // namespace

std::vector<Vec2> pointsFromFlat(std::span<const double> numbers) {
  if (numbers.size() < 4) return {};
  std::vector<Vec2> points;
  // Five numbers 10, 20, 30, 40, 50 give (10, 20) and (30, 40) here; the 50 is left for the line
  // below.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  if (numbers.size() % 2 == 1) points.push_back({numbers.back(), centerY});
  return points;
}

void point(Object object, PointOptions options) {
  if (!options.t_point || !object) return;
  const auto count = static_cast<double>(options.t_point->size());
  if (count < 2) {
    print("t_point is invalid!!");
    return;
  }
  object.setPosition(options.t_point->front());
  // At least two points are left here, so the divisor is 1 or more: four points in 900 ms get 300
  // ms each. Must come before `options` is moved away.
  const Millis segment = options.time / (count - 1);
  step(std::make_shared<Chain>(Chain{.object = object, .options = std::move(options), .segment = segment}));
}

}  // namespace qox::transition
