/*
 * Saves what the simulator shows as PNG files. Two of the entry points hang a key listener on a
 * group or on the stage and save when the key goes down; the third builds a group around one
 * picture and saves it once per entry of `kIconFiles`. A failed save prints a line and is not
 * tried again.
 */
#include "qox/display/save.hpp"

#include <cmath>

#include "engine/display/capture.hpp"
#include "platform/graphics.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

constexpr std::string_view kRule = "------------------------------------------------";

bool sayNotOnSimulator() {
  if (onSimulator) return false;
  print("{}", kRule);
  print("***** >>>>> Not onSimulator");
  print("{}", kRule);
  return true;
}

}  // namespace

void simulationSaveScreenPicture(Group group) {
  if (!onSimulator || !group) return;
  engine::onKey(group, [group](const KeyEvent& key) {
    if (key.keyName != "p" || key.phase != KeyPhase::Down) return kPassOn;
    print("displayExtended.saveScreenPicture ---key--- {}", key.keyName);
    // The count starts again at 1 on each press, so with numbers 1 and 3 taken the loop stops at 2
    // and fills the gap.
    int number = 1;
    while (exists("tmp_sssp_" + std::to_string(number) + ".png")) ++number;
    const std::string name = "tmp_sssp_" + std::to_string(number) + ".png";
    if (!saveGroupOnScreen(group, name)) print("Could not save {}.", name);
    return kConsume;
  });
}

void fst_makeScreenScreenshot() {
  if (sayNotOnSimulator()) return;
  engine::onKey(stage(), [](const KeyEvent& key) {
    if (key.keyName != "c" || key.phase != KeyPhase::Down) return kPassOn;
    stage().after(100ms, [] {
      // Whole seconds: 12.7 becomes 12, so two saves within one second get the same name.
      const std::string name = fmt::format("appScreenshot_{}.png", static_cast<long long>(std::floor(clockSeconds())));
      if (!saveScreen(name)) print("Could not save {}.", name);
    });
    return kConsume;
  });
}

Group fst_makeIcon(const std::string& srcImgPathName) {
  if (sayNotOnSimulator()) return {};
  if (actualW != w || actualH != h) {
    print("{}", kRule);
    print("***** >>>>> device width 960 or 640, height 960 or 640");
    print("{}", kRule);
    return {};
  }
  Group group = newGroup(stage());
  if (srcImgPathName.empty()) return group;
  Shape picture = newImage(group, std::string(platform::kDocumentsPicture) + srcImgPathName);
  if (!picture) {
    print("No picture {} to make icons of.", srcImgPathName);
    return group;
  }
  picture.setPosition(centerX, centerY);
  // The group is returned before any icon is written. One shape is resized for each file in turn,
  // so it is left 192 a side, the last entry's size.
  group.after(100ms, [group, picture] {
    for (const IconFile& icon : kIconFiles) {
      picture.setSize(icon.side, icon.side);
      if (!saveGroup(group, icon.name)) print("Could not save {}.", icon.name);
    }
  });
  return group;
}

}  // namespace qox
