// The hub's menu strip, as its entries and the parent gate leave it.
#include <fstream>

#include "app/app_fixture.hpp"
#include "qox/display/mScrollView.hpp"
#include "src/scene_table.hpp"
#include "support/baked_pictures.hpp"

namespace app {
namespace {

class HubMenuTest : public AppTest {
 protected:
  HubMenuTest() {
    testing_support::declareBakedPictures(fake.graphics);
    std::ofstream(fake.folder / "support" / "privacyPolicy") << "agree";
    start();
    wait(8s);
  }
  // The first shown picture of that path under `object`.
  static Object picture(const std::string& path, Object object = scenes::currentView()) {
    if (!object.isVisible()) return {};
    if (const Group group = asGroup(object)) {
      for (const Object& child : group.children()) {
        if (const Object found = picture(path, child)) return found;
      }
      return {};
    }
    return Shape(*object.node()).imagePath() == path ? object : Object{};
  }
  // The scroll view that holds the object.
  static Ref<qox::ScrollView> stripOf(Object object) {
    for (Object up = object; up; up = up.parent()) {
      if (Ref<qox::ScrollView> strip = widgetOf<qox::ScrollView>(up)) return strip;
    }
    return {};
  }
  void tap(Object object) {
    const Bounds box = object.contentBounds();
    const Vec2 middle{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    engine().touch(TouchPhase::Began, middle);
    engine().touch(TouchPhase::Ended, middle);
    wait(500ms);
  }
};

TEST_F(HubMenuTest, AClosedGateLeavesTheStripAsItWasBeforeTheTap) {
  ASSERT_EQ(scenes::currentName(), kHubScene);
  const Object entry = picture("images/share/girl_eye_care_1.png");
  ASSERT_TRUE(entry);
  const Ref<qox::ScrollView> strip = stripOf(entry);
  ASSERT_TRUE(strip.shared());
  tap(entry);
  ASSERT_EQ(strip->touchTarget(), entry) << "the tap opened the gate";
  const Object close = picture("qox/qox_images/x.png", stage());
  ASSERT_TRUE(close) << "the gate's close button";
  tap(close);
  EXPECT_FALSE(picture("qox/qox_images/x.png", stage()));
  EXPECT_FALSE(strip->touchTarget());
}

}  // namespace
}  // namespace app
