/*
 * Wraps the calls of counter.hpp for callers that want a plain number: failure gives a fallback
 * value, so the result alone does not tell whether anything was written.
 */
#include "qox/storage/local_num_data.hpp"

#include <algorithm>

#include "qox/extensions/io.hpp"
#include "qox/qox.hpp"
#include "qox/storage/counter.hpp"

namespace qox {
namespace {

void complain(std::string_view name) { print("The counter {} cannot be read; it is left as it is.", name); }

}  // namespace

double fst_getLocalNumData(std::string_view name) {
  const std::optional<double> stored = storage::readCounter(name);
  if (!stored) {
    complain(name);
    return 0;
  }
  if (!exists(name) && !storage::setCounter(name, 0, 0, 0)) return 0;
  return *stored;
}

double fst_setLocalNumData(std::string_view name, double value, double min, double max) {
  // The lower bound is applied first, so 5 with bounds 10 and 3 gives 10, then 3; std::clamp is
  // undefined for such bounds.
  const double result = std::min(std::max(value, min), max);
  if (!storage::setCounter(name, result, min, max)) print("The counter {} keeps what it held.", name);
  return result;
}

double fst_addLocalNumData(std::string_view name, double delta, double min, double max) {
  if (const std::optional<double> result = storage::addToCounter(name, delta, min, max)) return *result;
  complain(name);
  return std::min(std::max(delta, min), max);
}

}  // namespace qox
