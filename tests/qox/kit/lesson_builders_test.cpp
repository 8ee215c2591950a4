/*
 * Checks the pieces lesson screens are built from: progress rows, named shapes, image rows, split
 * figures, word cards and the autoplay button. Each test makes one with its builder, drives it by
 * taps or calls, and reads its parts after moving time on. Builders that find no picture to show
 * give an empty handle, so a caller has to test the result. The waits follow the animations'
 * timing, so changing a duration there means changing them here.
 */
#include "qox/globals/fun/audio_play.hpp"
#include "qox/interfaces/share_interface_api/autoplay_button.hpp"
#include "qox/interfaces/share_interface_api/image_row.hpp"
#include "qox/interfaces/share_interface_api/named_shapes.hpp"
#include "qox/interfaces/share_interface_api/progress_row.hpp"
#include "qox/interfaces/share_interface_api/split_figure.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "qox/kit/kit_fixture.hpp"

namespace qox {
namespace {

class LessonBuildersTest : public KitTest {
 protected:
  LessonBuildersTest() {
    for (const char* name :
         {"love_12.png", "love_13.png", "love_14.png", "no_dog_1.png", "btn_30.png", "btn_23.png", "btn_re_3.png"}) {
      picture(name, {64, 64});
    }
    fake.graphics.images[std::string(imagesPath) + "cat_.png"] = {384, 384};
    // Gives the tap sound a short length, well under the second that each letter of a reading
    // takes.
    fake.audio.soundSeconds[std::string(kTapSound)] = 0.2;
  }
  // Tells for each slot whether its right or its wrong picture is visible, in slot order.
  static std::vector<bool> marks(const ProgressRow& row, bool right) {
    std::vector<bool> shown;
    for (const auto& slot : row.t_g_ox_()) shown.push_back((right ? slot.right : slot.wrong).isVisible());
    return shown;
  }
  // Gives the index of the first red letter, or -1 when none is lit.
  static int redLetter(const GlyphWord& word) {
    for (std::size_t i = 0; i < word.t_g_letter.size(); ++i) {
      if (word.t_g_letter[i].img_.fillColor() == Color{1, 0, 0, 1}) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(LessonBuildersTest, AProgressRowFillsInOrderAndStopsAtItsEnd) {
  const auto row = sia_make_progressView();
  // One answer more than the ten slots: the counter must stay at 10 and not run past the end.
  for (int answer = 0; answer < 11; ++answer) row->setProgress();
  EXPECT_EQ(row->getProgress(), 10);
  wait(2800ms);
  EXPECT_EQ(std::ranges::count(marks(*row, true), true), 10);
  row->resetProgress();
  EXPECT_EQ(row->getProgress(), 0);
  EXPECT_EQ(std::ranges::count(marks(*row, true), true), 0);
}

TEST_F(LessonBuildersTest, AMarkBlinksNineTimesAndRestsOnItsMark) {
  const auto row = sia_make_progressView({.total = 3});
  row->setProgress(0, false);  // Held to the first slot; the counter keeps what was given.
  EXPECT_EQ(row->getProgress(), 0);
  // The mark changes about every 300 ms: visible at 310, hidden at 610. The ninth change falls at
  // 2700, and as nine is odd it rests visible, which the look at 2810 confirms.
  wait(310ms);
  EXPECT_TRUE(marks(*row, false)[0]);
  wait(300ms);
  EXPECT_FALSE(marks(*row, false)[0]);
  wait(2200ms);
  EXPECT_TRUE(marks(*row, false)[0]);
  EXPECT_FALSE(row->t_g_ox_()[0].empty.isVisible());
  // The counter takes 99 as given, but the mark goes to the last slot there is, index 2 of three.
  row->setProgress(99);
  EXPECT_EQ(row->getProgress(), 99);
  wait(2800ms);
  EXPECT_TRUE(marks(*row, true)[2]);
}

TEST_F(LessonBuildersTest, SquareOptionsStretchTheRectangleAndTheOval) {
  struct Case {
    std::string name;
    Vec2 size;
  };
  // The square shows the default side of 180. The rectangle is 1.25 times as wide and 0.75 times
  // as high, 225 by 135, and the oval has the two swapped.
  for (const Case& c : std::vector<Case>{{"rectangle", {225, 135}}, {"oval", {135, 225}}, {"square", {180, 180}}}) {
    const NamedShape shape = sia_make_shpaes({.shapeName = c.name});
    EXPECT_EQ(shape.shapeName, c.name);
    EXPECT_NEAR(shape.child(0).width(), c.size.x, 1) << c.name;
    EXPECT_NEAR(shape.child(0).height(), c.size.y, 1) << c.name;
  }
  // An unknown name gives a shape without children.
  EXPECT_EQ(sia_make_shpaes({.shapeName = "cloud"}).numChildren(), 0);
  EXPECT_EQ(shapeNames().size(), 16u);
}

TEST_F(LessonBuildersTest, AnImageRowNeedsAPictureToShow) {
  const std::string love = std::string(qoxImgPath) + "love_13.png";
  EXPECT_FALSE(sia_make_imgFusion({}));
  // A list holding just a missing picture counts as empty.
  EXPECT_FALSE(sia_make_imgFusion({.t_imgPath = {"missing.png"}}));
  EXPECT_EQ(sia_make_imgFusion({.t_imgPath = {love}})->t_img.size(), 1u);
  const auto row = sia_make_imgFusion({.t_imgPath = {love, "missing.png", love}});
  // The missing picture is skipped and leaves no gap. The neighbours stand 0.53 of their summed
  // widths apart: (64 + 64) x 0.53 = 67.84.
  EXPECT_NEAR(row->t_img[1].x() - row->t_img[0].x(), 64 * 2 * 0.53, 1e-9);
}

TEST_F(LessonBuildersTest, ASplitFigureIsCutIntoPiecesThatMeetInTheMiddle) {
  const std::string love = std::string(qoxImgPath) + "love_13.png";
  EXPECT_FALSE(sia_fillMergeShapeImg({}));
  for (const bool isCircle : {false, true}) {
    const auto figure = sia_fillMergeShapeImg({.t_imgPathName = {love, love, love}, .isCircle = isCircle});
    ASSERT_EQ(figure->pieces.size(), 3u);
    Bounds all = figure->pieces.front().contentBounds();
    for (const Shape& piece : figure->pieces) {
      const Bounds box = piece.contentBounds();
      // Each piece must reach the origin, where the cuts meet. The second point allows for an edge
      // that rounding has moved just off it.
      EXPECT_TRUE(box.contains({0, 0}) || box.contains({0.001, 0.001})) << isCircle;
      // Grows the box around all pieces seen so far; in the end it must measure the full 400 by
      // 400, so no piece is missing or out of place.
      all = {std::min(all.xMin, box.xMin), std::min(all.yMin, box.yMin), std::max(all.xMax, box.xMax),
             std::max(all.yMax, box.yMax)};
      EXPECT_EQ(piece.imagePath(), love);
    }
    EXPECT_NEAR(all.xMax - all.xMin, 400, 1);
    EXPECT_NEAR(all.yMax - all.yMin, 400, 1);
  }
  sia_fillMergeShapeImg({.t_imgPathName = {love}, .isSave = true});
  wait(200ms);
  // The capture appears after a short wait. A count of one also shows that the two figures made
  // without isSave captured nothing.
  ASSERT_EQ(fake.graphics.captures.size(), 1u);
  EXPECT_NE(fake.graphics.captures[0].file.find("group_g_shape.png"), std::string::npos);
}

TEST_F(LessonBuildersTest, TheWordCardSpellsAndRestartsAndStopsWhenClosed) {
  int spelt = 0, closed = 0;
  const auto card = sia_make_imgWordView(
      {.word = "cat", .fun_onComplete_letterPlay = [&] { ++spelt; }, .fun_touchBegan_img_x = [&] { ++closed; }});
  EXPECT_EQ(card->img_().imagePath(), std::string(imagesPath) + "cat_.png");
  tap(card->g_word());
  wait(500ms);
  EXPECT_EQ(redLetter(card->g_word()), 0);
  wait(1000ms);
  EXPECT_EQ(redLetter(card->g_word()), 1);
  // Tapped 1.5 seconds into a reading, which must be dropped: a second one running alongside would
  // light another letter and raise spelt to 2.
  tap(card->g_word());  // From the first letter again, at once.
  wait(100ms);
  EXPECT_EQ(redLetter(card->g_word()), 0);
  // Brings the new reading to 3.2 seconds, just past its end at 3.
  wait(3100ms);
  EXPECT_EQ(spelt, 1);

  tap(card->g_word());
  wait(500ms);
  // Counted in the middle of a reading, so a letter played after the close would show up as an
  // extra voice.
  const std::size_t voices = fake.audio.voices.size();
  tap(card->img_x());
  EXPECT_FALSE(card);
  EXPECT_EQ(closed, 1);
  // Longer than a whole reading of three letters, so a timer that outlived the card would have run
  // by now.
  wait(4s);
  EXPECT_EQ(fake.audio.voices.size(), voices + 1) << "only the close's tap sound";
  EXPECT_EQ(spelt, 1);
}

TEST_F(LessonBuildersTest, AWordWithNoPictureGetsThePlaceholder) {
  // A word without its own picture gets the placeholder's path, so there is still something to
  // draw.
  EXPECT_EQ(wordPicturePath("zyx"), std::string(qoxImgPath) + "no_dog_1.png");
  EXPECT_EQ(wordPicturePath("ice cream"), std::string(qoxImgPath) + "no_dog_1.png");
}

TEST_F(LessonBuildersTest, TheAutoplayButtonTurnsOnlyWhileOn) {
  const auto button = sia_make_btn_autoplay();
  // Switching off before it was ever on must simply leave the button off.
  button->fun_autoplayOff();
  EXPECT_FALSE(button->isAutoplay());
  button->fun_autoplayOn();
  wait(1500ms);
  EXPECT_TRUE(button->isAutoplay());
  // Half a turn after 1.5 seconds. The margin of 2 degrees allows for time moving in frames.
  EXPECT_NEAR(button.child(2).rotation(), 180, 2);
  EXPECT_TRUE(button.child(1).isVisible());
  button->fun_autoplayOff();
  wait(500ms);
  // Switching off puts the picture back upright instead of leaving it at its last angle, and it
  // must still be so half a second later.
  EXPECT_EQ(button.child(2).rotation(), 0);
  EXPECT_FALSE(button.child(1).isVisible());
}

}  // namespace
}  // namespace qox
