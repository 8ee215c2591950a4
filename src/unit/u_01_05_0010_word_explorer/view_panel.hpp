#pragma once

#include "src/names.hpp"

namespace app::unit::word_explorer {

// The teal panel every view is built on, over a clear full-screen sheet: both swallow every touch, so that nothing
// of the strip below answers while a view is open.
void fun_makeViewPanel(Group view);

// The writing cat that traces a view's word; `action` runs when a touch lands on it.
void traceButton(Group view, double y, Callback action);

}  // namespace app::unit::word_explorer
