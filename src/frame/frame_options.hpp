#pragma once

#include <string>
#include <vector>

#include "qox/globals/var_palette.hpp"
#include "src/names.hpp"

namespace app {

enum class BackKind {
  Tap,    // Goes back when a tap on it ends.
  Slide,  // Must be slid onto a target first, so a stray touch never leaves.
};

// Where a framed scene differs from the others. The defaults are the frame alone.
struct FrameOptions {
  bool readsParams = true;  // Keeps the params it was given and leaves with them; otherwise leaves with none.
  int layerCount = 8;       // Layer 1 is the backdrop, layer 2 the depth slots, the rest sit above every slot.
  int backLayer = 6;
  BackKind backKind = BackKind::Slide;
  std::string alertTitle = "Title";  // Of the exit question.
  bool backHintsWhenBusy = true;     // A tap on Back while busy is told "Touch later."; else it is quietly ignored.
  bool staysWhenOwnHome = true;      // Kept in memory when hidden if it is the home scene; else always removed.
  bool staysAlways = false;          // Built once a run and kept in memory whenever it is hidden.
  Color backdrop = _K_;

  // What going back cancels before it leaves.
  bool cancelsOwnTweens = true;   // Tagged with the scene's name.
  bool cancelsOwnTimers = false;  // Tagged with the scene's name.
  std::vector<Tag> cancelsTweenTags;
  bool cancelsOnlyWhenGoing = false;  // Not when it asks to exit instead.
};

}  // namespace app
