#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {

// The library on the fake platform with every picture the kit draws declared, and a player's hands: find a shown
// thing by its picture or its text, and touch it where it lies.
class KitTest : public QoxTest {
 protected:
  KitTest() {
    for (int style : {1, 2, 3, 4, 6, 7}) {
      for (int n = 1; n <= 26; ++n) {
        picture(fmt::format("az_u_{}_{}.png", style, n), {60, 80});
        picture(fmt::format("az_l_{}_{}.png", style, n), {50, 60});
      }
      for (int digit = 0; digit <= 9; ++digit) picture(fmt::format("num_{}_{}.png", style, digit), {60, 80});
      picture(fmt::format("space_{}.png", style), {40, 80});
      picture(fmt::format("dash_{}.png", style), {40, 80});
    }
    for (const char* name : {"bar_17.png", "bar_11.png"}) picture(name, {300, 80});
    picture("frame_wood_1.png", {840, 600});
    for (const char* name :
         {"x.png", "x_.png", "arrow_1.png", "btn_48.png", "btn_26.png", "btn_back_3.png", "btn_218.png", "arrow_2.png",
          "finger_4.png", "arrow_43.png", "btn_215.png", "btn_217.png"}) {
      picture(name, {128, 128});
    }
  }

  void picture(std::string_view name, platform::Extent size) {
    fake.graphics.images[std::string(qoxImgPath) + std::string(name)] = size;
  }

  // Shown and at least partly on screen, through every ancestor.
  static bool isShown(Object object) {
    for (Object at = object; at; at = at.parent()) {
      if (!at.isVisible() || at.alpha() <= 0) return false;
    }
    return true;
  }

  static void walk(Group group, const std::function<void(Object)>& visit) {
    for (const Object& child : group.children()) {
      visit(child);
      if (const Group inner = asGroup(child)) walk(inner, visit);
    }
  }

  std::vector<Object> shownPictures(std::string_view name) const {
    std::vector<Object> found;
    walk(stage(), [&](Object object) {
      const std::string path = Shape(*object.node()).imagePath();
      if (path.ends_with("/" + std::string(name)) && isShown(object)) found.push_back(object);
    });
    return found;
  }
  Object picture(std::string_view name) const {
    const auto found = shownPictures(name);
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? Object() : found.front();
  }
  Object text(std::string_view words) const {
    Object found;
    walk(stage(), [&](Object object) {
      if (Text(*object.node()).text() == words && isShown(object)) found = object;
    });
    EXPECT_TRUE(found) << words;
    return found;
  }

  // A finger down and up again in the middle of the thing.
  void tap(Object object) {
    const Bounds box = object.contentBounds();
    const Vec2 middle{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    engine.touch(TouchPhase::Began, middle);
    engine.touch(TouchPhase::Ended, middle);
  }
  void tapAt(Vec2 at) {
    engine.touch(TouchPhase::Began, at);
    engine.touch(TouchPhase::Ended, at);
  }
};

}  // namespace qox
