#pragma once

#include <string_view>

namespace qox {

// Counters kept in files of their own as their decimal text, within bounds that every caller gives: the two gold
// counters are the instances. The product's names for the counters of qox/storage/counter.hpp, which say whether
// they worked.
inline constexpr std::string_view kGoldInTheGame = "p1_gold_inTheGame";  // Pending gold, earned in lessons.
inline constexpr std::string_view kGoldTotal = "p1_gold_total";          // Spendable gold.
inline constexpr double kGoldMax = 99999;

// The stored number. A missing file is written as 0, and so is one that holds no number once its bytes are set aside.
// One that cannot be read is left as it is and gives 0.
double fst_getLocalNumData(std::string_view name);

// Clamped (below `min` gives `min`, then above `max` gives `max`), written and given.
double fst_setLocalNumData(std::string_view name, double value = 0, double min = 0, double max = kGoldMax);

// The stored number (missing, or no number once set aside: 0) plus `delta`, clamped, written and given. A file that
// cannot be read or written is not touched, so that gold is never lost to a passing error; the result is then `delta`
// clamped, unwritten.
double fst_addLocalNumData(std::string_view name, double delta, double min = 0, double max = kGoldMax);

}  // namespace qox
