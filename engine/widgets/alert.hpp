#pragma once

#include <string>
#include <vector>

#include "engine/core/basics.hpp"

namespace engine {

struct AlertButton {
  std::string label;
  Callback action;  // Runs after the alert has closed, perhaps long after the scene that asked.
};

struct Alert {
  std::string title;
  std::string message;
  std::vector<AlertButton> buttons;
};

// Returns at once. The alert lies above everything and keeps touches and keys from what is below until it is answered;
// the back key closes it with no answer. Alerts show one at a time, and one that is already waiting is not added again.
void showAlert(Alert alert);

const Alert* openAlert();  // Null when none shows.
bool answerAlert(std::string_view label);

}  // namespace engine
