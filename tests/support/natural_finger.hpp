#pragma once

#include <random>
#include <vector>

#include "engine/core/geometry.hpp"

// A child's finger on a tracing stroke, as touch events: it lands anywhere on the start marker, wobbles across the
// stroke, moves in small or large steps, slowly or fast, may stop a while half way, and lifts on the end, perhaps
// late. Everything is drawn from the seeded source, so a failing trace replays.
namespace testing_support {

struct FingerStep {
  enum Kind { Down, Move, Up, Wait } kind;
  engine::Vec2 at;
  int ms = 0;  // For a wait.
};

// The sizes of the board on the screen, in screen units.
struct StrokeSizes {
  double marker = 45;  // Radius of a start or end marker.
  double reach = 45;   // Radius of a point's touch circle.
};

struct FingerStyle {
  double landing = 0;  // How far from the marker's centre it lands, as a share of the marker's radius.
  double jitter = 0;   // How far across the stroke it wobbles, as a share of the reach.
  double step = 4;     // Screen units between two moves.
  int pace = 16;       // Milliseconds between two moves.
  bool pauses = false;
  int lateLift = 0;  // Milliseconds between reaching the end and lifting.

  static FingerStyle draw(std::mt19937& random);
};

// Strokes are given on the screen, in writing order.
std::vector<FingerStep> naturalTrace(const std::vector<engine::Vec2>& stroke, const StrokeSizes& sizes,
                                     const FingerStyle& style, std::mt19937& random);

// Traces that a child would not call right and that must not count.
enum class Stray {
  OffTheStroke,   // Leaves the stroke a third of the way along and comes back onto the end.
  SkippingAhead,  // Lifts nowhere but leaps from near the start to near the end in one move.
  Backwards,      // From the end to the start.
};
std::vector<FingerStep> strayTrace(Stray stray, const std::vector<engine::Vec2>& stroke, const StrokeSizes& sizes);

}  // namespace testing_support
