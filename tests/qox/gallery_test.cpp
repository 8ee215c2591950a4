/*
 * Builds one sample of each display builder, shrinks it into a cell of a grid, draws the whole
 * screen once and saves it as a picture. It then goes over the drawn pixels cell by cell and fails
 * a cell that shows next to nothing. show hands out the cells in the order of its calls, and the
 * final loop relies on the same count and the same grid measures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qox/display/arcs.hpp"
#include "qox/display/lines.hpp"
#include "qox/display/mCheckBox.hpp"
#include "qox/display/mNewSlider.hpp"
#include "qox/display/mPolygon.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/display/shapeText.hpp"
#include "qox/display/text.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/globals/fun_simple_tool/border_totem.hpp"
#include "qox/globals/fun_simple_tool/decor_pieces.hpp"
#include "qox/globals/fun_simple_tool/picture_plates.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/rendered_library.hpp"

namespace qox {
namespace {

constexpr int kColumns = 8;
// Eight columns of 120 make a width of 960. The 40 calls to show fill five rows of 128, down to
// 640; one more would start a sixth row, whose pixels are read from y = 650 on, so the screen
// would have to be that much higher.
constexpr Vec2 kCell{120, 128};
// The pixel count at the end compares with a colour written out there, so the two have to be
// changed together.
constexpr Color kBackdrop = _xw_b1;

// Every builder of the display kit drawn by the real renderer into cells of one screen, which it keeps as
// "qox-gallery.png" in the build folder for a person to look at; each cell must show something of its own.
class Gallery : public RenderedLibrary {
 protected:
  void SetUp() override { openOver(kBackdrop); }

  // Shrinks the object into the next cell, centred there, with its name below.
  void show(const std::string& name, Object object) {
    // The cell follows from the order of the calls. Cell 9 is column 1 of row 1, with its centre
    // at x = 1.5 * 120 = 180 and y = 1.5 * 128 - 8 = 184; the 8 leaves room for the name below.
    const int cell = cells++;
    const int row = cell / kColumns;
    const Vec2 center{(cell % kColumns + 0.5) * kCell.x, (row + 0.5) * kCell.y - 8};
    const Bounds box = object.contentBounds();
    // The object may take up 104 by 96 and is never enlarged. A box of 300 by 200 gets the smaller
    // of 0.347 and 0.48 and ends up about 104 by 69. Taking at least 1 for each side avoids
    // dividing by zero for an empty box.
    const double fit = std::min({1.0, 104 / std::max(box.width(), 1.0), 96 / std::max(box.height(), 1.0)});
    object.setScale(object.xScale() * fit, object.yScale() * fit);
    // The box is measured again after scaling, because an object whose anchor is not in its middle
    // shifts its centre when it shrinks.
    object.translate(center - object.contentBounds().center());
    newText(stage(), name, {.size = 11}).at(center.x, center.y + 58).tinted(_WS2_);
  }

  // Cells handed out so far; the last loop of the test checks exactly this many.
  int cells = 0;
};

TEST_F(Gallery, EveryBuilderShowsInItsCell) {
  const std::string pictures(imagesPath);
  show("fst_newTextRoundRect", fst_newTextRoundRect({.text = "Play"}));
  show("fst_newTextCircle", fst_newTextCircle({.text = "7"}));
  show("fst_newTextImg", fst_newTextImg({.imgPathName = pictures + "cookie_.png", .text = "12"}));
  show("fst_newImgImg",
       fst_newImgImg({.imgPathName = pictures + "gift_.png", .imgPathName_2 = pictures + "star_.png"}));
  show("fst_newImgRoundedRect", fst_newImgRoundedRect({.imgPathName = pictures + "apple_.png"}));
  show("fst_newImgCircle", fst_newImgCircle({.imgPathName = pictures + "cat_.png"}));
  show("fst_displayNewGroup", fst_displayNewGroup({pictures + "dog_.png", pictures + "cat_.png"}));
  const Group spacer = newGroup(stage());
  spacer.insert(fst_newHideRect(60));
  // Its fill is fully clear and just the stroke shows, so the cell has something to count: an
  // outline of 60 by 60, 2 thick, covers about 480 pixels, well over the 150 needed.
  newRect(spacer, 60, 60).tinted(_W_.withAlpha(0)).stroked(2, _WS4_);
  show("fst_newHideRect (outlined)", spacer);
  show("fst_newSimpleRect", fst_newSimpleRect({.r = 30}));

  const auto frame = fst_border(
      300, 200, {.color = _LAVENDER_, .t_totemImagePathName = {pictures + "snowflake_.png", pictures + "star_.png"}});
  frame->setGradientFill();
  show("fst_border", frame);
  const Group confetti = newGroup(stage());
  // The ribbons are all built at the same point, so they are scattered, turned and coloured here.
  // Inserting them into one group lets show measure and shrink them as a single object.
  for (const Shape& ribbon : fst_newManyRibbon({.x = 0, .y = 0, .amount = 8})) {
    confetti.insert(ribbon)
        .at(randomReal(-50, 50), randomReal(-40, 40))
        .rotated(randomReal(0, 360))
        .tinted(*allColors[randomInt(10, 40)]);
  }
  show("fst_newManyRibbon", confetti);
  const Group stars = newGroup(stage());
  for (const Shape& star : fst_newManyShapeStar({.x = 0, .y = 0, .amount = 3})) {
    stars.insert(star).at(randomReal(-40, 40), randomReal(-30, 30)).tinted(_GOLD_);
  }
  show("fst_newManyShapeStar", stars);
  show("fst_setBorderTotem", fst_setBorderTotem({.w = 300, .h = 45, .t_totemImagePathName = {pictures + "leaf_.png"}}));

  show("mScrollView", mScrollView({.svW = 400, .svH = 260}));
  const auto slider = mNewSlider({.imgPathName = "circle", .fgColor = _My_1_G_, .bbColor = _GOLD_});
  // The slider takes a fraction, so 0.6 moves it off its initial place and the picture shows it
  // part of the way along.
  slider->fun_setPercentage(0.6);
  show("mNewSlider", slider);
  show("mCheckBoxText (off)", mCheckBoxText());
  show("mCheckBoxText (on)", mCheckBoxText({.isOn = true, .text = "Show Word"}));
  show("mCheckBoxImgText", mCheckBoxImgText({.imgPathName = pictures + "dog_.png", .isOn = true, .text = "Dog"}));

  show("shapeEquilateral", shapeEquilateral().tinted(_My_1_B_));
  show("shapeEquilateral 6", shapeEquilateral({.vertices = 6}).tinted(_My_1_G_));
  show("shapeTriangle", shapeTriangle({.angle = 40}).tinted(_xw_7_2));
  show("shapeTrapezoid", shapeTrapezoid().tinted(_xw_3_2));
  show("shapeRhombus", shapeRhombus().tinted(_xw_5_2));
  show("shapeParallelogram", shapeParallelogram().tinted(_xw_4_2));
  show("shapeOval", shapeOval().tinted(_xw_y1));
  show("shapeStar", shapeStar().tinted(_GOLD_));
  show("shapePointedStar", shapePointedStar({.radius_2_rate = 0.45, .pointed = 7}).tinted(_xw_3_3));
  show("shapeArc", shapeArc({.startAngle = -60, .endAngle = 200}).tinted(_xw_r1));
  show("shapeHeart", shapeHeart().tinted(_My_1_R_));
  show("shapeHeart isArc", shapeHeart({.isArc = true}).tinted(_My_1_R_));
  show("shapeHeart_2 isArc", shapeHeart_2({.sizeRate = 8, .isArc = true}).tinted(_PINK_));

  show("arcLine", arcLine(stage(), {0, 0}, {.w = 120, .h = 80, .s = 20, .e = 300}));
  show("polygonArc", polygonArc(stage(), {0, 0}, {.w = 120, .h = 80, .s = 20, .e = 300}));
  show("newArc", newArc(-90, 90, 60).tinted(_My_1_B_));
  const auto dots = line({.x1 = 0, .y1 = 0, .x2 = 100, .y2 = 0, .strokeWidth = 6});
  // The appended points carry on from the line's end, giving a path from (0, 0) over (100, 0) and
  // (100, 80) to (20, 40).
  dots->append(std::vector<Vec2>{{100, 80}, {20, 40}});
  show("line", dots);
  show("newTextAfterglow", newTextAfterglow({.text = "ABC"}));
  show("newTextAfterglow halo", newTextAfterglow({.text = "Go", .type = 0, .xAfterGlow = 12, .yAfterGlow = 12}));
  show("newTextCircle", newTextCircle({0, 0}));
  show("newTextRect", newTextRect({0, 0}, {.rectW = 160, .rectH = 100, .text = "Hi", .fontSize = 90}));
  show("newTextRoundedRect", newTextRoundedRect({0, 0}, {.text = "A"}));

  for (int i = 0; i < 30; ++i) engine->step();  // The scroll view's way back to its start.
  // The picture is saved before any cell is judged, so a run with a failing cell still leaves it
  // to look at.
  ASSERT_EQ(screen->shot(engine->drawList(), "qox-gallery.png"), "");
  const platform::png::Pixels pixels = screen->graphics().readScreen();
  for (int cell = 0; cell < cells; ++cell) {
    const int row = cell / kColumns;
    const int left = static_cast<int>(cell % kColumns * kCell.x), top = static_cast<int>(row * kCell.y);
    int drawn = 0;
    // The scan covers 104 by 98 pixels and stops at top + 107. The name is placed at top + 114, so
    // a label alone should not make an empty cell pass.
    for (int y = top + 10; y < top + 108; ++y) {
      for (int x = left + 8; x < left + 112; ++x) {
        // Pixels lie row after row with four bytes each, and the fourth is not compared.
        const std::uint8_t* p = &pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4];
        // A pixel counts as drawn when its three colour differences add up to more than 60, which
        // passes over faint traces near the backdrop.
        drawn += std::abs(p[0] - 0x2b) + std::abs(p[1] - 0x3a) + std::abs(p[2] - 0x67) > 60;
      }
    }
    // At least 151 of the 10192 pixels, about 1.5 percent, must differ. Cells are numbered from 0
    // in call order, so a report for cell 9 means the tenth call, fst_border.
    EXPECT_GT(drawn, 150) << "cell " << cell;
  }
}

}  // namespace
}  // namespace qox
