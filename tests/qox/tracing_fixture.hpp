#pragma once

#include <algorithm>

#include "qox/makeWritingWords/makeTraceWords.hpp"
#include "qox_fixture.hpp"
#include "support/baked_pictures.hpp"

namespace qox {

// Every capital, small letter and digit, each as its own text.
inline std::vector<std::string> everyCharacter() {
  std::vector<std::string> characters;
  for (char c = 'A'; c <= 'Z'; ++c) characters.emplace_back(1, c);
  for (char c = 'a'; c <= 'z'; ++c) characters.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) characters.emplace_back(1, c);
  return characters;
}

// The library on the fake platform, with the baked pictures' real sizes, so that boards are built as on a device,
// and a finger that traces through the engine's touch input.
class TracingTest : public QoxTest {
 protected:
  TracingTest() { testing_support::declareBakedPictures(fake.graphics); }

  // Where a point of a stroke is on the screen.
  static Vec2 at(const TracePoint& point) { return point.view.localToContent(); }

  // Down on the first point, along every point (with `wobble` units to alternate sides), up on the last.
  void trace(const TraceStroke& stroke, double wobble = 0) {
    const int count = static_cast<int>(stroke.t_.size());
    engine.touch(TouchPhase::Began, at(stroke.t_.front()));
    for (int i = 1; i < count; ++i) {
      const Vec2 from = at(stroke.t_[i - 1]), to = at(stroke.t_[i]);
      const Vec2 along = to - from;
      const double length = along.length();
      const Vec2 across = length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{};
      for (int step = 1; step <= 3; ++step) {
        const double side = (i + step) % 2 == 0 ? wobble : -wobble;
        engine.touch(TouchPhase::Moved, from + along * (step / 3.0) + across * (i + 1 < count ? side : 0));
      }
    }
    engine.touch(TouchPhase::Ended, at(stroke.t_.back()));
    frames(2);
  }

  // Every stroke in turn, the way a child is shown. A board that an overlay lets go of as it finishes is not
  // reached once it has gone.
  void traceAll(const Ref<TraceAlphabetBoard>& board, double wobble = 0) {
    for (int stroke = 1; board && stroke <= board->totalPaintDraw && !board->isComplete; ++stroke) {
      ASSERT_EQ(board->currentPaintDrawIndex, stroke);
      const std::string word = board->word();
      trace(board->strokes()[stroke - 1], wobble);
      if (!board) return;
      ASSERT_GT(board->currentPaintDrawIndex, stroke) << "stroke " << stroke << " of " << word;
    }
  }

  Ref<TraceAlphabetBoard> board(TraceAlphabetOptions options) {
    Ref<TraceAlphabetBoard> made = makeTraceAlphabet(std::move(options));
    made.setPosition(centerX, centerY);
    made.setScale(0.6);  // As the tracing lesson shows it.
    return made;
  }

  static int filled(const TraceStroke& stroke) {
    return static_cast<int>(std::ranges::count_if(stroke.t_, &TracePoint::isFilled));
  }
};

}  // namespace qox
