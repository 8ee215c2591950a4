#pragma once

#include <deque>

#include "engine/display/group.hpp"
#include "engine/widgets/alert.hpp"

namespace engine {

class AlertQueue {
 public:
  void add(Alert alert);
  const Alert* open() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
  void close(std::optional<std::size_t> button);

 private:
  void showFirst();

  std::deque<Alert> waiting_;  // The first one shows.
  Group panel_;
};

}  // namespace engine
