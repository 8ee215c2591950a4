#include "qox/globals/fun_simple_tool/time_str.hpp"

#include <fmt/core.h>

#include <cmath>

#include "qox/globals/device.hpp"

namespace qox {

std::string timeStr(const std::tm& time, int mode) {
  const int year = time.tm_year + 1900, month = time.tm_mon + 1, day = time.tm_mday;
  const std::string clock = fmt::format("{:02}{:02}{:02}", time.tm_hour, time.tm_min, time.tm_sec);
  switch (mode) {
    case 2: return fmt::format("{}_{:02}{:02}_{}", year, month, day, clock);
    case 3: return fmt::format("{}_{:02}_{:02}_{}", year, month, day, clock);
    default: return fmt::format("{}{:02}{:02}_{}", year, month, day, clock);
  }
}

std::string fst_getTimeStr(int mode) {
  const auto seconds = static_cast<std::time_t>(std::floor(clockSeconds()));
  std::tm local{};
  localtime_r(&seconds, &local);
  return timeStr(local, mode);
}

}  // namespace qox
