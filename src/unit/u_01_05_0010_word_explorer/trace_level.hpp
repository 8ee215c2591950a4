#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.hpp"
#include "qox/interfaces/share_interface_api/setting_data_set.hpp"

namespace app::unit::word_explorer {

inline constexpr std::string_view kDataSetFile = "dataSet_u_01_05_0010";
inline constexpr std::string_view kLevelKey = "Word_Trace_Level";

// The explorer's one setting, the tracing level E to A (word modes 1 to 5, C by default), as first written.
qox::SettingDataSet defaultDataSet();

// What loading makes of the stored data set: nothing when it may stay as it is, else the set to write in its place.
// A version that is no number counts as 0; an older version keeps the child's choice when that choice is in range.
std::optional<qox::SettingDataSet> upgradedDataSet(const std::optional<engine::Json>& stored);

// Brings the stored file up to date, as the scene does each time it is built.
void prepareDataSet();

// The word mode in force, read anew for each trace: a stored value out of range gives the default.
int traceLevel();

}  // namespace app::unit::word_explorer
