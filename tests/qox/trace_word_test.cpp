// The word overlay traced letter by letter through the engine's touches.
#include "qox/storage/word_record.hpp"
#include "tracing_fixture.hpp"

namespace qox {
namespace {

// The overlay swaps in each letter's board by itself, so these tests ask it for the current board
// every time and never keep one across letters.
class TraceWordTest : public TracingTest {
 protected:
  // Traces the overlay's current letter and waits out the pause before the next.
  void traceLetter(TraceWordOverlay& overlay) {
    // Kept: the overlay lets go of it as it finishes.
    const Ref<TraceAlphabetBoard> board = overlay.board();  // NOLINT(performance-unnecessary-copy-initialization)
    ASSERT_TRUE(board);
    wait(1100ms);  // The opening preview, in the modes that have one.
    traceAll(board);
    // Longer than the two-second pause of word modes 1 and 2, so when this returns the overlay has
    // moved on to its next letter or has finished.
    wait(2100ms);
  }
};

// The loop ends when the overlay has no board left. The nine characters of "ice cream" give eight
// boards: the space is passed over when tracing, yet it stays in the key of the record.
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
  // The text is matched without blanks, as the record is written, and one tracing of the word adds
  // one to both of its counts.
  EXPECT_NE(record->find(R"("ice cream":{"sound":1,"write":1})"), std::string::npos) << *record;
}

// A second board is built after the button. The touch goes through the engine at the middle of the
// button's bounds, so a board lying over it would take the touch and closes would stay 0.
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
  // Long enough for a pause still running to end. The word was left after one letter, so no record
  // may appear.
  wait(3s);
  EXPECT_FALSE(contents(kWordRecordFile));
}

// The touch falls in the pause after "o", while position is still 1. The overlay must be gone at
// once, without a frame in between, and the three seconds outlast the pause, so a timer left
// behind would show itself.
TEST_F(TraceWordTest, ClosingDuringThePauseBuildsNoFurtherBoard) {
  Ref<TraceWordOverlay> overlay = makeTraceWord({.word = "ox", .wordMode = 2});
  const Ref<TraceAlphabetBoard> board = overlay->board();
  wait(1100ms);
  traceAll(board);
  ASSERT_EQ(overlay->position(), 1);  // Word modes 1 and 2 wait two seconds before the next letter.
  const Bounds close = overlay->img_x().contentBounds();
  engine.touch(TouchPhase::Began, {(close.xMin + close.xMax) / 2, (close.yMin + close.yMax) / 2});
  EXPECT_FALSE(overlay);
  wait(3s);
  EXPECT_FALSE(contents(kWordRecordFile));
}

// Help shrinks as the mode grows: 0 and 2 give everything, 3 drops the end effect, 4 also hides
// the upcoming letters, and 9 leaves out the arrow too. Every mode from 3 up uses board mode 3.
TEST_F(TraceWordTest, TheWordModeSetsTheHelpEachLetterGets) {
  struct Case {
    int wordMode;
    int boardMode;
    bool isEndEffect, isArrowPermanentShow, isUpcomingShown;
  };
  // White at zero alpha: hidden letters are still in the word's list and merely cannot be seen.
  constexpr Color kClear{1, 1, 1, 0};
  for (const Case& mode : {Case{0, 1, true, true, true}, Case{2, 2, true, true, true}, Case{3, 3, false, true, true},
                           Case{4, 3, false, true, false}, Case{9, 3, false, false, false}}) {
    Ref<TraceWordOverlay> overlay = makeTraceWord({.word = "cat", .wordMode = mode.wordMode});
    const TraceAlphabetBoard& board = *overlay->board();
    EXPECT_EQ(board.mode(), mode.boardMode) << mode.wordMode;
    EXPECT_EQ(board.options().isEndEffect, mode.isEndEffect) << mode.wordMode;
    EXPECT_EQ(board.options().isArrowPermanentShow, mode.isArrowPermanentShow) << mode.wordMode;
    // Nothing is traced yet, so index 0 is the letter in hand and index 1 one still to come; they
    // differ in colour only where upcoming letters are shown.
    EXPECT_EQ(overlay->glyphWord().t_g_letter[0].fillColor(), mode.isUpcomingShown ? _Y_ : kClear);
    EXPECT_EQ(overlay->glyphWord().t_g_letter[1].fillColor(), mode.isUpcomingShown ? _GRAY_ : kClear);
    overlay.remove();
  }
}

// The callback hands over a real image both times and only the flag differs, so it is isNoImg, not
// a missing image, that keeps the picture off the overlay.
TEST_F(TraceWordTest, ThePictureComesFromTheAppUnlessItIsThePlaceholder) {
  for (const bool isNoImg : {false, true}) {
    Ref<TraceWordOverlay> overlay = makeTraceWord({.word = "cat", .wordPicture = [&](std::string_view) {
                                                     WordPicture picture{newImage(stage(), "images/share/cat_.png")};
                                                     picture.isNoImg = isNoImg;
                                                     return picture;
                                                   }});
    EXPECT_EQ(static_cast<bool>(overlay->picture()), !isNoImg);
    overlay.remove();
  }
}

}  // namespace
}  // namespace qox
