#pragma once

#include <string>

#include "qox/interfaces/effects_particles/particle_working_set.hpp"

// The particle editor's output: its working set as a table literal assigned to "particleTable", one line a key in
// the order of the effects' presets, with comment lines between the groups. Keys outside that order are left out.
namespace qox {

// "particles_data_table_" and the whole seconds of the clock; no extension.
std::string particleTableFileName(double clockSeconds);

// The text of the file, with no line break after its closing "};".
std::string particleTableText(const ParticleWorkingSet& set);

// The same entries as console lines between two rules of hyphens; an empty line for each separator.
void printParticleTable(const ParticleWorkingSet& set);

// Writes the text under the name in the documents folder, replacing a file of that name whole. A write that fails
// says so on the console and leaves the set as it was.
[[nodiscard]] bool writeParticleTable(const ParticleWorkingSet& set, const std::string& name);

// A number as the table writes it: 14 significant digits, no trailing zeros, exponent form outside 0.0001 to 1e14.
std::string tableNumber(double number);

}  // namespace qox
