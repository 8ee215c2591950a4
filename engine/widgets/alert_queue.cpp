#include "engine/widgets/alert_queue.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/widgets/alert_panel.hpp"

namespace engine {
namespace {

bool isSame(const Alert& a, const Alert& b) {
  return a.title == b.title && a.message == b.message &&
         std::ranges::equal(a.buttons, b.buttons, {}, &AlertButton::label, &AlertButton::label);
}

}  // namespace

void AlertQueue::add(Alert alert) {
  if (std::ranges::any_of(waiting_, [&alert](const Alert& waiting) { return isSame(waiting, alert); })) return;
  if (alert.buttons.empty()) alert.buttons.push_back({.label = "OK"});  // There must be a way out without a back key.
  waiting_.push_back(std::move(alert));
  if (!panel_) showFirst();
}

void AlertQueue::close(std::optional<std::size_t> button) {
  if (waiting_.empty()) return;
  const Alert closed = std::move(waiting_.front());
  waiting_.pop_front();
  panel_.remove();
  panel_ = {};
  if (button && *button < closed.buttons.size()) call(closed.buttons[*button].action);
  if (!panel_) showFirst();  // Unless the answer itself brought the next one up.
}

bool AlertQueue::key(const KeyEvent& event) {
  // A key pressed on an alert is the alert's until it is released, even once the alert has closed: the back key's
  // release must not reach the screen below and ask it to go back as well.
  if (event.phase == KeyPhase::Up && heldKeys_.erase(event.keyName)) return true;
  if (!open()) return false;
  if (event.phase == KeyPhase::Down) {
    heldKeys_.insert(event.keyName);
    if (event.keyName == "back") close(std::nullopt);
  }
  return true;
}

void AlertQueue::showFirst() {
  if (waiting_.empty()) return;
  panel_ = drawAlert(Engine::running().tree.overlay(), waiting_.front(), [this](std::size_t button) { close(button); });
}

}  // namespace engine
