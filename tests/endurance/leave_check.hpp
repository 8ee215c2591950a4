#pragma once

#include <optional>
#include <string>

#include "endurance/recorded_session.hpp"

namespace endurance {

struct LeaveCheck {
  std::optional<std::string> fault;
  bool hasQuit = false;
  std::string trappedIn;  // The screen that could not be left, when that is the fault.
};

// After a settling wait, the back key (which presses the back button the screen has published) or else a slide of
// that button to the middle leads away from the screen in view, or the exit question appears. A way back to a screen
// not written yet shows "Temporary closed!", which counts as leading away. An alert found open is answered with its
// first button, as "NO" is; so is one that the back key opens, and the app goes on.
LeaveCheck checkLeavable(RecordedSession& app);

// What one answer shows that must never be: a resource that failed to load, or a command the driver refused.
std::optional<std::string> faultIn(const nlohmann::json& answer, const std::string& command);

}  // namespace endurance
