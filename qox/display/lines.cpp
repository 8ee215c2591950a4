#include "qox/display/lines.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "qox/globals/fun/number_format.hpp"

namespace qox {
namespace {

double printed(double value, std::string_view format) { return numberFormat(value, format).value_or(value); }

// About 0.9 units on the longer axis: the segment split into powers of ten by its length's printed digits, then the
// step grown by tenths of itself while it stays within 0.9.
Vec2 dotStep(Vec2 difference) {
  const double longest = std::max(std::abs(difference.x), std::abs(difference.y));
  const double parts = std::pow(10.0, static_cast<double>(fmt::format("{}", longest).size()));
  Vec2 step{printed(difference.x / parts, "%.3f"), printed(difference.y / parts, "%.3f")};
  // A length that prints with many digits (or a tiny one) splits into parts too small to keep: 0.9 on the longer axis.
  if (step == Vec2{}) return difference * (0.9 / longest);
  const Vec2 increment = step / 10;
  while (std::abs(step.x) <= 0.9 && std::abs(step.y) <= 0.9) step += increment;
  return step - increment;
}

}  // namespace

DottedLine::DottedLine(const LineOptions& options)
    : strokeWidth_(std::max(options.strokeWidth, 1.0)), fillColor_(options.fillColor) {
  const Vec2 from{printed(options.x1, "%.0f"), printed(options.y1, "%.0f")};
  path_.push_back(from);
  append(Vec2{printed(options.x2, "%.0f"), printed(options.y2, "%.0f")});
}

void DottedLine::append(Vec2 point) {
  addSegment(path_.back(), point);
  path_.push_back(point);
}

void DottedLine::append(std::span<const Vec2> points) {
  for (const Vec2 point : points) append(point);
}

void DottedLine::addSegment(Vec2 from, Vec2 to) {
  const Vec2 difference = to - from;
  const Vec2 step = difference == Vec2{} ? Vec2{} : dotStep(difference);
  if (step != Vec2{}) {  // Ends that coincide have their end dot alone.
    const bool alongX = std::abs(step.x) >= std::abs(step.y);
    const double distance = alongX ? difference.x : difference.y;
    const double stride = alongX ? step.x : step.y;
    const std::optional<Vec2> lastDot = dots_.empty() ? std::nullopt : std::optional(dots_.back().shape.position());
    for (int i = 0; std::abs(i * stride) <= std::abs(distance); ++i) {  // While the end is not passed.
      const Vec2 at = from + step * i;
      if (dots_.empty()) {
        addDot(at, true);
      } else if (!lastDot || *lastDot != Vec2{printed(at.x, "%.3f"), printed(at.y, "%.3f")}) {
        addDot(at, false);
      }
    }
  }
  addDot(to, true);
}

void DottedLine::addDot(Vec2 at, bool isLineNode) {
  const Shape dot =
      newCircle(view(), strokeWidth_ / 2).tinted(fillColor_).at(printed(at.x, "%.3f"), printed(at.y, "%.3f"));
  dots_.push_back({dot, isLineNode});
}

void DottedLine::burn(BurnOptions options) {
  const Millis perDot = options.time > 0ms ? options.time : Millis(0.1);
  call(options.onStart);
  const auto shared = std::make_shared<const BurnOptions>(std::move(options));
  const int count = static_cast<int>(dots_.size());
  for (int k = 1; k <= count; ++k) {
    const std::size_t index = shared->isReverse ? count - k : k - 1;
    after(perDot * k, [this, index, isLast = k == count, shared] {
      const BurnOptions& options = *shared;
      const Dot dot = dots_[index];  // The listeners may lengthen the line.
      burnPoint_ = dot.shape.position();
      if (dot.isLineNode) call(options.onLineNodeThrough);
      dot.shape.remove();
      call(options.onEveryPoint);
      if (!isLast) return;
      dots_.clear();
      view().remove();
      call(options.onComplete);
    });
  }
}

Ref<DottedLine> line(const LineOptions& options) { return make<DottedLine>(stage(), options); }

}  // namespace qox
