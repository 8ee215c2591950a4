/*
 * Passes alert calls to the engine's queue, and answers the open alert by the label of a button.
 */
#include "engine/widgets/alert.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

void showAlert(Alert alert) { Engine::running().alerts.add(std::move(alert)); }

const Alert* openAlert() { return Engine::running().alerts.open(); }

bool answerAlert(std::string_view label) {
  AlertQueue& alerts = Engine::running().alerts;
  const Alert* alert = alerts.open();
  if (!alert) return false;
  const auto button = std::ranges::find(alert->buttons, label, &AlertButton::label);
  if (button == alert->buttons.end()) return false;
  // Closing takes the alert out of the queue, so `alert` and `button` must not be used after this.
  alerts.close(static_cast<std::size_t>(button - alert->buttons.begin()));
  return true;
}

}  // namespace engine
