#pragma once

#include <string_view>

namespace app {

// The calendar seconds of the app's first start on this device, kept as whole seconds in the file "firstStartTime".
// A missing file, or one that holds no number, makes this the first start and is written; one that cannot be read
// is left as it is, and this start's time stands in for it.
inline constexpr std::string_view kFirstStartFile = "firstStartTime";

double firstStartTime();

}  // namespace app
