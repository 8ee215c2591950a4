/*
 * Operates the particle editor as a user would, at screen positions, and compares its working set,
 * its live emitter and the table it writes. Sliders, text fields, buttons and presets change the
 * working set, and the emitter is rebuilt from it. The output button asks through an alert whose
 * message is the file name: OK writes the table, NO only prints it. Panel controls can be touched
 * only once the panel is open and the right tab chosen, so the order of the taps matters. Input
 * that is no usable value must leave set and emitter as they were.
 */
#include "qox/interfaces/effects_particles/particle_editor.hpp"

#include "config.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/extensions/lfs.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_particles/particle_examples.hpp"
#include "qox/interfaces/effects_particles/particle_table_text.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

// The editor over the real particle files, each picture of "particle/" known to the fake screen.
class ParticleEditorTest : public QoxTest {
 protected:
  // The pictures have to be known before the editor is made, because an emitter is refused when
  // its texture cannot be found.
  ParticleEditorTest() {
    for (const std::string& name : listFolderPng("particle/", Folder::Resources))
      fake.graphics.images["particle/" + name] = {64, 64};
    editor = effect_ui_particles_show();
    frames(1);
  }

  void tap(Vec2 at) {
    engine.touch(TouchPhase::Began, at);
    engine.touch(TouchPhase::Ended, at);
  }
  void drag(Vec2 from, Vec2 to) {
    engine.touch(TouchPhase::Began, from);
    engine.touch(TouchPhase::Moved, to);
    engine.touch(TouchPhase::Ended, to);
  }
  // Tabs are 96 wide and centred on x 480: tab 1 lies at 48 and tab 10 at 912.
  static Vec2 tabAt(int tab) { return {480 + (tab - 5.5) * 96, 30}; }
  static Vec2 fieldOfRow(int line) { return {460, 100 + 50.0 * line}; }
  // Touches a row's field, erases as many letters as asked, types and touches the dim overlay to end the edit. Each
  // letter erased is an edit of its own.
  void typeInto(int line, std::string_view text, int erased = 8) {
    tap(fieldOfRow(line));
    for (int letter = 0; letter < erased; ++letter) engine.key({.phase = KeyPhase::Down, .keyName = "deleteBack"});
    engine.textInput(text);
    tap({900, 600});
  }
  void openPanel() { tap(editor->toggle().position()); }
  std::string savedTable() {
    // The message is copied before the alert is answered, since the name is still needed to find
    // the file afterwards.
    const std::string name = openAlert()->message;
    EXPECT_TRUE(answerAlert("OK"));
    frames(1);
    // An absent file becomes readable text in the comparison instead of a failed access.
    return contents(name).value_or("(no file " + name + ")");
  }
  // Changes just the first occurrence and reports text that is not found, so that a wrong
  // expectation does not pass as an unchanged table. Callers include the comma, which ties the
  // match to the whole number.
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }

  Ref<ParticleEditor> editor;
};

