/*
 * Plays clips made from four registered pictures and checks the frame shown after each engine
 * step, covering speed, direction, counted loops, pausing and manual stepping. Playback advances
 * only as the engine steps, so the tests move time on explicitly and then read currentFrame. The
 * frame listener count shows whether a clip is still being driven.
 */
#include "qox/extensions/movieclipV2.hpp"

#include "qox_fixture.hpp"

namespace qox {
namespace {

class MovieClipTest : public QoxTest {
 protected:
  MovieClipTest() {
    for (int i = 1; i <= 4; ++i) fake.graphics.images[path(i)] = {20, 20};
  }
  static std::string path(int frame) { return "images/walk_" + std::to_string(frame) + ".png"; }
  std::vector<std::string> paths{path(1), path(2), path(3), path(4)};

  // The frames shown on each of the next `count` display frames.
  std::vector<int> play(const Ref<MovieClip>& clip, int count) {
    std::vector<int> shown;
    for (int frame = 0; frame < count; ++frame) {
      // The step comes before the reading, so the first entry is the frame after one step, not the
      // one play() began on.
      engine.step();
      shown.push_back(clip->currentFrame());
      // The pictures are children of the clip, and exactly one may be visible at a time, blank or
      // doubled frames being caught here.
      int visible = 0;
      for (const Object& child : clip.children()) visible += child.isVisible();
      EXPECT_EQ(visible, 1);
    }
    return shown;
  }
};

TEST_F(MovieClipTest, AQuarterSpeedShowsEachFrameForFourDisplayFrames) {
  const auto clip = movieclipV2::newAnim(paths);
  clip->setSpeed(0.25);
  clip->play({.startFrame = 1, .endFrame = 4});
  // Each step adds a quarter frame, so the picture changes on every fourth step. Frame 1 is listed
  // only three times at first because it was already showing before the first step.
  EXPECT_EQ(play(clip, 16), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1}));
}

TEST_F(MovieClipTest, AStartAfterTheEndPlaysBackwards) {
  const auto clip = movieclipV2::newAnim(paths);
  clip->play({.startFrame = 4, .endFrame = 1});
  // At full speed the first step already moves from 4 to 3; after 1 the play wraps back to 4.
  EXPECT_EQ(play(clip, 8), (std::vector<int>{3, 2, 1, 4, 3, 2, 1, 4}));
}

TEST_F(MovieClipTest, CountedLoopsEndOnTheEndFrameAndMayRemoveTheClip) {
  const auto clip = movieclipV2::newAnim(paths);
  int loopStarts = 0, completions = 0, endFrame = 0;
  clip->play({.loop = 2,
              .remove = true,
              .onComplete = [&] { ++completions, endFrame = clip->currentFrame(); },
              .onEachLoopStart = [&] { ++loopStarts; }});
  // Steps one to three show frames 2, 3 and 4, and the fourth begins the next pass, which makes
  // the first loop start.
  frames(4);
  EXPECT_EQ(loopStarts, 1);
  EXPECT_TRUE(clip);
  // The eighth step ends the second pass: the callbacks run while the clip still exists and stands
  // on frame 4, and only then is it removed.
  frames(4);
  EXPECT_EQ(loopStarts, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(endFrame, 4);
  EXPECT_FALSE(clip);
  frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.frameListenerCount(), 0);
}

TEST_F(MovieClipTest, WithoutALoopCountItNeverEnds) {
  const auto clip = movieclipV2::newAnim(paths);
  int loopStarts = 0;
  clip->play({.onEachLoopStart = [&] { ++loopStarts; }});
  frames(100);
  // A hundred steps are 25 passes over four frames, yet the loop callback stays silent when no
  // count is given.
  EXPECT_EQ(loopStarts, 0);
  EXPECT_EQ(engine.frameListenerCount(), 1);
}

TEST_F(MovieClipTest, PausedAllOrByTagTheClipsHoldTheirFrames) {
  const auto walker = movieclipV2::newAnim(paths, "walker");
  const auto other = movieclipV2::newAnim(paths);
  walker->play();
  other->play();
  frames(1);
  movieclipV2::setTagPaused("walker", true);
  frames(2);
  EXPECT_EQ(walker->currentFrame(), 2);
  EXPECT_EQ(other->currentFrame(), 4);
  movieclipV2::setAllPaused(true);
  frames(2);
  EXPECT_EQ(other->currentFrame(), 4);
  movieclipV2::setAllPaused(false);
  // Both pauses are lifted before stepping, so each clip goes on from where it was held: 2 to 3,
  // and 4 round to 1.
  movieclipV2::setTagPaused("walker", false);
  frames(1);
  EXPECT_EQ(walker->currentFrame(), 3);
  EXPECT_EQ(other->currentFrame(), 1);
}

TEST_F(MovieClipTest, FrameSteppersWrapAndStopThePlay) {
  const auto clip = movieclipV2::newAnim(paths);
  clip->play();
  // A frame past the end is held to the last one, whereas nextFrame and prevFrame wrap: 4 to 1,
  // and 1 back to 4.
  clip->stopAtFrame(9);
  EXPECT_EQ(clip->currentFrame(), 4);
  clip->nextFrame();
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->prevFrame();
  EXPECT_EQ(play(clip, 5), (std::vector<int>{4, 4, 4, 4, 4}));
  clip->resume();
  frames(1);
  EXPECT_NE(clip->currentFrame(), 4);
}

TEST_F(MovieClipTest, AMissingPictureLeavesABlankFrame) {
  const std::vector<std::string> withGap{path(1), "images/none.png", path(3)};
  const auto clip = movieclipV2::newAnim(withGap);
  // The gap keeps its number, so path(3) is still frame 3 and is reached after two steps.
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(fake.console.back(), "movieclip image not found!");
  clip->play();
  frames(2);
  EXPECT_EQ(clip->currentFrame(), 3);
}

}  // namespace
}  // namespace qox
