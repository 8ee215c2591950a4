/*
 * Runs the lasting part of the particle editor: backdrop, grey slider, toggle, drag handle and the
 * one live emitter. Changes arrive as overrides in fun_rebuildEmitter(), which updates the working
 * set, loads a new emitter from it and swaps out the running one. The toggle opens and closes the
 * panel, while the set, the emitter and the handle outlive it.
 */
#include "qox/interfaces/effects_particles/particle_editor.hpp"

#include <cmath>

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/load_particle_json.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

constexpr double kTapSlop = 15;  // A toggle dragged further than this on either axis is moved, not flipped.

}  // namespace

ParticleEditor::ParticleEditor() {
  backdrop_ = newRect(view(), actualW, actualH).at(centerX, centerY).tinted(_K_);
  backdrop_.setTouchable(false);
  greySlider_ = view().insert(mNewSlider({
      .x = centerX,
      .y = screenBottom - 40,
      .width = 300,
      .minValue = 0,
      .maxValue = 1,
      .listener =
          [this](const SliderEvent& event) {
            backdrop_.setFillColor(Color::grey(std::round(event.value * 100) / 100));
          },
  }));
  buildToggle();
  // No handle exists yet, so this emitter takes the screen's centre, where buildHandle() then puts
  // the handle.
  fun_rebuildEmitter();
  buildHandle();
  eachFrame([this] { view().toFront(); });  // Whatever a scene adds later stays beneath.
}

void ParticleEditor::fun_rebuildEmitter(const Json& overrides) {
  const ParticleWorkingSet before = set_;
  set_.apply(overrides);
  // The loader reads the set already changed, hence the copy taken first; the old emitter is
  // stopped only once a new one is there.
  const Emitter built = fst_loadParticleJson({.fileName = set_.fileName, .overrides = set_.overrides()});
  if (!built) {
    print("effect_ui_particles_show: no emitter from {}; the last one runs on", set_.fileName);
    set_ = before;
    return;
  }
  if (emitter_) {
    emitter_.stop();
    emitter_.remove();
  }
  emitter_ = view().insert(built).at(handle_ ? handle_.position() : Vec2{centerX, centerY});
  emitter_.start();
}

void ParticleEditor::buildToggle() {
  toggle_ = newGroup(view()).at(centerX + 450, centerY - 240);
  newCircle(toggle_, 45).tinted(_K_.withAlpha(0.1));
  toggleRing_ = newCircle(toggle_, 27).tinted(_W_.withAlpha(0)).stroked(6, _W_);
  toggleX_ = newText(toggle_, "X", {.font = Font::Bold}).hidden();
  f_objScaleToPixelSize(toggleX_, 96);
  toggle_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      toggle_.takeFocus(touch.id);
      isTap_ = true;
      toggleStart_ = touch.position;
    } else if (touch.moved()) {
      toggle_.setPosition(touch.position);
      const Vec2 offset = touch.position - toggleStart_;
      // Measured from where the touch began, and not set back to true during the same touch: 16 to
      // the right and back again is a move, exactly 15 is still a tap.
      if (std::abs(offset.x) > kTapSlop || std::abs(offset.y) > kTapSlop) isTap_ = false;
    } else if (touch.isOver()) {
      toggle_.releaseFocus();
      if (isTap_) flipToggle();
    }
    return kConsume;
  });
}

void ParticleEditor::flipToggle() {
  isToggleOn_ = !isToggleOn_;
  toggleX_.setVisible(isToggleOn_);
  toggleRing_.setVisible(!isToggleOn_);
  // The flag alternates, so fun_open() runs here only after the last panel was removed.
  if (isToggleOn_)
    fun_open();
  else
    fun_close();
}

void ParticleEditor::buildHandle() {
  handle_ = newRoundedRect(view(), 120, 120, 15).at(centerX, centerY).tinted(_K_.withAlpha(0.1)).stroked(9, _W_);
  handle_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) handle_.takeFocus(touch.id);
    if (touch.moved()) {
      handle_.setPosition(touch.position);
      emitter_.setPosition(touch.position);  // Moved, not rebuilt: the particles in the air stay where they are.
    }
    if (touch.isOver()) handle_.releaseFocus();
    return kConsume;
  });
}

// Gives an empty Ref for an unknown key, and for every key while the panel is closed, as rows_ is
// then empty.
Ref<ParamRow> ParticleEditor::row(const std::string& key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? Ref<ParamRow>() : found->second;
}

Ref<ParticleEditor> effect_ui_particles_show() { return make<ParticleEditor>(stage()); }

}  // namespace qox
