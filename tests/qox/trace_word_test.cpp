// The word overlay traced letter by letter through the engine's touches.
#include "qox/globals/fun_simple_tool/word_record.hpp"
#include "tracing_fixture.hpp"

namespace qox {
namespace {

class TraceWordTest : public TracingTest {
 protected:
  // Traces the overlay's current letter and waits out the pause before the next.
  void traceLetter(TraceWordOverlay& overlay) {
    ASSERT_TRUE(overlay.board());
    wait(1100ms);  // The opening preview, in the modes that have one.
    traceAll(*overlay.board());
    wait(2100ms);
  }
};

TEST_F(TraceWordTest, AWordTracedToItsEndIsRecordedOnceAndAllGreen) {
  int completions = 0;
  Ref<TraceWordOverlay> overlay =
      makeTraceWord({.word = "ice cream", .wordMode = 3, .onComplete = [&] { ++completions; }});
  std::string traced;
  while (overlay->board()) {
    traced += overlay->board()->word();
    traceLetter(*overlay);
  }
  EXPECT_EQ(traced, "icecream");
  EXPECT_EQ(completions, 1);
  for (const GlyphLetter& letter : overlay->glyphWord().t_g_letter) EXPECT_EQ(letter.fillColor(), _G_);
  const std::optional<std::string> record = contents(kWordRecordFile);
  ASSERT_TRUE(record);
  EXPECT_NE(record->find(R"("ice cream":{"sound":1,"write":1})"), std::string::npos) << *record;
}

TEST_F(TraceWordTest, TheCloseButtonStaysOnTopOfLaterBoards) {
  int closes = 0;
  Ref<TraceWordOverlay> overlay = makeTraceWord({.word = "cat", .wordMode = 3, .onClose = [&] { ++closes; }});
  ASSERT_TRUE(overlay->img_x());
  traceLetter(*overlay);
  ASSERT_EQ(overlay->position(), 2);
  const Bounds close = overlay->img_x().contentBounds();
  engine.touch(TouchPhase::Began, {(close.xMin + close.xMax) / 2, (close.yMin + close.yMax) / 2});
  frames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(overlay);  // Gone, with its board.
  wait(3s);
  EXPECT_FALSE(contents(kWordRecordFile));
}

TEST_F(TraceWordTest, ClosingDuringThePauseBuildsNoFurtherBoard) {
  Ref<TraceWordOverlay> overlay = makeTraceWord({.word = "ox", .wordMode = 2});
  wait(1100ms);
  traceAll(*overlay->board());
  ASSERT_EQ(overlay->position(), 1);  // Word modes 1 and 2 wait two seconds before the next letter.
  const Bounds close = overlay->img_x().contentBounds();
  engine.touch(TouchPhase::Began, {(close.xMin + close.xMax) / 2, (close.yMin + close.yMax) / 2});
  EXPECT_FALSE(overlay);
  wait(3s);
  EXPECT_FALSE(contents(kWordRecordFile));
}

}  // namespace
}  // namespace qox
