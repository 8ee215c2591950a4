/*
 * Picks the panel afresh on each call, by whether `fst_getParentPassword` yields a value, and
 * moves both callbacks into the one it opens.
 */
#include "qox/interfaces/share_interface_api/parent_gate.hpp"

#include "qox/interfaces/share_interface_api/password_pad.hpp"
#include "qox/storage/parent_password.hpp"

namespace qox {

Group showParentGate(Callback onComplete, Callback onClose) {
  if (fst_getParentPassword()) {
    return sia_show_inputNumPassword({.onClose = std::move(onClose), .onComplete = std::move(onComplete)});
  }
  return sia_show_for_grown_ups({.isClose = true, .onClose = std::move(onClose), .onComplete = std::move(onComplete)});
}

}  // namespace qox
