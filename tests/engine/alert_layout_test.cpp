/*
 * Shows one alert with a title, a two-line message and two buttons on a fresh engine for each
 * screen size, then measures the nodes it put on the overlay.
 */
#include <gtest/gtest.h>

#include "engine/display/node.hpp"
#include "engine/engine.hpp"
#include "engine/widgets/alert.hpp"
#include "support/fake_platform.hpp"

namespace engine {
namespace {

// The panel stands whole inside the content area and the backdrop covers the screen, on a plain and a wide screen.
class AlertLayoutTest : public testing::TestWithParam<platform::Extent> {};

TEST_P(AlertLayoutTest, FitsTheContentAreaAndDimsTheWholeScreen) {
  testing_support::FakePlatform fake;
  platform::Platform platform = fake.platform();
  // Set before the engine is built, so that the engine starts with this screen size.
  platform.screenPixels = GetParam();
  Engine engine(platform, {});
  showAlert(
      {.title = "Ad", .message = "Watch the full video ad.\nGet 200 P coins.", .buttons = {{"OK", {}}, {"NO", {}}}});
  // Relies on how the alert is built: it is the last child of the overlay, with the backdrop first
  // and the panel second.
  const Group alert = asGroup(engine.tree.overlay().children().back());
  const Object backdrop = alert.child(0);
  const Object panel = alert.child(1);
  EXPECT_EQ(backdrop.contentBounds(), screenBounds());
  const Bounds area = contentArea(), box = panel.contentBounds();
  EXPECT_TRUE(area.contains({box.xMin, box.yMin}) && area.contains({box.xMax, box.yMax}));
  // A collapsed panel would fit inside any area, so it must also have some height.
  EXPECT_GT(box.height(), 200);
  for (const Object part : asGroup(panel).children()) {
    const Bounds partBox = part.contentBounds();
    if (part.node()->kind == NodeKind::Text) {
      // Only the centre of each text is checked, so one that is too wide can still pass.
      EXPECT_TRUE(box.contains(partBox.center())) << part.node()->text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AlertLayoutTest,
                         testing::Values(platform::Extent{960, 640}, platform::Extent{1386, 640}));

}  // namespace
}  // namespace engine
