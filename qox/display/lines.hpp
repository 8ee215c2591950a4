#pragma once

#include <span>
#include <vector>

#include "qox/globals/var_palette.hpp"

namespace qox {

struct LineOptions {
  double x1 = 9;  // Each end rounded to a whole unit.
  double y1 = 9;
  double x2 = 299;
  double y2 = 299;
  double strokeWidth = 4.5;  // The dots' diameter; 1 at least.
  Color fillColor = _RED_;
};

struct BurnOptions {
  Millis time = 6ms;  // A dot; 0 or less gives 0.1 ms.
  bool isReverse = false;
  Callback onStart;
  Callback onComplete;         // After the last dot, with the line gone.
  Callback onLineNodeThrough;  // At the first dot and at each segment's end.
  Callback onEveryPoint;
};

// A path drawn as a chain of small dots a little under one unit apart, which grows segment by segment and can then
// be burnt away dot by dot. It stands on the stage until its caller inserts it.
class DottedLine : public Widget {
 public:
  struct Dot {
    Shape shape;
    bool isLineNode = false;  // The very first dot and the last of each segment.
  };

  explicit DottedLine(const LineOptions& options);

  void append(Vec2 point);  // A segment from the path's last point, with the point as given.
  void append(std::span<const Vec2> points);

  // Takes the dots one by one, `time` apart, then the whole line.
  void burn(BurnOptions options = {});

  const std::vector<Dot>& t_lineObj() const { return dots_; }
  Vec2 currentBurnPoint() const { return burnPoint_; }  // Of the dot taken last.

 private:
  void addSegment(Vec2 from, Vec2 to);
  void addDot(Vec2 at, bool isLineNode);

  double strokeWidth_;
  Color fillColor_;
  std::vector<Vec2> path_;  // The start, then each segment's end.
  std::vector<Dot> dots_;
  Vec2 burnPoint_;
};

Ref<DottedLine> line(const LineOptions& options = {});

}  // namespace qox
