/*
 * Keeps numbers in files and moves amounts between two of them so that an interruption cannot
 * leave the move half done. Public operations first finish any move on record, then read or write.
 * A move writes both results to the record file before it touches a counter, and
 * `settleCounterMove` copies them out.
 */
#include "qox/storage/counter.hpp"

#include <algorithm>
#include <string>

#include "engine/core/json.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/qox.hpp"
#include "qox/storage/set_aside.hpp"

namespace qox::storage {
namespace {

double clamped(double value, double min, double max) { return std::min(std::max(value, min), max); }

// The number without first completing a move, for the move itself.
std::optional<double> readStored(std::string_view name) {
  const ReadResult read = readFile(name);
  if (read.status == ReadResult::Status::Missing) return 0;
  if (read.status == ReadResult::Status::Failed) return std::nullopt;
  if (const auto number = readNumber(read.bytes)) return *number;
  if (!setAside(name)) return std::nullopt;
  return 0;
}

}  // namespace

// The record holds final values and not differences, so it can be replayed after a stop at any
// step. Moving 3 from a counter at 10 to one at 5 records 7 and 8, and writing these twice changes
// nothing.
bool settleCounterMove() {
  const ReadResult read = readFile(kCounterMoveFile);
  if (read.status == ReadResult::Status::Missing) return true;
  if (read.status == ReadResult::Status::Failed) return false;
  const std::optional<Json> record = parseJson(read.bytes);
  const bool isWhole = record && record->is_object() &&
                       std::ranges::all_of(*record, [](const Json& value) { return value.is_number(); });
  if (!isWhole) {
    // A record cut off in the writing was never the move's first step: nothing of it reached a counter.
    return setAside(kCounterMoveFile).has_value();
  }
  for (const auto& [name, value] : record->items()) {
    if (!writeFile(storedNumber(value.get<double>()), name)) return false;
  }
  // Removed last: if a counter write fails, the record stays for the next try.
  return files().remove(Folder::Documents, kCounterMoveFile);
}

std::optional<double> readCounter(std::string_view name) {
  if (!settleCounterMove()) return std::nullopt;
  return readStored(name);
}

std::optional<double> setCounter(std::string_view name, double value, double min, double max) {
  // Must come before the write, or a later replay would put the older recorded value over the new
  // one.
  if (!settleCounterMove()) return std::nullopt;
  const double result = clamped(value, min, max);
  if (!writeFile(storedNumber(result), name)) return std::nullopt;
  return result;
}

std::optional<double> addToCounter(std::string_view name, double delta, double min, double max) {
  const std::optional<double> stored = readCounter(name);
  if (!stored) return std::nullopt;
  return setCounter(name, *stored + delta, min, max);
}

std::optional<double> moveBetweenCounters(std::string_view from, std::string_view to, double amount, double min,
                                          double max) {
  const std::optional<double> source = readCounter(from);
  // `readCounter` has just settled any earlier move, so the second counter is read directly.
  const std::optional<double> target = source ? readStored(to) : std::nullopt;
  if (!target) return std::nullopt;
  const double total = clamped(*target + amount, min, max);
  Json record = Json::object();
  record[std::string(to)] = total;
  // Each side is clamped by itself, so a target stopped at `max` does not reduce what the source
  // gives.
  record[std::string(from)] = clamped(*source - amount, min, max);
  if (!writeFile(toJson(record), kCounterMoveFile)) return std::nullopt;
  (void)settleCounterMove();  // The move is on file: done now, or at the next counter operation.
  return total;
}

}  // namespace qox::storage
