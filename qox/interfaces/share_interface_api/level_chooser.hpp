#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "qox/interfaces/share_interface_api/modal_panel.hpp"

namespace qox {

struct LevelChooserOptions {
  int optionsAmount = 2;                   // Levels in the layout, held to 2..4.
  std::vector<int> t_optionsVisibleIndex;  // The levels (1..4) shown, in order; empty shows them all.
  bool isClose = false;                    // A close key; without it the panel is left only by choosing.
  Callback onClose;
  Callback onLevel_1;
  Callback onLevel_2;
  Callback onLevel_3;
  Callback onLevel_4;
};

// Two to four difficulty buttons; a tap on one calls its handler and closes the panel.
class LevelChooser : public ModalPanel {
 public:
  explicit LevelChooser(LevelChooserOptions options);

 private:
  LevelChooserOptions options_;
};

Ref<LevelChooser> sia_show_easyNormalHard(LevelChooserOptions options = {});

// The label of a level, 1 to 4: "EASY", "NORMAL", "HARD", "SUPER HARD".
std::string_view levelLabel(int level);

// Where level `level`'s button stands from the panel's centre in a layout of `amount` levels.
double levelY(int amount, int level);

}  // namespace qox
