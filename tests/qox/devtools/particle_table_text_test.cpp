/*
 * Checks how a particle working set becomes text, both as a file and on the console, and how it
 * takes in new values. Known keys go into typed fields and are written in a set order; unknown
 * ones are kept aside and never written. The expected text above all pins the exact spacing,
 * separators and order, so any change of layout shows up here.
 */
#include "qox/interfaces/effects_particles/particle_table_text.hpp"

#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

// The editor's starting set, as the file must read: 64 lines, the last without a line break.
constexpr std::string_view kInitialText =
    "particleTable = {\n"
    "\tfileName = \"particle/particle_texture_flash_star_1.json\", \n"
    "\ttextureFileName = \"particle/1f_star.png\", \n"
    "\t--\n"
    "\temitterType = 0, \n"
    "\t--\n"
    "\tblendFuncSource = 770, \n"
    "\tblendFuncDestination = 1, \n"
    "\t--\n"
    "\tmaxParticles = 36, \n"
    "\tduration = -1, \n"
    "\tparticleLifespan = 1.1, \n"
    "\tparticleLifespanVariance = 0.4, \n"
    "\tangle = -150, \n"
    "\tangleVariance = 30, \n"
    "\t---- 0\n"
    "\tspeed = 100, \n"
    "\tspeedVariance = 6, \n"
    "\tsourcePositionVariancex = 15, \n"
    "\tsourcePositionVariancey = 15, \n"
    "\tgravityx = -666, \n"
    "\tgravityy = -333, \n"
    "\tradialAcceleration = 0, \n"
    "\tradialAccelVariance = 0, \n"
    "\ttangentialAcceleration = 0, \n"
    "\ttangentialAccelVariance = 0, \n"
    "\t---- 1\n"
    "\tmaxRadius = 0, \n"
    "\tmaxRadiusVariance = 0, \n"
    "\tminRadius = 0, \n"
    "\tminRadiusVariance = 0, \n"
    "\trotatePerSecond = 0, \n"
    "\trotatePerSecondVariance = 0, \n"
    "\t--\n"
    "\tstartParticleSize = 90, \n"
    "\tstartParticleSizeVariance = 30, \n"
    "\tfinishParticleSize = 30, \n"
    "\tfinishParticleSizeVariance = 0, \n"
    "\trotationStart = 720, \n"
    "\trotationStartVariance = 0, \n"
    "\trotationEnd = 0, \n"
    "\trotationEndVariance = 0, \n"
    "\t--\n"
    "\tstartColorRed = 0.2, \n"
    "\tstartColorGreen = 0.4, \n"
    "\tstartColorBlue = 0.69, \n"
    "\tstartColorAlpha = 1, \n"
    "\tstartColorVarianceRed = 0, \n"
    "\tstartColorVarianceGreen = 0, \n"
    "\tstartColorVarianceBlue = 0.2, \n"
    "\tstartColorVarianceAlpha = 0.1, \n"
    "\tfinishColorRed = 0, \n"
    "\tfinishColorGreen = 0, \n"
    "\tfinishColorBlue = 0, \n"
    "\tfinishColorAlpha = 1, \n"
    "\tfinishColorVarianceRed = 0, \n"
    "\tfinishColorVarianceGreen = 0, \n"
    "\tfinishColorVarianceBlue = 0, \n"
    "\tfinishColorVarianceAlpha = 0, \n"
    "\t---- unknown setting\n"
    "\tconfigName = \"\", \n"
    "\ttextureImageData = \"\", \n"
    "\tyCoordFlipped = -1, \n"
    "};";

class ParticleTableText : public QoxTest {};

TEST_F(ParticleTableText, TheStartingSetReadsLineForLine) {
  const std::string text = particleTableText(ParticleWorkingSet{});
  EXPECT_EQ(text, kInitialText);
  // 64 lines have only 63 breaks, since nothing follows the closing brace.
  EXPECT_EQ(std::ranges::count(text, '\n'), 63);
}

