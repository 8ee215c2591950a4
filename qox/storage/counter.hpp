#pragma once

#include <optional>
#include <string_view>

// Counters kept in documents files of their own as their shortest decimal text. Every operation says whether it
// worked: a file that is there but cannot be read is never written over, and a file that holds anything but a
// number is set aside before it counts as 0, so that no stored byte is destroyed.
namespace qox::storage {

// The documents file of a move between two counters under way: the values both are to hold, by file name. It is
// written before either counter and removed once both are, and a move it holds is completed before any counter is
// read or written again, so a move cut short is either undone (no record yet) or done.
inline constexpr std::string_view kCounterMoveFile = "p1_gold_move";

// The stored number; 0 when the file is missing or was damaged and has been set aside. Nothing when it is there and
// cannot be read, when damaged bytes could not be set aside, or when an unfinished move cannot be completed.
[[nodiscard]] std::optional<double> readCounter(std::string_view name);

// `value` clamped (below `min` gives `min`, then above `max` gives `max`) and written; nothing when it was not.
[[nodiscard]] std::optional<double> setCounter(std::string_view name, double value, double min, double max);

// The stored number plus `delta`, clamped and written; nothing, and the file as it was, when it could not be read
// or written.
[[nodiscard]] std::optional<double> addToCounter(std::string_view name, double delta, double min, double max);

// Takes `amount` from one counter and adds it to the other, both clamped, as one step. Gives the new value of `to`
// once the move is on file (it may be completed only at the next counter operation); nothing when neither changed.
[[nodiscard]] std::optional<double> moveBetweenCounters(std::string_view from, std::string_view to, double amount,
                                                        double min, double max);

// Completes a move that was cut short. Says whether no move is left pending.
[[nodiscard]] bool settleCounterMove();

}  // namespace qox::storage
