#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/particles/emitter.hpp"
#include "qox/display/mNewSlider.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/effects_particles/param_row.hpp"
#include "qox/interfaces/effects_particles/particle_working_set.hpp"

namespace qox {

// A tool for tuning an emitter by eye: one live emitter on a handle a finger drags, over a backdrop whose grey a
// slider sets, and behind a toggle a tabbed panel of every number, the type and blend buttons, the textures, the
// example presets and the output of the parameter text. Every change rebuilds the emitter from the whole working set.
// It lies over every scene for the rest of the run.
class ParticleEditor : public Widget {
 public:
  static constexpr int kTabs = 10;

  ParticleEditor();

  // Lays the overrides over the working set and builds the emitter afresh at the handle. When the loader gives no
  // emitter the set and the running emitter stay as they were, and the console says why.
  void fun_rebuildEmitter(const Json& overrides = Json::object());
  // Reads "particle/<name>.json", with its own picture or the plain circle, into the set and the rows. A file that is
  // missing or no parameter set changes nothing but a console line.
  void loadPreset(const std::string& name);
  void fun_open();        // Builds the panel from the working set.
  void fun_close();       // Removes it; the set stays.
  void showTab(int tab);  // 1 to 10.
  void output();          // Asks whether to write the parameter text or print it.

  // What a developer and the tests look at.
  const ParticleWorkingSet& workingSet() const { return set_; }
  Emitter emitter() const { return emitter_; }
  Object handle() const { return handle_; }
  Object toggle() const { return toggle_; }
  Object backdrop() const { return backdrop_; }
  bool isOpen() const { return static_cast<bool>(panel_); }
  Object tab(int number) const { return tabs_.at(static_cast<std::size_t>(number - 1)); }
  Group page(int number) const { return pages_.at(static_cast<std::size_t>(number - 1)); }
  Ref<ParamRow> row(const std::string& key) const;

 private:
  void buildToggle();
  void buildHandle();
  void flipToggle();
  void fillRowPages();
  void fillButtonPage(Group page);
  void fillTexturePage(Group page);
  void fillPresetPage(Group page);
  void refreshRows();

  ParticleWorkingSet set_;
  Emitter emitter_;
  Shape backdrop_;
  Ref<Slider> greySlider_;
  Group toggle_;
  Shape toggleRing_;
  Text toggleX_;
  bool isToggleOn_ = false;
  bool isTap_ = false;
  Vec2 toggleStart_;
  Shape handle_;
  Group panel_;
  std::vector<Object> tabs_;
  std::vector<Group> pages_;
  Group presetList_;  // The scroll view of the presets, by a plain handle: it calls back into the editor.
  std::map<std::string, Ref<ParamRow>, std::less<>> rows_;  // Refilled each time the panel is built.
};

// Builds an editor on the stage and starts its emitter. Each call builds another, independent one.
Ref<ParticleEditor> effect_ui_particles_show();

}  // namespace qox
