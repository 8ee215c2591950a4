/*
 * Builds the scenery in numbered slots and sets it moving with tweens and effects that restart
 * themselves, so nothing here has to be driven frame by frame. The movements carry the scene's own
 * tag, and their callbacks hold handles by value because they run long after the building methods
 * have returned. Tapped animals, shells and the ship say their names. The fountains are the
 * exception: they are built stopped and wait for fireFountains.
 */
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_animation/image_changer.hpp"
#include "qox/interfaces/effects_animation/patrol.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/asset_paths.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_scene.hpp"

// The beach itself: sky, three bands of sea, the sand and the boardwalk, and what lives there. None of it asks the
// busy flag: a child may tap the fish while a word is being paid.
namespace app {
namespace {

constexpr double kAcross = 2.1;  // Every background is stretched this much sideways.
constexpr Millis kSwell = 3333ms;
// To either side of the resting place, so a full swing covers 20.
constexpr double kSwellHeight = 10;

// A few pictures shown one at a time, the next after every crossing.
Group newShoal(Group parent, const std::vector<std::string_view>& names) {
  const Group shoal = newAnchoredGroup(parent);
  for (const std::string_view name : names) {
    const Shape fish = newImage(shoal, share(name));
    f_objScaleToPixelSize(fish, 192);
    if (shoal.numChildren() > 1) fish.hide();
  }
  return shoal;
}

// Wraps round at the end: with three pictures, the one after index 2 is (2 + 1) % 3 = 0. It must
// return after the switch, or the loop would meet the picture just shown and move on again.
void showNext(Group shoal) {
  const int count = shoal.numChildren();
  for (int i = 0; i < count; ++i) {
    if (!shoal.child(i).isVisible()) continue;
    shoal.child(i).hide();
    shoal.child((i + 1) % count).show();
    return;
  }
}

}  // namespace

void BeachWordBuilder::buildBackgrounds() {
  // `above` lifts a band over the middle of the screen and a negative value lowers it: -240 puts
  // the beach at centerY + 240. A negative yScale flips the picture, which lets one sea image
  // serve for two different bands.
  auto band = [this](int depth, std::string_view name, double yScale, double above) {
    LandscapeBackground bg = sia_make_landscapeBg(
        {.imgName = std::string(name), .imagesPath = std::string(imagesPath), .xScale = kAcross, .yScale = yScale});
    slot(depth).insert(bg).at(centerX, centerY - above);
    return bg;
  };
  band(4, "bg_sky_9.png", 2.4, 270);
  band(5, "bg_sea_11.png", 2, 150);
  const LandscapeBackground middleSea = band(6, "bg_sea_10.png", -2.4, 60);  // Upside down.
  band(8, "bg_beach_1.png", 2.4, -240);
  const LandscapeBackground nearSea = band(9, "bg_sea_10.png", 2, -66);
  swell(middleSea, middleSea.y(), 0ms);
  // Half a swell behind the middle sea, so the two bands do not move as one.
  swell(nearSea, nearSea.y(), 1666ms);
}

// Down a little, up a little past its place, and again: the sea breathing.
void BeachWordBuilder::swell(Object sea, double restY, Millis pauseFirst) {
  tween::to(sea, {.delay = pauseFirst,
                  .time = kSwell,
                  .y = restY + kSwellHeight,
                  .tag = ownTag(),
                  .onComplete = [this, sea, restY, pauseFirst] {
                    tween::to(sea, {.time = kSwell,
                                    .y = restY - kSwellHeight,
                                    .tag = ownTag(),
                                    .onComplete = [this, sea, restY, pauseFirst] { swell(sea, restY, pauseFirst); }});
                  }});
}

// Seven planks side by side, the fourth in the middle of the screen.
void BeachWordBuilder::buildBoardwalk() {
  for (int i = 1; i <= 7; ++i) {
    const Shape plank = newImage(slot(13), share("wood_3.png"));
    // A plank whose picture is not there leaves its place empty, and the others keep theirs.
    if (!plank) continue;
    const double sign = randomInt(0, 1) ? 1 : -1;
    // Turned by about a right angle, a plank takes up its height across the screen, hence the step
    // of height plus 15. With a height of 100 the offsets run from -345 to 345. The random sign
    // and the few degrees either side of 90 keep the planks from looking alike.
    plank.at(centerX + (i - 4) * (plank.height() + 15), centerY + 120).rotated(sign * randomInt(87, 93));
  }
}

void BeachWordBuilder::buildBeachLife() {
  const Tag tag = ownTag();
  const Shape ship = newImage(slot(5), share("ship_.png"));
  f_objScaleToPixelSize(ship, 200);
  ship.at(0, 60);
  effect_anim_flyOutIn_1(
      ship, {.time = 15000, .isTurnBack = true, .tag = tag, .touchLength = 100, .touchTime = 300ms, .touchBegan = [] {
               f_audioPlayWords("ship", kVoice, 2);
             }});

  // Shared by both shoals. The shoal is captured by value, so each crossing changes the picture of
  // its own group.
  auto swimming = [tag](Group shoal) {
    effect_anim_flyOutIn_1(shoal, {.time = 6666,
                                   .isTurnBack = true,
                                   .tag = tag,
                                   .onComplete = [shoal] { showNext(shoal); },
                                   .touchLength = 300,
                                   .touchTime = 300ms,
                                   .touchBegan = [] { f_audioPlayWords("fish", kVoice, 2); }});
  };
  const Group nearFish = newShoal(slot(6), {"fish_2.png", "fish_3.png", "fish_29.png"});
  nearFish.at(0, centerY - 30);
  swimming(nearFish);
  const Group farFish = newShoal(slot(5), {"fish_8.png", "fish_11.png", "fish_38.png"});
  farFish.at(960, centerY - 156);
  swimming(farFish);

  // The words match the pictures by position, so the two lists must stay equal in length and
  // order; three different shells share one word.
  const Ref<ImageChanger> shells = slot(9).insert(effect_anim_touch_changeImg_1(
      {.t_imgPathName = {share("shell_12.png"), share("shell_13.png"), share("shell_14.png"), share("starfish_1.png"),
                         share("starfish_2.png")},
       .t_sound_word = {"shell", "shell", "shell", "starfish", "starfish"},
       .pixelSize = 192,
       .isRandomSortExe = true,
       .touchDelay = 3333ms,
       .x = screenRight - 256,
       .y = centerY + 210,
       .eRotation = 360,
       .eAlpha = 0.3,
       .sRotation = 60,
       .tag = tag}));
  // Gives the first picture the same tilt as sRotation.
  shells.setRotation(60);

  slot(13).insert(effect_anim_touch_changeImg_1(
      {.t_imgPathName = {share("crab_1.png"), share("tortoise_2.png"), share("frog_6.png")},
       .t_sound_word = {"crab", "tortoise", "frog"},
       .pixelSize = 256,
       .isRandomSortExe = true,
       .touchDelay = 3333ms,
       .x = screenLeft + 256,
       .y = centerY + 120,
       .eY = screenBottom + 256,
       .eAlpha = 0.3,
       .tag = tag}));
}

// One fountain in each bottom corner. Their angles, -80 and -100, lie ten degrees to either side
// of -90, so the two jets mirror each other.
void BeachWordBuilder::buildFountains() {
  const std::array<std::pair<double, double>, 2> corners = {{{screenLeft, -80}, {screenRight, -100}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Emitter fountain =
        effect_particle_fountain({.overrides = {.duration = 0.3, .angle = corners[i].second, .speed = 750}});
    // A fountain that could not be made leaves its entry unset, and fireFountains passes over it.
    if (!fountain) continue;
    layer(5).insert(fountain).at(corners[i].first, screenBottom);
    // Stopped at once, so that nothing sprays until fireFountains starts it.
    fountain.stop();
    fountains_[i] = fountain;
  }
}

void BeachWordBuilder::fireFountains() {
  for (const Emitter& fountain : fountains_) {
    if (fountain) fountain.start();
  }
}

}  // namespace app
