/*
 * Holds the constant table that decides which particle parameters get a number row in the editor,
 * on which page and over which slider range. The panel walks it from top to bottom each time it
 * opens and stacks the rows of a page in table order, so swapping two entries of one page swaps
 * their lines. A key is also the name under which a row reads its value from the working set and
 * sends its changes back.
 */
#include "qox/interfaces/effects_particles/param_row_table.hpp"

#include <array>

namespace qox {
namespace {

// The lifespan sliders start at 1: shorter lives are typed. Radial acceleration ends at 600, tangential at 800.
constexpr std::array<ParamRowEntry, 46> kRows{{
    {"maxParticles", 2, 1, 2000, true},
    {"duration", 2, -1, 10, false},
    {"particleLifespan", 2, 1, 10, false},
    {"particleLifespanVariance", 2, 1, 10, false},
    {"angle", 2, -180, 180, true},
    {"angleVariance", 2, 0, 180, true},
    {"speed", 3, 0, 600, true},
    {"speedVariance", 3, 0, 600, true},
    {"sourcePositionVariancex", 3, 0, 800, true},
    {"sourcePositionVariancey", 3, 0, 800, true},
    {"gravityx", 3, -1200, 1200, true},
    {"gravityy", 3, -1200, 1200, true},
    {"radialAcceleration", 3, -800, 600, true},
    {"radialAccelVariance", 3, 0, 600, true},
    {"tangentialAcceleration", 3, -800, 800, true},
    {"tangentialAccelVariance", 3, 0, 600, true},
    {"maxRadius", 4, 0, 1000, true},
    {"maxRadiusVariance", 4, 0, 1000, true},
    {"minRadius", 4, 0, 1000, true},
    {"minRadiusVariance", 4, 0, 1000, true},
    {"rotatePerSecond", 4, -1000, 1000, true},
    {"rotatePerSecondVariance", 4, 0, 1000, true},
    {"startParticleSize", 5, 0, 400, true},
    {"startParticleSizeVariance", 5, 0, 400, true},
    {"finishParticleSize", 5, 0, 400, true},
    {"finishParticleSizeVariance", 5, 0, 400, true},
    {"rotationStart", 5, -1440, 1440, true},
    {"rotationStartVariance", 5, 0, 1440, true},
    {"rotationEnd", 5, -1440, 1440, true},
    {"rotationEndVariance", 5, 0, 1440, true},
    {"startColorRed", 6, 0, 1, false},
    {"startColorGreen", 6, 0, 1, false},
    {"startColorBlue", 6, 0, 1, false},
    {"startColorAlpha", 6, 0, 1, false},
    {"startColorVarianceRed", 6, 0, 1, false},
    {"startColorVarianceGreen", 6, 0, 1, false},
    {"startColorVarianceBlue", 6, 0, 1, false},
    {"startColorVarianceAlpha", 6, 0, 1, false},
    {"finishColorRed", 7, 0, 1, false},
    {"finishColorGreen", 7, 0, 1, false},
    {"finishColorBlue", 7, 0, 1, false},
    {"finishColorAlpha", 7, 0, 1, false},
    {"finishColorVarianceRed", 7, 0, 1, false},
    {"finishColorVarianceGreen", 7, 0, 1, false},
    {"finishColorVarianceBlue", 7, 0, 1, false},
    {"finishColorVarianceAlpha", 7, 0, 1, false},
}};

}  // namespace

// The span views a constexpr array, so it stays valid for the whole run. The count 46 is written
// out: one entry too many fails to compile, one too few leaves a zeroed entry whose tab 0 has no
// page in the panel.
std::span<const ParamRowEntry> paramRowTable() { return kRows; }

}  // namespace qox