TEST_F(ParticleTableText, NumbersKeepFourteenDigitsAndNoTrailingZeros) {
  // Numbers carry 14 significant digits, which hides binary noise: 0.1 + 0.2 reads 0.3, and 2/3
  // ends in a rounded 7. Small numbers turn to exponent form below 0.0001, large ones from fifteen
  // digits on, so 1e14 switches while 99999999999999 does not. Negative zero loses its sign.
  const std::pair<double, std::string_view> cases[] = {
      {36, "36"},
      {-1, "-1"},
      {1.1, "1.1"},
      {0.69, "0.69"},
      {0.1 + 0.2, "0.3"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {-0.0, "0"},
      {1e14, "1e+14"},
      {99999999999999, "99999999999999"},
      {2.0 / 3, "0.66666666666667"},
  };
  for (const auto& [number, written] : cases) EXPECT_EQ(tableNumber(number), written) << number;
}

TEST_F(ParticleTableText, KeysAPresetBroughtInAreLeftOutAndTextIsWrittenAsItIs) {
  ParticleWorkingSet set;
  // One call covers three cases: text with quotes in it, a key the table does not know and a plain
  // number that replaces a default.
  set.apply({{"configName", "snow \"soft\""}, {"emitterRate", 12}, {"maxParticles", 5000}});
  const std::string text = particleTableText(set);
  // The inner quotes are written without escapes, so the text stands in the file just as it was
  // given.
  EXPECT_NE(text.find("\tconfigName = \"snow \"soft\"\", \n"), std::string::npos);
  EXPECT_NE(text.find("\tmaxParticles = 5000, \n"), std::string::npos);
  EXPECT_EQ(text.find("emitterRate"), std::string::npos);
  EXPECT_EQ(set.extras["emitterRate"], 12);  // Kept, though never written.
}

TEST_F(ParticleTableText, AValueOfTheWrongKindStaysOutOfTheSet) {
  ParticleWorkingSet set;
  // A word for a number and a number for a name are both passed over, and the defaults of these
  // fields stay. Since the whole text is compared as well, neither value may surface elsewhere in
  // the table.
  set.apply({{"maxParticles", "many"}, {"fileName", 3}});
  EXPECT_EQ(set.params.maxParticles, 36);
  EXPECT_EQ(set.fileName, ParticleWorkingSet{}.fileName);
  EXPECT_EQ(particleTableText(set), kInitialText);
}

TEST_F(ParticleTableText, AFailedWriteSaysSoAndTheNextOneWorks) {
  makeUnreadable("particles_data_table_7");  // A folder where the file should go.
  // The failure is told by the return value and by one console line. Nothing of it carries over to
  // the next call, which uses another name and writes the full text.
  EXPECT_FALSE(writeParticleTable(ParticleWorkingSet{}, "particles_data_table_7"));
  EXPECT_EQ(consoleLinesWith("particles_data_table_7 was not written"), 1);
  EXPECT_TRUE(writeParticleTable(ParticleWorkingSet{}, "particles_data_table_8"));
  EXPECT_EQ(contents("particles_data_table_8"), kInitialText);
}

TEST_F(ParticleTableText, TheConsoleFormHasTheSameEntriesBetweenTwoRules) {
  // Lines already on the console are skipped by remembering the count, so the indexes below start
  // at the first rule.
  const auto before = fake.console.size();
  printParticleTable(ParticleWorkingSet{});
  const std::vector<std::string> lines(fake.console.begin() + static_cast<std::ptrdiff_t>(before), fake.console.end());
  // The two rules stand in for the opening and closing lines of the file form, with 62 lines
  // between them, so an index means the same entry in both forms.
  ASSERT_EQ(lines.size(), 64u);
  EXPECT_EQ(lines.front(), std::string(52, '-'));
  EXPECT_EQ(lines.back(), std::string(52, '-'));
  EXPECT_EQ(lines[1], "fileName\t=\t\"particle/particle_texture_flash_star_1.json\", ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[9], "maxParticles = 36, ");
}

}  // namespace
}  // namespace qox
