// Draws frames of each effect into PNG files with the real renderer, to be looked at while tuning the pictures and
// particle files: effect-strips OUT_FOLDER [EFFECT]. Each frame is named EFFECT-MILLISECONDS.png.
#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/desktop/headless.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/confetti_rain.hpp"
#include "qox/interfaces/effects/fly_in.hpp"
#include "qox/interfaces/effects/fly_out.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_animation/floating_text.hpp"
#include "qox/interfaces/effects_customShader/shiny.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/effects_feedback/image_fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_feedback/pass_variants.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/load_qox.hpp"
#include "support/fake_platform.hpp"

namespace {

// One effect to draw. `start` runs once, on the backdrop, and the times in `at` count from then.
// They must rise, because main can only step the engine forward between frames.
struct Strip {
  std::function<void()> start;
  std::vector<int> at;  // Milliseconds of the frames drawn.
};

// A lesson-like backdrop, so that what the effects add can be judged against a screen.
void backdrop() {
  using namespace qox;
  newRect(stage(), actualW, actualH).at(centerX, centerY).tinted(Color::hex(0x7cc8f0));
  newRect(stage(), actualW, 200).at(centerX, screenBottom - 100).tinted(Color::hex(0x6cc24a));
  newRoundedRect(stage(), 300, 200, 24).at(centerX, centerY).tinted(Color::hex(0xfff4d6));
}

// The effects by name. The map's order is the order main draws them in, and a name is both what
// the EFFECT argument is compared with and the first part of the frame's file name. Nothing is
// drawn while the map is built: the functions look up stage(), centerX and the like when main
// calls them, which is after it has made the engine.
std::map<std::string, Strip> strips() {
  using namespace qox;
  const auto emitAt = [](Emitter emitter, Vec2 at) {
    emitter.setPosition(at);
    emitter.start();
  };
  return {
      {"celebration", {[] { effectsFeedback_pass_4(stage()); }, {300, 1400, 2300, 3500, 5000, 8000}}},
      {"celebration-peek", {[] { effectsFeedback_pass_1(stage()); }, {1500, 3500, 6000}}},
      {"celebration-columns", {[] { effectsFeedback_pass_2(stage()); }, {1500, 3500, 6000}}},
      {"celebration-in-out", {[] { effectsFeedback_pass_3(stage()); }, {1500, 3500, 6000}}},
      {"fireworks",
       {[] {
          effectsFeedback_fireworks_2(
              stage(), {.fireworksQuantitiy = 3, .fireworksRangeIndex = 3, .startX = centerX, .endY = 220});
        },
        {300, 700, 1100, 1800, 3000}}},
      {"explosion",
       {[] { effectsFeedback_fireworks_1(stage(), {.endX = centerX, .endY = centerY}); },
        {100, 400, 1000, 2000, 3000}}},
      {"coins",
       {[] { effect_anim_addGold(stage(), {.severalTimes = 4, .y = screenBottom - 60}); }, {100, 400, 800, 1200}}},
      {"touch",
       {[] {
          touch_effect_1(stage());
          touch_effect_4(stage(), {.x = 250, .y = 250});
        },
        {100, 300, 600, 1200}}},
      {"bursts",
       {[] {
          // The two groups start together, at 250 and 700 across, so that one frame shows both.
          effect_group_flyIn(stage(), {.x = 250, .y = 320});
          effect_group_flyOut(stage(), {.x = 700, .amount = 12});
        },
        {150, 450, 900, 2000}}},
      {"image-fireworks", {[] { effect_fireworks_img_1(stage()); }, {200, 700, 1500, 2500}}},
      {"rain", {[] { effect_manyObjSpinMirroringFall(); }, {1000, 2500, 4000}}},
      {"praise", {[] { effect_anim_text_floating_1(stage(), {.text = "Great!", .pixelSize = 260}); }, {50, 300, 550}}},
      {"presets",
       {[=] {
          // This function holds its own copy of `emitAt`, a local that is gone by the time main
          // calls it; capturing it by reference would leave it dangling.
          emitAt(effect_particle_firefly(), {centerX, screenBottom});
          emitAt(effect_particle_firefly_2({.overrides = {.maxParticles = 360}}), {200, screenBottom});
          emitAt(effect_particle_fountain(), {screenLeft, screenBottom});
          emitAt(effect_particle_insitu_jet(), {500, 200});
          emitAt(effect_particle_centerLaunch_1(), {700, 200});
          emitAt(effect_particle_center_burst_1(), {800, 400});
          emitAt(effect_particle_follow_launch_1(), {300, 300});
        },
        {300, 1000, 2500}}},
      {"shiny",
       {[] {
          newImage(stage(), std::string(imagesPath) + "coin_13.png")
              .at(centerX - 150, centerY)
              .scaled(2)
              .setFillEffect(kShinyEffect);
          newImage(stage(), std::string(qoxImgPath) + "good_3.png")
              .at(centerX + 150, centerY)
              .setFillEffect(kShinyEffect);
        },
        {0, 1500, 3000, 4500}}},
  };
}

}  // namespace

// Goes through the strips and gives each its own screen, fake platform and engine, all made inside
// the loop, so that a strip does not start on an engine another has stepped. The exit status is 2
// without an output folder and 1 when a screen cannot be opened.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: effect-strips OUT_FOLDER [EFFECT]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string only = argc > 2 ? argv[2] : "";
  // The environment variable names the resources folder; without it the relative path "resources"
  // is used.
  const char* resources = std::getenv("FABLEWICK_RESOURCES");
  const platform::Files files("", "", resources ? resources : "resources");
  // A string_view need not end in a null character, so its length is passed as the precision.
  const auto print = [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); };
  for (const auto& [name, strip] : strips()) {
    if (!only.empty() && name != only) continue;
    // The same size stands in `screenPixels` below; change the two together.
    auto opened = platform::HeadlessScreen::open(files, print, 960, 640);
    // `opened` holds either a message or the screen. The message has to be dealt with first, since
    // the std::get below throws when there is no screen in it.
    if (auto* problem = std::get_if<std::string>(&opened)) {
      std::fprintf(stderr, "%s\n", problem->c_str());
      return 1;
    }
    auto& screen = *std::get<std::unique_ptr<platform::HeadlessScreen>>(opened);
    testing_support::FakePlatform fake;
    // Only the graphics come from the real screen. Sound, files, network and device are the
    // fake's, so the engine gets `fake.files` while the screen was opened with `files`.
    const platform::Platform outside{.screenPixels = {960, 640},
                                     .console = print,
                                     .graphics = screen.graphics(),
                                     .audio = fake.audio,
                                     .files = fake.files,
                                     .network = fake.network,
                                     .device = fake.device};
    // The seed is the same for every strip, whether it is drawn alone or among the others.
    engine::Engine engine(outside, {.seed = 7});
    qox::loadQOX();
    backdrop();
    strip.start();
    int now = 0;
    for (const int at : strip.at) {
      // The integer division makes a step count as 16. For a frame at 100 the loop takes seven
      // steps and leaves `now` at 112; a next frame at 300 takes twelve more, up to 304. Since
      // `now` carries over, the overshoot does not add up from frame to frame. A time of 0 is shot
      // without a step.
      for (; now < at; now += 1000 / 60) engine.step();
      const std::string file = fmt::format("{}/{}-{}.png", out, name, at);
      // An empty string means that the frame was made. A problem is printed and the strip goes on
      // with its next frame.
      if (const std::string problem = screen.shot(engine.drawList(), file); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
      }
    }
  }
  return 0;
}
