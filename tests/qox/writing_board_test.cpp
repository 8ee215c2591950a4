// The first writing board, written as a child writes: touches through the engine, along the real stroke files.
#include <cmath>
#include <numbers>

#include "qox/globals/var.hpp"
#include "qox/makeWritingWords/writing_board.hpp"
#include "qox_fixture.hpp"
#include "support/baked_pictures.hpp"

namespace qox {
namespace {

// Strokes are numbered from 1 here, as the board numbers them, while paths and markers are indexed
// from 0.
class WritingBoardTest : public QoxTest {
 protected:
  WritingBoardTest() { testing_support::declareBakedPictures(fake.graphics); }

  static Vec2 at(const Object& object) { return object.localToContent(); }
  static int filled(const WritingFillPath& path) {
    return static_cast<int>(std::ranges::count_if(path.t_, &WritingPoint::isFilled));
  }
  // On the start marker where neither the end marker nor the frame round the letter covers it: of its points clear
  // of the end marker, the one nearest the letter's centre.
  static Vec2 pressPoint(const WritingBoard& board, int stroke) {
    // Markers lie in pairs, start before end, so stroke 3 has its start at index 4 and its end at
    // index 5.
    const Vec2 start = board.markers()[2 * stroke - 2].view.position();
    const Vec2 end = board.markers()[2 * stroke - 1].view.position();
    Vec2 best = start;
    // Tries 24 directions on each of three rings round the start marker, in the board's own units,
    // whose origin is the letter's centre.
    for (const double radius : {55.0, 40.0, 25.0}) {
      for (int turn = 0; turn < 360; turn += 15) {
        const double radians = turn * std::numbers::pi / 180;
        const Vec2 candidate = start + Vec2{std::cos(radians), std::sin(radians)} * radius;
        // While best is still the start, the first clear candidate is taken whatever its distance
        // from the centre; after that only a nearer one replaces it. If none is clear, the start
        // marker's middle is used.
        if ((candidate - end).length() > 62 && (best == start || candidate.length() < best.length())) best = candidate;
      }
    }
    // Converted last, because touches are given in screen units and the board is scaled.
    return board.view().localToContent(best);
  }
  // As small as a screen shows it whole.
  static Ref<WritingBoard> newBoard(const std::string& word) {
    return stage().insert(makeWritingWord({.word = word})).scaled(0.6);
  }
  void press(const WritingBoard& board, int stroke) { engine.touch(TouchPhase::Began, pressPoint(board, stroke)); }
  // Along the points from the first to `upTo`.
  void writeAlong(const WritingFillPath& path, int upTo) {
    // upTo is a count, so 15 touches the points at index 0 to 14.
    for (int i = 0; i < upTo; ++i) engine.touch(TouchPhase::Moved, at(path.t_[i].circle));
  }
  // The order matters: the press on the start marker lets the stroke fill, the points fill it, and
  // the end marker decides whether enough is filled. Reaching that marker before the points would
  // clear the stroke.
  void writeStroke(const WritingBoard& board, int stroke) {
    const WritingFillPath& path = board.paths()[stroke - 1];
    press(board, stroke);
    writeAlong(path, static_cast<int>(path.t_.size()));
    const Vec2 end = at(board.markers()[2 * stroke - 1].view);
    engine.touch(TouchPhase::Moved, end);
    engine.touch(TouchPhase::Ended, end);
  }
  void waitForClear(const WritingBoard& board) {
    // The limit keeps a clear that never ends from hanging the test; the checks after it fail
    // instead.
    for (int frame = 0; frame < 400 && board.isClearing(); ++frame) frames(1);
  }
};

// The percentage of a stroke that must be filled steps up just after 30, 60 and 80 points: 30
// points need 60 percent and 31 need 70.
TEST(WritingThreshold, GrowsWithTheStroke) {
  const std::vector<std::pair<int, double>> cases = {{9, 60},  {30, 60}, {31, 70}, {60, 70},
                                                     {61, 80}, {80, 80}, {81, 90}, {200, 90}};
  for (const auto& [points, percent] : cases) EXPECT_EQ(writingThreshold(points), percent) << points << " points";
}

// Loops, dots and strokes that curl back over their own end carry no markers: no press could start them, or the
// finger would arrive at the end marker too soon.
const std::string kUnmarked = "OQbijop068";

std::vector<std::string> withMarkers() {
  std::vector<std::string> found;
  for (const char* set : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789"}) {
    for (const char* c = set; *c; ++c) {
      // Leaves out ten of the 62 characters, so 52 are written.
      if (kUnmarked.find(*c) == std::string::npos) found.emplace_back(1, *c);
    }
  }
  return found;
}

class EveryWrittenCharacter : public WritingBoardTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryWrittenCharacter, WrittenStrokeByStrokeCompletes) {
  Ref<WritingBoard> board = newBoard(GetParam());
  ASSERT_FALSE(board->paths().empty());
  // One start and one end marker for each stroke.
  ASSERT_EQ(board->markers().size(), 2 * board->paths().size());
  const int strokes = static_cast<int>(board->paths().size());
  for (int stroke = 1; stroke <= strokes; ++stroke) {
    writeStroke(*board, stroke);
    ASSERT_TRUE(board->paths()[stroke - 1].isAllFilled) << "stroke " << stroke;
    // A finished stroke has every point filled, not merely the share that the threshold asks for.
    EXPECT_EQ(filled(board->paths()[stroke - 1]), static_cast<int>(board->paths()[stroke - 1].t_.size()));
  }
  EXPECT_TRUE(board->isComplete());
  EXPECT_EQ(consoleLinesWith("isComplete true"), 1);
  // Each finished stroke prints one line, and only the last prints true: a letter of three strokes
  // gives two false and one true.
  EXPECT_EQ(consoleLinesWith("isComplete false"), strokes - 1);

