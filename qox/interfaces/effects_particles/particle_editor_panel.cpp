// The particle editor's panel: the tab row, the pages of number rows and the buttons of the first tab.
#include <array>
#include <string_view>

#include "config.hpp"

#include "qox/extensions/io.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects_particles/param_row_table.hpp"
#include "qox/interfaces/effects_particles/particle_editor.hpp"

namespace qox {
namespace {

// Nine labels for ten tabs: the tenth button gets no text.
constexpr std::array<std::string_view, 9> kTabLabels{
    "Emitter Type", "Particles",   "T0 Setting", "T1 Setting", "Size Rotation",
    "StartColor",   "FinishColor", "Image",      "Example",
};

}  // namespace

// Builds every page afresh and hidden, so none shows until a tab is touched. Expects the former
// panel to be removed already, since panel_ is simply overwritten.
void ParticleEditor::fun_open() {
  panel_ = newGroup(view());
  newRect(panel_, actualW, actualH).at(centerX, centerY).tinted(_K_.withAlpha(0.3)).setTouchable(false);
  tabs_.clear();
  pages_.clear();
  rows_.clear();
  const double tenth = config::kContentWidth / kTabs;
  for (int tab = 1; tab <= kTabs; ++tab) {
    pages_.push_back(newGroup(panel_).hidden());
    // 5.5 is the middle of 1 to 10, so the row is centred: tab 1 lies 4.5 tenths left of the
    // centre and tab 10 as far right.
    const Group button = newGroup(panel_).at(centerX + (tab - 5.5) * tenth, 30);
    newRoundedRect(button, tenth * 0.95, 60, 15);
    if (tab <= static_cast<int>(kTabLabels.size())) {
      const Text label = newText(button, std::string(kTabLabels[tab - 1]), {.size = 32}).tinted(_GRAY_);
      f_objScaleToPixelSize(label, tenth * 0.95 * 0.96);
    }
    button.onTouch([this, tab](const TouchEvent& touch) {
      if (touch.began()) showTab(tab);
      return kConsume;
    });
    tabs_.push_back(button);
  }
  // page(n) reads pages_ at n - 1, so the pages are filled after the loop has made them all.
  fillButtonPage(page(1));
  fillRowPages();
  fillTexturePage(page(8));
  fillPresetPage(page(9));
  // The panel was inserted last and would cover these three. The toggle is raised last, so it ends
  // on top and can close the panel again.
  emitter_.toFront();
  handle_.toFront();
  toggle_.toFront();
}

// An empty panel_ is what makes isOpen() false; clearing the lists drops the handles to what was
// removed.
void ParticleEditor::fun_close() {
  panel_.remove();
  panel_ = {};
  tabs_.clear();
  pages_.clear();
  rows_.clear();
}

// A hidden page hides its rows' fields with it, so only the shown page's fields can be touched.
void ParticleEditor::showTab(int tab) {
  for (const Group& each : pages_) each.hide();
  page(tab).show();
}

void ParticleEditor::fillRowPages() {
  std::array<int, kTabs + 1> rowsOnPage{};
  for (const ParamRowEntry& entry : paramRowTable()) {
    const std::string key(entry.key);
    const int line = rowsOnPage[static_cast<std::size_t>(entry.tab)]++;
    // Typing 0.5 begins with a 0, and the field reports each edit; skipping it keeps a typed
    // lifespan of 0 out of the set.
    const bool ignoresZero = key == "particleLifespan" || key == "particleLifespanVariance";
    const Ref<ParamRow> made = page(entry.tab).insert(fun_make_paramRow({
        .strLabel = key,
        .x = 100,
        .y = 100 + 50.0 * line,
        .minValue = entry.minValue,
        .maxValue = entry.maxValue,
        .isInt = entry.isInt,
        .listener =
            [this, key](double value) {
              fun_rebuildEmitter({{key, value}});
            },
        .textFieldValueListener =
            [this, key, ignoresZero](const std::string& text) {
              const std::optional<double> typed = readNumber(text);
              if (!typed || (ignoresZero && *typed == 0)) return;
              fun_rebuildEmitter({{key, *typed}});
            },
    }));
    rows_.emplace(key, made);
  }
  refreshRows();
}

void ParticleEditor::refreshRows() {
  // A key for which the set has no number gives null, and its row stays as it is.
  for (const auto& [key, shown] : rows_)
    if (const double* value = set_.number(key)) shown->fun_setValue(*value);
}

void ParticleEditor::fillButtonPage(Group page) {
  struct Button {
    std::string_view text;
    double x, y, w;
    Json overrides;
  };
  const std::array<Button, 5> buttons{{
      {"EmitterType 0", 200, 160, 240, {{"emitterType", 0}}},
      {"EmitterType 1", 480, 160, 240, {{"emitterType", 1}}},
      {"blend 1", 135, 280, 150, {{"blendFuncSource", 770}, {"blendFuncDestination", 1}}},
      {"blend 2", 305, 280, 150, {{"blendFuncSource", 770}, {"blendFuncDestination", 771}}},
      {"blend 3", 475, 280, 150, {{"blendFuncSource", 772}, {"blendFuncDestination", 771}}},
  }};
  for (const Button& button : buttons) {
    const Plate plate = page.insert(fst_newTextRoundRect({.w = button.w, .text = std::string(button.text)}));
    plate.at(button.x, button.y);
    // The overrides are copied into the handler, because the array ends with this function. No
    // number row shows these keys, so none needs a refresh.
    plate.onTouch([this, overrides = button.overrides](const TouchEvent& touch) {
      if (touch.began()) fun_rebuildEmitter(overrides);
      return kConsume;
    });
  }
  const Plate out = page.insert(fst_newTextRoundRect({.text = "output"}));
  out.at(200, 400);
  out.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) output();
    return kConsume;
  });
}

}  // namespace qox
