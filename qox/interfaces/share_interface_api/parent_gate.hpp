#pragma once

#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"

namespace qox {

// What guards every grown-up place: the password pad when a parent password is set, else the grown-ups challenge
// with its close key. Both get the same callbacks. Gives the panel, for a caller that inserts it into its own group.
Group showParentGate(Callback onComplete, Callback onClose = {});

}  // namespace qox
