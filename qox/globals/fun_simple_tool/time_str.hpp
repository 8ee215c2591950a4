#pragma once

#include <ctime>
#include <string>

namespace qox {

// A time stamp for file names, numbers below 10 with a leading 0: mode 2 is "2020_1208_090503", mode 3
// "2020_12_08_090503", and 1 or any other "20201208_090503".
std::string timeStr(const std::tm& time, int mode = 1);

// The same of the local time now.
std::string fst_getTimeStr(int mode = 1);

}  // namespace qox
