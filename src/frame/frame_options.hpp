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

// The frame of a lesson left by a tap on Back: seven layers, removed whenever it is hidden. On leaving it cancels the
// tween tags it names and, where it says so, its own tweens and timers.
struct TapLessonFrame {
  bool readsParams = true;
  std::string alertTitle;
  Color backdrop = _K_;
  bool cancelsOwnTweens = false;
  bool cancelsOwnTimers = false;
  std::vector<Tag> cancelsTweenTags;
  bool cancelsOnlyWhenGoing = false;

  operator FrameOptions() const {  // NOLINT(google-explicit-constructor): a preset stands where its options do.
    return {.readsParams = readsParams,
            .layerCount = 7,
            .backKind = BackKind::Tap,
            .alertTitle = alertTitle,
            .staysWhenOwnHome = false,
            .backdrop = backdrop,
            .cancelsOwnTweens = cancelsOwnTweens,
            .cancelsOwnTimers = cancelsOwnTimers,
            .cancelsTweenTags = cancelsTweenTags,
            .cancelsOnlyWhenGoing = cancelsOnlyWhenGoing};
  }
};

// The frame of a lesson left by sliding Back onto its target: removed whenever it is hidden, and on leaving it cancels
// its own tweens and timers.
struct SlideLessonFrame {
  bool readsParams = true;
  int layerCount = 8;
  int backLayer = 6;

  operator FrameOptions() const {  // NOLINT(google-explicit-constructor): a preset stands where its options do.
    return {.readsParams = readsParams,
            .layerCount = layerCount,
            .backLayer = backLayer,
            .backKind = BackKind::Slide,
            .staysWhenOwnHome = false,
            .cancelsOwnTweens = true,
            .cancelsOwnTimers = true};
  }
};

}  // namespace app
