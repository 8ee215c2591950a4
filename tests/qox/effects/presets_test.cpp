/*
 * Checks the settings that ready-made effects end up with and how they behave over time. A
 * particle preset is built from three layers: the values in its file, the preset's own values over
 * those, and the caller's overrides on top. The emitter tests read the merged result back through
 * params, while the text and picture tests let time pass and look at the objects. The last tests
 * look at which fill effects loading the library registers with the fake graphics.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config.hpp"
#include "qox/effects/effects_fixture.hpp"
#include "qox/interfaces/effects_animation/floating_text.hpp"
#include "qox/interfaces/effects_animation/image_changer.hpp"
#include "qox/interfaces/effects_customShader/shiny.hpp"
#include "qox/interfaces/effects_customShader/silhouette.hpp"
#include "qox/interfaces/effects_particles/answer_hint.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"

namespace qox {
namespace {

using Presets = EffectsTest;

// The new emitter is stopped until someone starts it. The preset's 18 particles give way to the
// caller's 9, which shows that overrides come last.
TEST_F(Presets, FirefliesTakeTheirCountAndSpreadFromThePresetOverTheFile) {
  const Emitter motes = effect_particle_firefly();
  ASSERT_TRUE(motes);
  EXPECT_EQ(motes.params().maxParticles, 18);
  EXPECT_EQ(motes.params().sourcePositionVariancex, actualW * 0.5);
  EXPECT_EQ(motes.params().sourcePositionVariancey, 0);
  EXPECT_EQ(motes.state(), EmitterState::Stopped);
  EXPECT_EQ(effect_particle_firefly({.overrides = {.maxParticles = 9}}).params().maxParticles, 9);
}

// The angle of -75 is set by the preset, whereas the 90 particles and the texture come through
// from the file untouched.
TEST_F(Presets, AFountainLeavesToItsFileWhatItDoesNotSet) {
  const Emitter fountain = effect_particle_fountain();
  ASSERT_TRUE(fountain);
  EXPECT_EQ(fountain.params().angle, -75);
  EXPECT_EQ(fountain.params().maxParticles, 90);  // The file's.
  EXPECT_EQ(fountain.params().textureFileName, "particle/_s_fire.png");
}

// Naming a file swaps only the lowest layer. A document of that name is not considered, and a file
// that is not found gives an empty emitter rather than the preset's own file.
TEST_F(Presets, ACallersFileReplacesThePresets) {
  writeDocument("mine.json", R"({"maxParticles": 7})");
  const Emitter burst = effect_particle_center_burst_1({.fileName = "mine.json"});
  EXPECT_FALSE(burst);  // Read from the resources, where there is no such file.
  const Emitter own = effect_particle_center_burst_1({.fileName = "particle/particle_texture_jet.json"});
  ASSERT_TRUE(own);
  EXPECT_EQ(own.params().maxParticles, 369);  // The preset still wins over the file.
  EXPECT_EQ(own.params().particleLifespanVariance, 0.4);
}

// For a band of 200 by 40 the particles spread 100 to either side, half the width, and 10 up and
// down, a quarter of the height.
TEST_F(Presets, TheAnswerHintSparklesOverItsBand) {
  const auto hint = effect_particle_answer_hint_1({.w = 200, .h = 40});
  EXPECT_EQ(hint.position(), (Vec2{centerX, centerY + 10}));
  // A second handle on the emitter inside the hint, so what fun_start changes later can be read
  // through it.
  const Emitter emitter(*hint.child(0).node());
  EXPECT_EQ(emitter.params().sourcePositionVariancex, 100);
  EXPECT_EQ(emitter.params().sourcePositionVariancey, 10);
  EXPECT_EQ(emitter.params().speed, 5);
  EXPECT_EQ(emitter.state(), EmitterState::Playing);
  hint->fun_stop();
  hint->fun_start({{.maxParticles = 4}});
  EXPECT_EQ(emitter.params().maxParticles, 4);
  hint->fun_destroy();
  EXPECT_FALSE(hint);
}

// Still hidden at 100 ms, inside the delay of 200, and gone at 800 ms: delay and rise together
// take no longer than that.
TEST_F(Presets, FloatingPraiseRisesGrowsFadesAndGoes) {
  int completed = 0;
  const Group praise = effect_anim_text_floating_1(stage(), {.delay = 200ms, .onComplete = [&] { ++completed; }});
  wait(100ms);
  EXPECT_FALSE(praise.isVisible());
  wait(700ms);
  EXPECT_FALSE(praise);
  EXPECT_EQ(completed, 1);
}

// Read at 590 ms, just short of the end, because afterwards there is no object left to measure.
// That is why the values are compared with some room.
TEST_F(Presets, FloatingPraiseEndsHighBigAndFaint) {
  const Group praise = effect_anim_text_floating_1(stage());
  wait(590ms);
  EXPECT_NEAR(praise.y(), centerY - 240, 10);
  EXPECT_NEAR(praise.xScale(), 1.2, 0.01);
  EXPECT_NEAR(praise.alpha(), 0.3, 0.02);
}

// The tap's callback and word come at once, while the picture has changed by the time touchDelay
// is over. The second tap falls within the delay and is dropped. Picture indexes count from 1 and
// children from 0, so index 2 is child 1.
TEST_F(Presets, TheImageChangerSpeaksAtOnceIgnoresQuickTapsAndChangesLater) {
  int taps = 0;
  const auto changer = effect_anim_touch_changeImg_1({.touchDelay = 1000ms, .touchBegan = [&] { ++taps; }});
  changer.callFirstTouchListener({.phase = TouchPhase::Began});
  changer.callFirstTouchListener({.phase = TouchPhase::Began});
  EXPECT_EQ(taps, 1);
  const std::vector<std::string> asked = engine.takeMissing();  // The fake has no voice: the word is asked for.
  EXPECT_NE(std::ranges::find_if(asked, [](const std::string& path) { return path.ends_with("_zero.mp3"); }),
            asked.end());
  wait(1000ms);
  EXPECT_EQ(changer->currentImgIndex(), 2);
  EXPECT_EQ(changer->preImgIndex(), 1);
  wait(2000ms);
  EXPECT_FALSE(changer->isTouch());
  EXPECT_TRUE(changer.child(1).isVisible());
  EXPECT_FALSE(changer.child(0).isVisible());
}

// Nothing here registers the fill, so finding it means that it was registered before the test body
// ran.
TEST_F(Presets, TheFillsAreRegisteredAtLoad) {
  EXPECT_NE(std::ranges::find(fake.graphics.effects, std::string(kShinyEffect)), fake.graphics.effects.end());
}

// The list is cleared first so that it holds just what the second load adds. The switch belongs to
// settings shared by the whole program, so it is put back straight after loading, or later tests
// would run without the custom fills.
TEST_F(Presets, ButtonOutlinesKeepTheirSilhouetteWithTheCustomFillsSwitchedOff) {
  fake.graphics.effects.clear();
  const bool wasOn = std::exchange(config::settings().isEnableCustomShaderEffects, false);
  loadQOX();
  config::settings().isEnableCustomShaderEffects = wasOn;
  EXPECT_EQ(fake.graphics.effects, std::vector<std::string>{std::string(kSilhouetteEffect)});
}

}  // namespace
}  // namespace qox