TEST_F(ParticleEditorTest, ValuesChangedBySlidersFieldsAndButtonsAreWrittenAsTheTable) {
  // Expected results start from the default table, so every line that is not replaced below must
  // come out unchanged.
  const std::string initial = particleTableText(ParticleWorkingSet{});
  drag({480, 320}, {800, 560});  // The handle lies over the panel: out of the way of the rows.
  openPanel();
  ASSERT_TRUE(editor->isOpen());
  tap(tabAt(2));
  typeInto(0, "5000");           // Beyond the slider's 2000, and taken as typed.
  // The knob travels from the left end of the slider, at x 550, to its middle at x 700: (-1 + 10)
  // / 2 = 4.5.
  drag({550, 150}, {700, 150});  // The duration knob from -1 to the middle of -1..10.
  // Erasing 1.1 letter by letter passes through "1", which is accepted, then through an empty
  // field, which is not. The typed 0 is refused as well, so 1 remains.
  typeInto(2, "0");              // A lifespan ignores 0: it keeps the 1 left on the way to an empty field.
  tap(tabAt(3));
  typeInto(0, "fast", 0);  // "100fast" is no number: no change.
  typeInto(4, "0");        // gravityx takes 0.
  tap(tabAt(1));
  tap({305, 280});  // "blend 2".
  tap({200, 400});  // "output".
  ASSERT_TRUE(openAlert());
  EXPECT_EQ(openAlert()->title, "Output Documents");

  std::string expected = replaced(initial, "maxParticles = 36,", "maxParticles = 5000,");
  expected = replaced(expected, "duration = -1,", "duration = 4.5,");
  expected = replaced(expected, "particleLifespan = 1.1,", "particleLifespan = 1,");
  expected = replaced(expected, "gravityx = -666,", "gravityx = 0,");
  expected = replaced(expected, "blendFuncDestination = 1,", "blendFuncDestination = 771,");
  EXPECT_EQ(savedTable(), expected);
  // The running emitter must have received the edits too, not only the written table.
  EXPECT_EQ(editor->emitter().params().maxParticles, 5000);
  EXPECT_EQ(editor->emitter().params().blendFuncDestination, 771);
  EXPECT_EQ(editor->row("maxParticles")->slider_->value(), 36);  // The slider does not follow what is typed.
  EXPECT_EQ(editor->row("duration")->textFieldValue->text(), "4.5");
}

TEST_F(ParticleEditorTest, NoPrintsTheTableAndWritesNothing) {
  openPanel();
  tap(tabAt(1));
  tap({200, 400});
  const std::string name = openAlert()->message;
  // No frame runs between the tap and this line, so the clock still gives the second used for the
  // name.
  EXPECT_EQ(name, particleTableFileName(clockSeconds()));
  ASSERT_TRUE(answerAlert("NO"));
  frames(1);
  EXPECT_FALSE(contents(name));
  EXPECT_EQ(consoleLinesWith("maxParticles = 36, "), 1);
}

TEST_F(ParticleEditorTest, TheToggleFlipsOnATapAndMovesOnADrag) {
  const Vec2 home = editor->toggle().position();
  // A move of 16 is just past the limit of 15 and counts as a drag, so the panel stays shut.
  drag(home, home + Vec2{0, 16});
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(editor->toggle().position(), (home + Vec2{0, 16}));
  // The finger travels 15 across and 15 up, which is still inside the limit on each axis.
  drag(home + Vec2{0, 16}, home + Vec2{15, 1});  // Within 15 on both axes: a tap.
  EXPECT_TRUE(editor->isOpen());
  // Opening the panel shows no page until a tab is touched.
  for (int tab = 1; tab <= ParticleEditor::kTabs; ++tab) EXPECT_FALSE(editor->page(tab).isVisible()) << tab;
  tap(editor->toggle().position());
  EXPECT_FALSE(editor->isOpen());
}

TEST_F(ParticleEditorTest, TheEmitterFollowsTheHandleAndIsRebuiltThere) {
  drag({480, 320}, {200, 500});
  EXPECT_EQ(editor->emitter().position(), (Vec2{200, 500}));
  openPanel();
  tap(tabAt(1));
  // Changing the type builds a new emitter, which must appear at the handle and not back at the
  // centre.
  tap({480, 160});  // "EmitterType 1".
  EXPECT_EQ(editor->emitter().params().emitterType, 1);
  EXPECT_EQ(editor->emitter().position(), (Vec2{200, 500}));
}

