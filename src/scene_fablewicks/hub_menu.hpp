#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "src/frame/busy_flag.hpp"

namespace app {

// The hub's menu in the top right corner: the record book, which a child may open, and three grown-up entries behind
// the parent gate. It shares the hub's busy flag; an open gate keeps other presses away with its own backdrop.
class HubMenu {
 public:
  using LeaveFor = std::function<void(std::string_view scene)>;

  // Built in `parent`; what outlives a tap (the gate's answers) dies with `owner`, the hub's view.
  HubMenu(Group parent, Object owner, BusyFlag& busy, LeaveFor leaveFor);

  // The parents' gate while one of the entries has it open; empty otherwise.
  Group openGate() const { return gate_; }

 private:
  struct Entry {
    Object view;
    std::string label;
    std::string scene;
    bool isGated = false;
  };

  void onTapped(const Entry& entry);

  Object owner_;
  BusyFlag& busy_;
  LeaveFor leaveFor_;
  std::vector<Entry> entries_;
  Ref<ScrollView> strip_;
  std::vector<Object> clouds_;
  Group gate_;
};

}  // namespace app
