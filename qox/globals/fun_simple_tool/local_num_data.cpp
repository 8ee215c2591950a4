#include "qox/globals/fun_simple_tool/local_num_data.hpp"

#include <algorithm>

#include "qox/extensions/io.hpp"
#include "qox/qox.hpp"

namespace qox {
namespace {

double clamped(double value, double min, double max) { return std::min(std::max(value, min), max); }

void complain(std::string_view name) { print("The counter {} cannot be read; it is left as it is.", name); }

}  // namespace

double fst_getLocalNumData(std::string_view name) {
  const ReadResult read = readFile(name);
  if (read.status == ReadResult::Status::Failed) {
    complain(name);
    return 0;
  }
  if (const auto number = read.ok() ? readNumber(read.bytes) : std::nullopt) return *number;
  writeFile("0", name);
  return 0;
}

double fst_setLocalNumData(std::string_view name, double value, double min, double max) {
  const double result = clamped(value, min, max);
  writeFile(storedNumber(result), name);
  return result;
}

double fst_addLocalNumData(std::string_view name, double delta, double min, double max) {
  const ReadResult read = readFile(name);
  if (read.status == ReadResult::Status::Failed) {
    complain(name);
    return clamped(delta, min, max);
  }
  const double stored = read.ok() ? readNumber(read.bytes).value_or(0) : 0;
  return fst_setLocalNumData(name, stored + delta, min, max);
}

}  // namespace qox