TEST_F(ParticleEditorTest, EveryPresetLoadsAndEmitsAndItsValuesReachTheRows) {
  for (const std::string_view texture : particleTextureNames())
    EXPECT_TRUE(exists("particle/" + std::string(texture), Folder::Resources)) << texture;
  for (const std::string_view name : particlePresetNames()) {
    const std::string file = "particle/" + std::string(name) + ".json";
    const table::JsonFile preset = table::load(file, Folder::Resources);
    ASSERT_TRUE(preset.ok()) << file;
    editor->loadPreset(std::string(name));
    // Gives the new emitter time to put out particles before they are counted.
    frames(30);
    const Emitter emitter = editor->emitter();
    EXPECT_GT(emitter.particleCount(), 0) << name;
    // A preset without this number gets 100, not the value of the preset loaded before it.
    EXPECT_EQ(emitter.params().maxParticles, preset.value.value("maxParticles", 100.0)) << name;
    const std::string ownPicture = "particle/" + std::string(name) + ".png";
    // Presets named "glimra_" must bring a picture of their own; the others may fall back to the
    // circle.
    EXPECT_TRUE(exists(ownPicture, Folder::Resources) || !name.starts_with("glimra_")) << name;
    EXPECT_EQ(emitter.params().textureFileName,
              exists(ownPicture, Folder::Resources) ? ownPicture : "particle/1f_circle.png");
  }
  openPanel();  // The rows show the last preset's values.
  EXPECT_EQ(editor->row("particleLifespan")->textFieldValue->text(),
            tableNumber(editor->workingSet().params.particleLifespan));
}

TEST_F(ParticleEditorTest, APresetLoadedByTouchReplacesTheNumbersItLeavesOut) {
  openPanel();
  tap(tabAt(9));
  // The list starts at y 80 and the middle of its first row is 40 lower, at y 120.
  tap({480, 320 - 240 + 40});  // The first row: "glimra_air_stars".
  // Searching backwards from position 0 can match only there, so this tests how the name begins.
  EXPECT_EQ(editor->workingSet().configName.rfind("glimra_air_stars", 0), 0u);
  editor->loadPreset("particle_texture_jet");  // Its file has no gravityx: the engine's 0, not the last preset's.
  EXPECT_EQ(editor->workingSet().params.gravityx, 0);
  EXPECT_EQ(editor->row("gravityx")->textFieldValue->text(), "0");
}

TEST_F(ParticleEditorTest, WhatCannotBeLoadedChangesNothingButAConsoleLine) {
  const ParticleWorkingSet before = editor->workingSet();
  const Emitter running = editor->emitter();
  editor->loadPreset("no_such_preset");
  EXPECT_EQ(consoleLinesWith("particle/no_such_preset.json cannot be read"), 1);
  // The bad texture comes along with a good speed. The request is refused whole: the table
  // comparison below would show a 7 that had slipped into the set.
  editor->fun_rebuildEmitter({{"textureFileName", "particle/no_such_picture.png"}, {"speed", 7}});
  EXPECT_EQ(consoleLinesWith("no emitter"), 1);
  EXPECT_EQ(particleTableText(editor->workingSet()), particleTableText(before));
  // The handle must be equal to the old one, which shows that no new emitter took its place.
  EXPECT_EQ(editor->emitter(), running);
  EXPECT_EQ(running.state(), EmitterState::Playing);
}

TEST_F(ParticleEditorTest, TheEditorStaysOnTopOfWhatComesLater) {
  newRect(stage(), 100, 100);
  // The order is restored as frames run, so one must pass before the last child, drawn on top, is
  // checked.
  frames(1);
  EXPECT_EQ(stage().child(stage().numChildren() - 1), Object(editor));
}

TEST_F(ParticleEditorTest, SleepsUnlessItsSwitchIsOnAtStart) {
  const auto editorsOnStage = [] {
    int count = 0;
    for (const Object child : stage().children()) count += static_cast<bool>(widgetOf<ParticleEditor>(child));
    return count;
  };
  // The fixture's own editor would be counted too, so it goes first.
  editor.remove();
  frames(1);
  loadQOX();
  EXPECT_EQ(editorsOnStage(), 0);
  config::settings().isShow_effect_ui_particles = true;
  loadQOX();
  // The settings are shared by the whole program; the switch is turned off again before the check,
  // so that it does not reach other tests.
  config::settings().isShow_effect_ui_particles = false;
  EXPECT_EQ(editorsOnStage(), 1);
}

}  // namespace
}  // namespace qox
