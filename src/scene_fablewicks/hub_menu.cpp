/*
 * Fills a sideways-scrolling row of pictures from a fixed table and turns a touch on one into a
 * change of scene. The constructor puts each picture both in the strip's children and in
 * `entries_`, so the strip's touch callback can find the entry by comparing objects. `onTapped`
 * then either asks the parent gate first or leaves directly, provided the word record exists.
 */
#include "src/scene_fablewicks/hub_menu.hpp"

#include <fmt/core.h>

#include "qox/extensions/io.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/parent_gate.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/word_record.hpp"

namespace app {
namespace {

struct EntryLook {
  const char* label;
  std::string_view folder;
  const char* image;
  const char* scene;
  bool isGated;
};

// Rows appear from left to right in this order.
const EntryLook kEntries[] = {
    {"recordBook", imagesPath, "book_8.png", "src.scene_fablewicks.scene_learn_record", false},
    {"eyeCare", imagesPath, "girl_eye_care_1.png", "src.scene_other.scene_eyeCare", true},
    {"shop", qoxImgPath, "gift_6.png", "src.scene_other.scene_gift_shop", true},
    {"setting", qoxImgPath, "gear_10.png", "src.scene_other.scene_setting", true},
};

std::string picture(std::string_view folder, std::string_view name) { return fmt::format("{}{}", folder, name); }

}  // namespace

HubMenu::HubMenu(Group parent, Object owner, BusyFlag& busy, LeaveFor leaveFor)
    : owner_(owner), busy_(busy), leaveFor_(std::move(leaveFor)) {
  const Group menu = newGroup(parent);
  // 240 is half the strip's width of 480, so the strip's right end meets the screen's right edge.
  menu.setPosition(screenRight - 240, screenTop + 66);

  // The hidden blanks at both ends of the row are not in `entries_`, so a touch on one matches
  // nothing.
  std::vector<Object> children{newRect(stage(), 60, 150).hidden()};
  for (const EntryLook& look : kEntries) {
    const Shape image = newImage(stage(), picture(look.folder, look.image));
    f_objScaleToPixelSize(image, 192);
    entries_.push_back({.view = image, .label = look.label, .scene = look.scene, .isGated = look.isGated});
    children.push_back(image);
  }
  children.push_back(newRect(stage(), 150, 150).hidden());

  // Inserted before the strip, so it lies behind the entries.
  clouds_.push_back(newImage(menu, picture(imagesPath, "cloud_10.png")).scaled(2.4, 1.5).faded(0.6));
  strip_ = menu.insert(mScrollView({
      .x = 0,
      .y = 30,
      .svW = 480,
      .svH = 150,
      .t_children = children,
      .gapPixel_children = 15,
      .isOrientation = Orientation::Horizontal,
      .hideBackground = true,
      .isBounceEnabled = true,
      .fun_touchTarget =
          [this](const TouchEvent&) {
            for (const Entry& entry : entries_) {
              if (entry.view == strip_->touchTarget()) return onTapped(entry);
            }
          },
      .fun_movedSv =
          [this](const TouchEvent&) {
            for (const Object cloud : clouds_) shake2(cloud);
          },
      .fun_endedSv = [](const TouchEvent&) { f_audioPlay(fmt::format("{}by_chance.mp3", sePath)); },
  }));
  // Over the strip's left end, so entries slide in from under a cloud.
  clouds_.push_back(newImage(menu, picture(imagesPath, "cloud_11.png")).at(-240, 30).scaled(-1, 1));
  // And over its right end, at the screen's edge, so that an entry there goes under a cloud, not off the screen.
  clouds_.push_back(newImage(menu, picture(imagesPath, "cloud_11.png")).at(240, 30));
}

// A tap while busy is dropped before any sound.
void HubMenu::onTapped(const Entry& entry) {
  if (busy_.isBusy()) return;
  f_audioPlay();
  if (entry.isGated) {
    // The scene's name is copied into the callback, since the answer comes after this call has
    // returned.
    gate_ =
        showParentGate(owner_.whileAlive([this, scene = entry.scene] { leaveFor_(scene); }), owner_.whileAlive([this] {
          busy_.release();
          strip_->forgetTouchTarget();  // A closed gate leaves the strip as it was before the tap.
          f_audioPlay();
        }));
    return;
  }
  // Every ungated entry gets here, so another row with `isGated` false would also be refused until
  // the record file exists.
  if (!exists(kWordRecordFile)) {
    // Further taps are dropped while the refusal's shake begins.
    busy_.hold(BusyFlag::kPressTime);
    shake(entry.view);
    Toast::show("No record.", 2000ms, Toast::Place::Top);
    return;
  }
  click_effect_1(entry.view);
  leaveFor_(entry.scene);
}

}  // namespace app
