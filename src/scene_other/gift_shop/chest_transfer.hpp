#pragma once

#include <optional>

namespace app {

// Opening the chest: `moved` pending gold goes into the spendable total. The pending counter loses only what was
// moved, and only once the new total is on file, so gold paid in meanwhile (a rewarded video) stays pending and a
// failed write loses nothing. Gives the new total, or nothing when the total could not be read or written.
std::optional<double> fun_moveGoldToTotal(double moved);

}  // namespace app
