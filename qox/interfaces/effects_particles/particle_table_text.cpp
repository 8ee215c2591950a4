/*
 * Turns the working set into text by walking one constant list of keys and separators, once for
 * the table literal and once for the console. Each key is looked up among the four texts first and
 * then among the set's numbers; a key found in neither prints nothing. The file writer builds the
 * whole text before it hands it to writeFile. The set is only read.
 */
#include "qox/interfaces/effects_particles/particle_table_text.hpp"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <string_view>

#include "qox/extensions/io.hpp"

namespace qox {
namespace {

// A key, or a separator: a comment line of two hyphens and the name.
struct Entry {
  std::string_view name;
  bool isSeparator = false;
};

constexpr Entry separator(std::string_view name) { return {name, true}; }

// The order here is the order of the output. The size is fixed: a 63rd entry does not compile
// until 62 is raised, while a removed one leaves an empty, nameless key at the end.
constexpr std::array<Entry, 62> kEntries{{
    {"fileName"},
    {"textureFileName"},
    separator(""),
    {"emitterType"},
    separator(""),
    {"blendFuncSource"},
    {"blendFuncDestination"},
    separator(""),
    {"maxParticles"},
    {"duration"},
    {"particleLifespan"},
    {"particleLifespanVariance"},
    {"angle"},
    {"angleVariance"},
    separator("-- 0"),
    {"speed"},
    {"speedVariance"},
    {"sourcePositionVariancex"},
    {"sourcePositionVariancey"},
    {"gravityx"},
    {"gravityy"},
    {"radialAcceleration"},
    {"radialAccelVariance"},
    {"tangentialAcceleration"},
    {"tangentialAccelVariance"},
    separator("-- 1"),
    {"maxRadius"},
    {"maxRadiusVariance"},
    {"minRadius"},
    {"minRadiusVariance"},
    {"rotatePerSecond"},
    {"rotatePerSecondVariance"},
    separator(""),
    {"startParticleSize"},
    {"startParticleSizeVariance"},
    {"finishParticleSize"},
    {"finishParticleSizeVariance"},
    {"rotationStart"},
    {"rotationStartVariance"},
    {"rotationEnd"},
    {"rotationEndVariance"},
    separator(""),
    {"startColorRed"},
    {"startColorGreen"},
    {"startColorBlue"},
    {"startColorAlpha"},
    {"startColorVarianceRed"},
    {"startColorVarianceGreen"},
    {"startColorVarianceBlue"},
    {"startColorVarianceAlpha"},
    {"finishColorRed"},
    {"finishColorGreen"},
    {"finishColorBlue"},
    {"finishColorAlpha"},
    {"finishColorVarianceRed"},
    {"finishColorVarianceGreen"},
    {"finishColorVarianceBlue"},
    {"finishColorVarianceAlpha"},
    separator("-- unknown setting"),
    {"configName"},
    {"textureImageData"},
    {"yCoordFlipped"},
}};

// The result points into the set, so it lives no longer than the set does. Null means "not a text"
// and sends the callers on to the number lookup. ParticleWorkingSet::apply names the same four
// keys, so a new text key belongs in both places.
const std::string* textOf(const ParticleWorkingSet& set, std::string_view key) {
  if (key == "fileName") return &set.fileName;
  if (key == "textureFileName") return &set.params.textureFileName;
  if (key == "configName") return &set.configName;
  if (key == "textureImageData") return &set.textureImageData;
  return nullptr;
}

constexpr std::string_view kRule = "----------------------------------------------------";

}  // namespace

// Fourteen digits hide the rounding noise of binary sums: 0.1 + 0.2 comes out as 0.3, not
// 0.30000000000000004.
std::string tableNumber(double number) {
  if (number == 0) return "0";  // Never "-0".
  return fmt::format("{:.14g}", number);
}

// Rounds down, so 12.9 gives "particles_data_table_12"; two calls within one second give the same
// name.
std::string particleTableFileName(double clockSeconds) {
  return fmt::format("particles_data_table_{}", static_cast<long long>(std::floor(clockSeconds)));
}

std::string particleTableText(const ParticleWorkingSet& set) {
  std::string text = "particleTable = {\n";
  for (const Entry& entry : kEntries) {
    // separator("-- 0") becomes the line "---- 0", and separator("") a bare "--". The number
    // branch is reached only with a null text pointer, which its own `value` then shadows.
    if (entry.isSeparator)
      text += fmt::format("\t--{}\n", entry.name);
    else if (const std::string* value = textOf(set, entry.name))
      text += fmt::format("\t{} = \"{}\", \n", entry.name, *value);
    else if (const double* value = set.number(entry.name))
      text += fmt::format("\t{} = {}, \n", entry.name, tableNumber(*value));
  }
  return text + "};";
}

void printParticleTable(const ParticleWorkingSet& set) {
  printLine(kRule);
  for (const Entry& entry : kEntries) {
    // The separator's name is dropped here, so "-- 0" shows in the table text but not on the
    // console.
    if (entry.isSeparator)
      printLine("");
    else if (const std::string* value = textOf(set, entry.name))
      print("{}\t=\t\"{}\", ", entry.name, *value);
    else if (const double* value = set.number(entry.name))
      print("{} = {}, ", entry.name, tableNumber(*value));
  }
  printLine(kRule);
}

bool writeParticleTable(const ParticleWorkingSet& set, const std::string& name) {
  if (writeFile(particleTableText(set), name)) return true;
  print("The particle table {} was not written; the editor keeps its values.", name);
  return false;
}

}  // namespace qox
