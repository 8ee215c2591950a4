#pragma once

#include <optional>

namespace app {

// Opening the chest: `moved` pending gold goes into the spendable total. The pending counter loses only what was
// moved, so gold paid in meanwhile (a rewarded video) stays pending. Both counters change as one step: a failed write
// loses nothing, and a kill midway leaves the move undone or completes it at the next start. Gives the new total, or
// nothing when the counters could not be read or the move not written.
[[nodiscard]] std::optional<double> fun_moveGoldToTotal(double moved);

}  // namespace app
