#pragma once

#include <array>
#include <string>

#include "qox/globals/fun_simple_tool/plate.hpp"
#include "qox/interfaces/share_interface_api/eye_care_record.hpp"
#include "qox/interfaces/share_interface_api/glyph_number.hpp"

namespace qox {

// The tag of every animation of the overlay; all of them are cancelled when an overlay opens and when it closes.
inline constexpr std::string_view kEyeCareTag = "eyeCare";

// A night scene of sleeping animals with the minutes and seconds of rest left. It lies above every screen, keeps
// itself on top and swallows every touch until the rest is over, or until a grown-up passes the parent gate. Its
// timers live in `gTH`, belong to it and die with it.
class RestOverlay : public Widget {
 public:
  explicit RestOverlay(EyeCareRecord record);

  bool isRestOver() const { return isRestOver_; }
  std::string countdown() const { return minutes_->shown() + " " + seconds_->shown(); }  // "10 00".

 private:
  void buildScene();
  void update();
  void wake();
  void onLeave();
  void closeOverlay();
  long long remaining() const;

  EyeCareRecord record_;
  Ref<GlyphNumber> minutes_;
  Ref<GlyphNumber> seconds_;
  std::array<Shape, 3> sleeping_;
  std::array<Shape, 3> awake_;
  Plate leave_;
  bool isRestOver_ = false;
};

// Opens the overlay when the stored record is on and no overlay is up; otherwise does nothing. A rest already running
// (from before the app was closed) goes on to its stored end.
void sia_show_eyeCareSaver();

// The overlay that is up, or an empty handle.
Ref<RestOverlay> openRestOverlay();

}  // namespace qox
