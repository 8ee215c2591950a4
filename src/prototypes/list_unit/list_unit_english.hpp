#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The start of a catalogue of lesson units, grouped by level. Every row is a placeholder until the real units are
// written, and nothing opens a lesson from it: the hub's train does that by scene name.
namespace app::list_unit {

// Name, path and summary, in that order.
using UnitRow = std::array<std::string, 3>;
using RowList = std::vector<UnitRow>;

// The row list at `index` (from 1) of the level's group, or nothing. Levels of 5 and below share group "_0". Each
// call builds the rows afresh, so the caller owns what it gets.
std::optional<RowList> fun_getListUnit(double level, int index);

// What loading the catalogue's two modules says on the console: a rule, then each module's own file name.
void announceListUnit();
void announceListUnitEnglish();
void announceModule(const char* sourcePath);

}  // namespace app::list_unit
