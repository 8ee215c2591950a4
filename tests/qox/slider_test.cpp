#include "qox/display/mNewSlider.hpp"

#include <gtest/gtest.h>

#include "display_fixture.hpp"

namespace qox {
namespace {

// A bar 300 long centred on (480, 320): it runs from x 330 to 630, or from y 470 at the bottom to 170 at the top.
class SliderTest : public DisplayTest {
 protected:
  Ref<Slider> makeSlider(SliderOptions options = {}) {
    options.imgPathName = "circle";
    options.listener = [this](const SliderEvent& event) { heard.push_back({event.percentage, event.value}); };
    return mNewSlider(options);
  }
  std::vector<std::pair<double, double>> heard;
};

TEST_F(SliderTest, ADragMapsTheFingersPlaceOntoTheRange) {
  const struct {
    bool isInt;
    double x;
    double percentage, value;
  } cases[] = {
      {true, 405, 0.25, 25},                           // 25.75, cut toward zero.
      {false, 405, 0.25, 25.75}, {true, 700, 1, 100},  // Past the end: the knob stops there.
      {true, 100, 0, 1},         {false, 480, 0.5, 50.5},
  };
  for (const auto& each : cases) {
    heard.clear();
    const auto slider = makeSlider({.isInt = each.isInt});
    const Vec2 knob = slider.contentBounds().center() - Vec2{150, 0};
    stroke(knob, {{each.x, 320}});
    slider.remove();
    ASSERT_EQ(heard.size(), 3u);  // Down, the move and the lift.
    EXPECT_DOUBLE_EQ(heard.back().first, each.percentage) << each.x;
    EXPECT_DOUBLE_EQ(heard.back().second, each.value) << each.x;
    EXPECT_EQ(slider->percentage(), each.percentage);
  }
}

TEST_F(SliderTest, TheKnobKeepsTheFingerWhereverItGoesAndTheFillNeverVanishes) {
  const auto slider = makeSlider();
  touch(TouchPhase::Began, {330, 320});
  touch(TouchPhase::Moved, {500, 500});  // Far off the knob: it follows along its axis.
  EXPECT_NEAR(*slider->percentage(), 170.0 / 300, 1e-9);
  touch(TouchPhase::Moved, {0, 0});
  touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(slider->percentage(), 0);
  EXPECT_DOUBLE_EQ(slider.child(1).xScale(), 0.01);
  touch(TouchPhase::Moved, {600, 320});  // A finger the knob no longer holds.
  EXPECT_EQ(slider->percentage(), 0);
}

TEST_F(SliderTest, AKnobWhosePictureIsMissingIsStillThereToDrag) {
  const auto slider = mNewSlider({.imgPathName = "images/none.png"});
  stroke({330, 320}, {{630, 320}});
  EXPECT_EQ(slider->percentage(), 1);
}

TEST_F(SliderTest, AnUprightSliderHasItsFarEndAtTheTop) {
  const auto slider = makeSlider({.orientation = Orientation::Vertical});
  stroke({480, 470}, {{480, 100}});
  EXPECT_EQ(slider->percentage(), 1);
  EXPECT_DOUBLE_EQ(slider.child(1).yScale(), 1);
}

TEST_F(SliderTest, SettingFromCodeClampsAndCallsNobody) {
  const auto slider = makeSlider();
  EXPECT_FALSE(slider->percentage());
  slider->fun_setValue(150);
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(slider->percentage(), 1);
  slider->fun_setValue(37.456);
  EXPECT_EQ(slider->value(), 37.456);  // As given, not rounded.
  slider->fun_setPercentage(0.333);
  EXPECT_EQ(slider->value(), 33.97);  // A drag's value, rounded.
  slider->fun_setPercentage(-1);
  EXPECT_EQ(slider->percentage(), 0);
  EXPECT_TRUE(heard.empty());

  const auto backwards = makeSlider({.minValue = 100, .maxValue = 1});
  backwards->fun_setValue(150);
  EXPECT_EQ(backwards->value(), 100);
  EXPECT_EQ(backwards->percentage(), 0);
  const auto flat = makeSlider({.minValue = 5, .maxValue = 5});
  flat->fun_setValue(7);  // No range to divide by: the start end.
  EXPECT_EQ(flat->percentage(), 0);
}

}  // namespace
}  // namespace qox