  // Complete, it takes no further stroke and clears nothing.
  writeStroke(*board, strokes);
  EXPECT_FALSE(board->isClearing());
  // The number of lines is unchanged, so the extra stroke was not even judged.
  EXPECT_EQ(consoleLinesWith("isComplete"), strokes);
}

INSTANTIATE_TEST_SUITE_P(
    LettersAndDigits, EveryWrittenCharacter, ::testing::ValuesIn(withMarkers()), [](const auto& info) {
      const char first = info.param[0];
      // gtest takes only letters, digits and underscores in these names; "7" becomes digit_7 and
      // "A" becomes upper_A.
      return std::string(std::isdigit(first) ? "digit_" : std::isupper(first) ? "upper_" : "lower_") + info.param;
    });

// The finger goes down on the first point and along ten, which would fill a stroke that had been
// started on a marker. Without markers nothing starts, so nothing fills.
TEST_F(WritingBoardTest, CharactersThatCannotBeMarkedShowTheirStrokesAndTakeNone) {
  for (const char c : kUnmarked) {
    Ref<WritingBoard> board = newBoard(std::string(1, c));
    EXPECT_FALSE(board->paths().empty()) << c;
    EXPECT_TRUE(board->markers().empty()) << c;
    engine.touch(TouchPhase::Began, at(board->paths()[0].t_[0].circle));
    writeAlong(board->paths()[0], 10);
    EXPECT_EQ(filled(board->paths()[0]), 0) << c;
    // Taken away before the next character, so that its touches meet one board only.
    board.remove();
    frames(1);
  }
}

TEST_F(WritingBoardTest, ACharacterOfNoClassShowsABareBoardAndNamesNoPicture) {
  Ref<WritingBoard> board = newBoard("#");
  EXPECT_TRUE(board->paths().empty());
  EXPECT_TRUE(board->markers().empty());
  EXPECT_FALSE(board->outline());
  // The board asked for no picture by a name that does not exist.
  EXPECT_TRUE(engine.takeMissing().empty());
}

TEST_F(WritingBoardTest, ALiftOnTheStartMarkerClearsPointByPointWithTheMarkersDimmed) {
  Ref<WritingBoard> board = newBoard("L");
  const WritingFillPath& path = board->paths()[0];
  press(*board, 1);
  // The press alone fills the points within its reach, before the finger has moved.
  EXPECT_EQ(filled(path), 9);
  engine.touch(TouchPhase::Ended, pressPoint(*board, 1));
  ASSERT_TRUE(board->isClearing());
  // This switch is shared by all boards, not kept by each, and it stays off until the clear is
  // done.
  EXPECT_FALSE(writingTouchOn());
  EXPECT_DOUBLE_EQ(board->markers()[0].c_fb.alpha(), 0.6);
  EXPECT_DOUBLE_EQ(board->markers()[1].c_fb.alpha(), 0.6);
  frames(3);
  EXPECT_EQ(filled(path), 6);  // From the highest point down, one a tick.
  EXPECT_TRUE(path.t_[0].isFilled);
  // If this press counted, it would fill points again and the clear would not end at zero.
  press(*board, 1);  // Ignored while it clears.
  waitForClear(*board);
  EXPECT_EQ(filled(path), 0);
  // The stroke is shut again, so a new try has to begin with a press on the start marker.
  EXPECT_FALSE(path.isCanFill);
  EXPECT_TRUE(writingTouchOn());
  EXPECT_DOUBLE_EQ(board->markers()[0].c_fb.alpha(), 0);
}

// Three ways to lose a stroke after 15 points: lifting away from the end marker, moving onto the
// frame beside the letter, and reaching the end marker with too little filled. Each must empty the
// stroke and leave its start marker in view for another try.
TEST_F(WritingBoardTest, LeavingTheStrokeEarlyClearsIt) {
  struct Case {
    const char* name;
    TouchPhase phase;
    std::function<Vec2(const WritingBoard&)> where;
  };
  const std::vector<Case> cases = {
      {"lifted on the letter", TouchPhase::Ended,
       [](const WritingBoard& board) { return at(board.paths()[0].t_[14].circle); }},
      {"slid onto the frame", TouchPhase::Moved,
       [](const WritingBoard& board) {
         const Bounds frame = board.outline().contentBounds();
         // Twenty units past the outline's right edge, at half its height.
         return Vec2{frame.xMax + 20, (frame.yMin + frame.yMax) / 2};
       }},
      {"arrived on the end marker too soon", TouchPhase::Moved,
       [](const WritingBoard& board) { return at(board.markers()[1].view); }},
  };
  for (const Case& leaving : cases) {
    Ref<WritingBoard> board = newBoard("I");
    const WritingFillPath& path = board->paths()[0];
    // Guards the cases below: on a shorter stroke 15 points could be enough to finish it.
    ASSERT_GT(path.t_.size(), 20u);
    press(*board, 1);
    writeAlong(path, 15);
    ASSERT_GT(filled(path), 12) << leaving.name;
    engine.touch(leaving.phase, leaving.where(*board));
    EXPECT_TRUE(board->isClearing()) << leaving.name;
    waitForClear(*board);
    EXPECT_EQ(filled(path), 0) << leaving.name;
    EXPECT_FALSE(path.isAllFilled) << leaving.name;
    EXPECT_TRUE(board->markers()[0].view.isVisible()) << leaving.name;
    board.remove();
    frames(1);
  }
}

TEST_F(WritingBoardTest, AFingerThatSkipsPartOfTheStrokeLosesIt) {
  Ref<WritingBoard> board = newBoard("I");
  const WritingFillPath& path = board->paths()[0];
  const int n = static_cast<int>(path.t_.size());
  press(*board, 1);
  writeAlong(path, 10);
  // A leap ahead counts at the next newly filled point: 15 percent or more, and the stroke is dropped.
  const int leap = static_cast<int>(std::ceil(0.15 * n)) + 3;
  engine.touch(TouchPhase::Moved, at(path.t_[10 + leap].circle));
  // The leap itself is not judged yet; the next move that fills a new point brings the clear.
  EXPECT_FALSE(board->isClearing());
  engine.touch(TouchPhase::Moved, at(path.t_[10 + leap + 2].circle));
  EXPECT_TRUE(board->isClearing());
}

// The first board goes away in the middle of its third stroke. The stroke number belongs to the
// board, so a new one for the same letter begins at 1.
TEST_F(WritingBoardTest, ANewBoardStartsAtItsFirstStroke) {
  Ref<WritingBoard> first = newBoard("E");
  writeStroke(*first, 1);
  writeStroke(*first, 2);
  press(*first, 3);
  ASSERT_EQ(first->currentStroke(), 3);
  first.remove();
  frames(1);

  Ref<WritingBoard> second = newBoard("E");
  EXPECT_EQ(second->currentStroke(), 1);
  writeStroke(*second, 1);
  EXPECT_TRUE(second->paths()[0].isAllFilled);
}

// The board that switched writing off is removed before its clear could switch it on again. Unless
// the removal does that, no later board would take a touch.
TEST_F(WritingBoardTest, RemovingABoardMidClearFreesEveryOtherBoard) {
  Ref<WritingBoard> cleared = newBoard("L");
  press(*cleared, 1);
  engine.touch(TouchPhase::Ended, pressPoint(*cleared, 1));
  ASSERT_FALSE(writingTouchOn());
  cleared.remove();
  frames(1);
  EXPECT_TRUE(writingTouchOn());

  Ref<WritingBoard> next = newBoard("L");
  writeStroke(*next, 1);
  EXPECT_TRUE(next->paths()[0].isAllFilled);
}

TEST_F(WritingBoardTest, TheMarkerEditorAddsOnADoubleTapAndSavesInCreationOrder) {
  Ref<WritingBoard> board = stage().insert(makeWritingWord({.word = "T"}));  // Unscaled, as the editor expects.
  Ref<MarkerEditor> editor = startMarkerEditor(board);
  const Vec2 bare = at(board->outline()) + Vec2{-150, 150};
  engine.touch(TouchPhase::Began, bare);
  engine.touch(TouchPhase::Ended, bare);
  wait(400ms);  // Too slow for a double tap.
  // Too late to pair with the first tap, but it opens a new pair: the tap five frames later
  // completes it and makes the marker.
  engine.touch(TouchPhase::Began, bare);
  engine.touch(TouchPhase::Ended, bare);
  EXPECT_TRUE(editor->editorMarkers().empty());
  frames(5);
  engine.touch(TouchPhase::Began, bare);
  engine.touch(TouchPhase::Ended, bare);
  ASSERT_EQ(editor->editorMarkers().size(), 1u);

  const Vec2 origin{centerX, centerY};
  // A new marker appears in the middle of the screen, not where the tap was, so the drag takes
  // hold of it there.
  engine.touch(TouchPhase::Began, origin);
  for (int step = 1; step <= 10; ++step) engine.touch(TouchPhase::Moved, origin + Vec2{4.04, -7.06} * step);
  engine.touch(TouchPhase::Ended, origin + Vec2{40.4, -70.6});
  // The first marker has been moved away, so the second does not come to lie on top of it.
  for (int tap = 0; tap < 2; ++tap) {
    engine.touch(TouchPhase::Began, bare);
    engine.touch(TouchPhase::Ended, bare);
  }
  ASSERT_EQ(editor->editorMarkers().size(), 2u);

  const std::optional<std::string> name = editor->fun_save();
  ASSERT_TRUE(name);
  // Only the start of the name is fixed, and it carries the letter.
  EXPECT_TRUE(name->starts_with("_startEnd_T_"));
  // Places are saved from the centre in whole units, rounded to the nearest: 40.4 becomes 40 and
  // -70.6 becomes -71. The dragged marker was made first and so comes first.
  EXPECT_EQ(Json::parse(*contents(*name)), Json::parse(R"([{"x": 40, "y": -71}, {"x": 0, "y": 0}])"));
}

}  // namespace
}  // namespace qox
