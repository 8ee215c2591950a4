#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "engine/display/group.hpp"
#include "engine/input/events.hpp"
#include "engine/widgets/alert.hpp"

namespace engine {

// The alerts that wait, the first of them on show in the tree's overlay. The engine owns the one queue.
class AlertQueue {
 public:
  void add(Alert alert);
  const Alert* open() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
  void close(std::optional<std::size_t> button);  // No button: closed unanswered.

  // Keeps every key from the app while an alert shows; "back" closes it unanswered.
  bool key(const KeyEvent& event);

 private:
  void showFirst();

  std::deque<Alert> waiting_;  // The first one shows.
  Group panel_;
  std::set<std::string> heldKeys_;  // Went down while an alert showed.
};

}  // namespace engine
