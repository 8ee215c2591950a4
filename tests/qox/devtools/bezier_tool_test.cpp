/*
 * Drives the curve tool through engine touches and key events and checks its state, the files it
 * writes and its console lines. Touches move, add or remove control points, held keys change
 * sampling, spacing and zoom, and the enter key saves. A save can write two things: a working file
 * under one constant name, and a stroke file whose name the tool reports afterwards. Stepping keys
 * need frames to pass between press and release, while saving acts on the press itself, so the
 * helper takes a frame count that may be 0.
 */
#include "qox/makeBezierCurve/operating_bezier_curve.hpp"

#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/makeWritingWords/makeTraceWords/stroke_files.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

class BezierToolTest : public QoxTest {
 protected:
  // The tool comes from a member initializer, which runs before this body, so the first frame
  // already includes it.
  BezierToolTest() { frames(1); }

  void hold(const std::string& key, int frameCount, bool ctrl = false) {
    engine.key({.phase = KeyPhase::Down, .keyName = key, .isCtrlDown = ctrl});
    frames(frameCount);
    engine.key({.phase = KeyPhase::Up, .keyName = key, .isCtrlDown = ctrl});
  }
  void doubleTap(Vec2 at) {
    for (int tap = 0; tap < 2; ++tap) {
      engine.touch(TouchPhase::Began, at);
      engine.touch(TouchPhase::Ended, at);
      frames(3);
    }
  }
  void drag(Vec2 from, Vec2 to) {
    engine.touch(TouchPhase::Began, from);
    engine.touch(TouchPhase::Moved, to);
    engine.touch(TouchPhase::Ended, to);
  }

  Ref<OperatingBezierCurve> tool = operating_bezier_curve();
};

TEST_F(BezierToolTest, AStrokeDrawnByTouchAndKeysIsWrittenAsAStrokeFileTheReaderTakes) {
  const Vec2 target{500, 400};
  drag(tool->toScreen(tool->controlPoints()[1]), target);  // Control point 2 goes where the finger lets go.
  EXPECT_LT((tool->controlPoints()[1] - tool->toFrame(target)).length(), 1e-6);
  hold("x", 1);  // Spacing 30.
  hold("enter", 0);

  const table::JsonFile file = table::load(tool->lastStrokeFile());
  ASSERT_TRUE(file.ok());
  Stroke stroke;
  for (const Json& point : file.value) stroke.push_back({point["x"].get<double>(), point["y"].get<double>()});
  ASSERT_EQ(stroke.size(), tool->equalSpacingPoints().size());
  ASSERT_GE(stroke.size(), 2u);
  // Distances are taken between the numbers read back from the file, hence 0.2 of slack under the
  // spacing of 30.
  for (std::size_t i = 1; i < stroke.size(); ++i) EXPECT_GE((stroke[i] - stroke[i - 1]).length(), 29.8);
  EXPECT_EQ(thinStroke(stroke, 12).size(), stroke.size());  // The tracing boards keep every point.
}

TEST_F(BezierToolTest, ADoubleTapAddsTwoControlPointsUnderTheFingerAndControlRemovesThem) {
  const Vec2 finger{300, 200};
  doubleTap(finger);
  ASSERT_EQ(tool->controlCount(), 5);
  EXPECT_LT((tool->controlPoints()[4] - tool->toFrame(finger)).length(), 1e-6);
  // Control is never released here, so both later double taps count as removals: the first goes
  // from 5 to 3, the second finds the floor.
  engine.key({.phase = KeyPhase::Down, .keyName = "leftCtrl", .isCtrlDown = true});
  doubleTap({100, 600});
  EXPECT_EQ(tool->controlCount(), 3);
  doubleTap({100, 600});
  EXPECT_EQ(tool->controlCount(), 3);  // Never fewer than three.
}

TEST_F(BezierToolTest, HeldKeysStepTheSamplingWithinTheirLimits) {
  hold("d", 60);
  EXPECT_NEAR(tool->sampleStep(), 0.061, 1e-9);
  // With control the same 60 frames add 0.6 instead of a few hundredths; a further 60 would reach
  // 1.261, so the step stops at 1.
  hold("d", 60, true);
  EXPECT_NEAR(tool->sampleStep(), 0.661, 1e-9);
  hold("d", 60, true);
  EXPECT_EQ(tool->sampleStep(), 1);
  hold("x", 1);
  hold("z", 5);
  EXPECT_EQ(tool->minSpacing(), 1);
  hold("s", 100);
  EXPECT_EQ(tool->zoom(), 3);
}

TEST_F(BezierToolTest, ASpacingBeyondTheCurveSavesOnlyTheWorkingFileAndSaysWhy) {
  hold("d", 120, true);  // A coarse curve keeps the rebuilds quick.
  hold("c", 100);
  hold("enter", 0);
  EXPECT_TRUE(tool->lastStrokeFile().empty());
  EXPECT_EQ(consoleLinesWith("a stroke needs two"), 1);
  EXPECT_TRUE(contents(OperatingBezierCurve::kWorkingFile));
}

TEST_F(BezierToolTest, AStrokeThatCannotBeWrittenSaysSoAndKeepsTheCurve) {
  hold("x", 1);
  // The blocked name carries the current time string, so it must be built after the last frame
  // that runs before the save. The enter key below is held for 0 frames, and the tool asks for the
  // same name.
  makeUnreadable("bezierCurveEP_" + fst_getTimeStr() + ".json");  // A folder where the stroke would go.
  const std::vector<Vec2> before = tool->controlPoints();
  hold("enter", 0);
  EXPECT_TRUE(tool->lastStrokeFile().empty());
  EXPECT_EQ(consoleLinesWith("File error: cannot write bezierCurveEP_"), 1);
  EXPECT_EQ(tool->controlPoints(), before);
  EXPECT_GE(tool->equalSpacingPoints().size(), 2u);
}

TEST_F(BezierToolTest, TheOverlayShowsTheWorkingFileFromWhereControlPointOneStandsNow) {
  engine.key({.phase = KeyPhase::Down, .keyName = "n"});
  EXPECT_EQ(tool->overlayDotCount(), 0);
  EXPECT_EQ(consoleLinesWith("Decode failed at"), 1);  // No working file yet.
  engine.key({.phase = KeyPhase::Up, .keyName = "n"});

  // Neither m nor 5 is released, so the mirror is still on when enter saves, and the file gets
  // both curves.
  engine.key({.phase = KeyPhase::Down, .keyName = "m"});
  engine.key({.phase = KeyPhase::Down, .keyName = "5"});
  EXPECT_GT(tool->mirrorDotCount(), 0);
  hold("enter", 0);
  const std::string saved = *contents(OperatingBezierCurve::kWorkingFile);
  // The first point is 0, 0 because positions are stored relative to control point 1. The comma
  // before the closing brace is not strict JSON, yet the overlay reads this text back below.
  EXPECT_TRUE(saved.starts_with("[\n\t{\"x\" : 0,\t\"y\" : 0,\t}, \n"));
  EXPECT_NE(saved.find("\n\n\n"), std::string::npos);  // The mirror follows two empty lines.
  engine.key({.phase = KeyPhase::Down, .keyName = "n"});
  EXPECT_GT(tool->overlayDotCount(), 1000);
  engine.key({.phase = KeyPhase::Up, .keyName = "n"});
  EXPECT_EQ(tool->overlayDotCount(), 0);
}

}  // namespace
}  // namespace qox
