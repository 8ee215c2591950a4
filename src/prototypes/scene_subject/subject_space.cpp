/*
 * Builds a space screen whose working part is a vertical number picker. Touch moves resize the
 * entries by their distance from the middle line; when a touch is over, a per-frame check waits
 * for the list to stop, then the nearest entry is chosen, enlarged and scrolled exactly to the
 * middle. These steps share the resting positions in initY_, which match entries_ index for index,
 * and rely on content offsets turning negative as the list scrolls down. The planet and stars run
 * on their own.
 */
#include <array>
#include <cmath>

#include "engine/core/console.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/arcs_point.hpp"
#include "qox/globals/fun_simple_tool/load_particle_json.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"

namespace app::prototypes {
namespace {

// Half of this is the picker's middle line, used alike for placing, scaling and choosing entries.
constexpr double kPickerHeight = 600;
// Ten named animals come first, and numbered characters fill the other 18 places.
constexpr int kRing = 28;

// A null name marks a place that gets a numbered picture instead.
struct RingCharacter {
  const char* name;
  double scale = 1;
};
constexpr std::array<RingCharacter, 10> kAnimals = {{{"elephant_1"},
                                                     {"mouse_1"},
                                                     {"rabbit_1", 0.5},
                                                     {"lion_1", 1.5},
                                                     {"penguin_1"},
                                                     {"monkey_2"},
                                                     {"squirrel_2", 0.5},
                                                     {"dog_2"},
                                                     {"cat_1", 0.5},
                                                     {"crab_3"}}};

Json eventRecord(const TouchEvent& touch) {
  // Indexed by the phase's numeric value, so the order here must match the enumeration's.
  constexpr std::array<const char*, 4> kPhases = {"began", "moved", "ended", "cancelled"};
  return {{"phase", kPhases[static_cast<std::size_t>(touch.phase)]},
          {"x", touch.position.x},
          {"y", touch.position.y},
          {"xStart", touch.start.x},
          {"yStart", touch.start.y}};
}

// The way the content was going when it reached an end, as the list reports it.
Json limitRecord(Direction way) {
  // The order must match the Direction enumeration, as its value is the index.
  constexpr std::array<const char*, 4> kWays = {"up", "down", "left", "right"};
  return {{"limitReached", true}, {"direction", kWays[static_cast<std::size_t>(way)]}};
}

}  // namespace

// With entries at 300, 675 and 1050, an offset of -400 and a half height of 300, the distances are
// 400, 25 and 350, so the result is 2. An empty list gives 1, because the loop that reads
// positions never runs.
int pickerEntryAt(const std::vector<double>& initY, double offsetY, double halfHeight) {
  const double o = std::abs(offsetY);
  int chosen = 1;
  for (int i = 1; i <= static_cast<int>(initY.size()); ++i) {
    const auto distance = [&](int entry) {
      return std::abs(initY[static_cast<std::size_t>(entry - 1)] - o - halfHeight);
    };
    if (distance(i) < distance(chosen)) chosen = i;  // The first of equals stays.
  }
  return chosen;
}

SubjectSpace::SubjectSpace(const SceneParams& /*ignored*/) : SubjectFrame({.slotCount = 12}) {
  newRect(slot(1), actualW, actualH).at(centerX, centerY).tinted(_MIDNIGHTBLUE_);
  newImage(slot(1), std::string(qoxImgPath) + "bg_star_sky.png").at(centerX, centerY).scaled(2).faded(0.6);
  buildStars();
  buildPlanet();
  buildPicker();
}

void SubjectSpace::buildStars() {
  // Variances of half the screen, taken from its centre, spread the stars over the whole screen.
  const Emitter stars = qox::fst_loadParticleJson({.fileName = "particle/particle_texture_flash_star_1.json",
                                                   .overrides = {.textureFileName = "particle/_s_stars.png",
                                                                 .maxParticles = 15,
                                                                 .sourcePositionVariancex = actualW / 2,
                                                                 .sourcePositionVariancey = actualH / 2}});
  if (!stars) return;  // The rest is built without them.
  stars.start();
  stars.setPosition(centerX, centerY);
  slot(1).insert(stars);
}

void SubjectSpace::buildPlanet() {
  planet_ = newAnchoredGroup(slot(6)).at(centerX, centerY + 600);
  const Shape earth = picture(planet_, "earth_3.png");
  const double step = 360.0 / kRing;
  // A radius of 0.48 heights puts the ring just inside the picture's edge; 28 points lie about
  // 12.86 degrees apart.
  const qox::ArcsPoints ring = qox::fst_getArcsPoint(
      {.x = earth.x(), .y = earth.y(), .radius = 0.48 * earth.height(), .pointLength = kRing, .pointSpaceAngle = step});
  // The second bound keeps the index valid if fewer points come back than were asked for.
  for (int i = 1; i <= kRing && i <= static_cast<int>(ring.t_LtoR_P.size()); ++i) {
    const RingCharacter character =
        i <= static_cast<int>(kAnimals.size()) ? kAnimals[static_cast<std::size_t>(i - 1)] : RingCharacter{nullptr, 1};
    // Numbering restarts after the animals: place 11 is role_1 and place 28 is role_18.
    const std::string name =
        character.name ? std::string(character.name) : "role_" + std::to_string(i - static_cast<int>(kAnimals.size()));
    // The bottom anchor puts the feet on the ring point, and each character is turned one step
    // further than the last.
    picture(planet_, name + ".png")
        .anchored(0.5, 1)
        .at(ring.t_LtoR_P[static_cast<std::size_t>(i - 1)])
        .scaled(character.scale)
        .rotated(180 + i * step);
  }
  // Turning the group carries the earth and its characters round together, once a minute.
  tween::to(planet_, {.time = 60000ms, .rotation = 360, .iterations = kForever});
}

void SubjectSpace::buildPicker() {
  picker_ = make<Scroller>(
      layer(2),
      ScrollerOptions{
          .size = {actualW, kPickerHeight},
          .scrollsHorizontally = false,
          .hideBackground = true,  // Over the sky, not a white sheet.
          .onTouch =
              [this](const TouchEvent& touch) {
                qox::table::print_deep1(eventRecord(touch));
                if (touch.moved()) onPickerMoved();
                if (touch.isOver()) {
                  watchingRest_ = true;
                  lastOffset_ = picker_->contentPosition() + Vec2{1, 1};  // So that a still list rests a frame later.
                }
              },
          .onLimit = [this](Direction way) { onPickerLimit(way); }});
  // The position is the list's centre, so its top edge lies 360 above the screen's centre.
  picker_.setPosition(centerX, centerY - 360 + kPickerHeight / 2);

  const Group content = picker_->content();
  double spacing = 0;
  Group last;
  for (int i = 1; i <= kEntries; ++i) {
    const Group entry = newAnchoredGroup(content);
    // The saucer shown 375 high, a settling step, so that the list comes to rest with an entry on its middle.
    const Shape ufo = picture(entry, "ufo_1.png");
    if (ufo) ufo.setScale(kSettleStep / ufo.height());
    // Measured before the number is added and before any entry is shrunk, as either could change
    // the group's height.
    if (i == 1) spacing = entry.height();  // The scaled saucer alone.
    // At a spacing of 375 the entries lie at 300, 675, 1050 and so on, so the first starts on the
    // middle line.
    const double y = kPickerHeight / 2 + spacing * (i - 1);
    entry.setPosition(actualW / 2, y);  // The picker's middle, on any screen.
    newText(entry, std::to_string(i), {.size = 333, .font = Font::Bold}).tinted({1, 0, 0, 1});
    entry.setScale(i == 1 ? 1 : 0.1);
    entries_.push_back(entry);
    initY_.push_back(y);
    last = entry;
  }
  // A clear strip after the last entry lets it scroll up to the middle.
  newRect(content, last.width(), spacing / 5).at(actualW / 2, initY_.back() + spacing / 2).tinted({1, 0, 0, 0});

  // Two equal offsets in successive frames count as rest. The flag is cleared first, so one
  // release settles the list once.
  eachFrame([this] {
    if (!watchingRest_) return;
    const Vec2 offset = picker_->contentPosition();
    if (offset != lastOffset_) {
      lastOffset_ = offset;
      return;
    }
    watchingRest_ = false;
    onPickerRest();
  });
}

void SubjectSpace::onPickerMoved() {
  const double offset = picker_->contentPosition().y;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const double d = offset + initY_[i];
    // Entries outside the window keep the scale they last had.
    if (d < 0 || d > kPickerHeight) continue;
    // The distance is at least 1, so moving never gives quite full size: 299/300 on the middle
    // line, 0.25 at 225 away from it.
    const double k = std::max(1.0, std::floor(std::abs(d - kPickerHeight / 2)));
    entries_[i].setScale(1 - k / 300);
  }
}

void SubjectSpace::onPickerLimit(Direction way) {
  qox::table::print_deep1(limitRecord(way));
  // Content going up stops at the list's end, so the last entry is the one in the middle; going
  // down, it is the first.
  if (way == Direction::Up) entry(kEntries).setScale(1);
  if (way == Direction::Down) entry(1).setScale(1);
}

void SubjectSpace::onPickerRest() {
  const Vec2 offset = picker_->contentPosition();
  const double o = std::abs(offset.y);
  print(">>>>>>>>>>> {} {} {}", offset.x, offset.y, o);
  const int chosen = pickerEntryAt(initY_, offset.y, kPickerHeight / 2);
  for (int i = 1; i <= kEntries; ++i)
    print("{} {}", i, std::abs(initY_[static_cast<std::size_t>(i - 1)] - o - kPickerHeight / 2));
  print("{}", chosen);
  // Needed because moving leaves even a centred entry slightly below full size.
  entry(chosen).setScale(1);
  // Entry 3 scrolls to -750, which brings its 1050 to the middle line at 300. This holds only
  // while the entry spacing equals kSettleStep.
  picker_->scrollToPosition({0, -kSettleStep * (chosen - 1)}, 1ms);
}

}  // namespace app::prototypes
