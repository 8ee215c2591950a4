/*
 * Loads emitters from a JSON document through fst_loadParticleJson and checks which source each
 * parameter came from, that the emitter waits to be started, and that a failed load gives nothing.
 * The constructor registers two textures with the fake graphics and writes jet.json to the
 * documents folder, so a test needs only the file name. Whether a texture counts as present
 * depends on that image table alone.
 */
#include "qox/globals/fun_simple_tool/load_particle_json.hpp"

#include "qox_fixture.hpp"

namespace qox {
namespace {

constexpr platform::Folder kDocuments = platform::Folder::Documents;

class LoadParticleJson : public QoxTest {
 protected:
  LoadParticleJson() {
    fake.graphics.images[std::string(kDefaultParticleTexture)] = {32, 32};
    fake.graphics.images["particle/_s_fire.png"] = {32, 32};
    // The texture named here is not among the registered images, so no load can succeed by using
    // it. The comma before the closing brace is not strict JSON and has to be tolerated.
    put("jet.json", R"({"fileName": "jet.json", "textureFileName": "particle/elsewhere.png",
                                  "maxParticles": 40, "speed": 120, "angle": -90, "gravityy": 300,
                                  "configName": "jet", "sourcePositionVariancex": 5,})");
  }
};

TEST_F(LoadParticleJson, TakesTheFilesNumbersAndTheDefaultTexture) {
  const Emitter emitter = fst_loadParticleJson({.fileName = "jet.json", .baseDirectory = kDocuments});
  ASSERT_TRUE(emitter);
  const ParticleParams params = emitter.params();
  EXPECT_EQ(params.textureFileName, kDefaultParticleTexture);
  EXPECT_EQ(params.maxParticles, 40);
  EXPECT_EQ(params.speed, 120);
  EXPECT_EQ(params.gravityy, 300);
  EXPECT_EQ(params.blendFuncSource, 770);  // Not in the file: the engine's own.
}

TEST_F(LoadParticleJson, CallerWinsOverPresetWhichWinsOverFile) {
  // Follow maxParticles through the layers: 40 in the file, 18 in the preset, 15 in the overrides,
  // so 15 results. Speed stops at the preset's 10, and angle, set in neither, keeps the file's
  // -90.
  const Emitter emitter = fst_loadParticleJson({
      .fileName = "jet.json",
      .baseDirectory = kDocuments,
      .preset = {.textureFileName = "particle/_s_fire.png", .maxParticles = 18, .speed = 10, .gravityy = -300},
      .overrides = {.maxParticles = 15, .sourcePositionVariancex = 480},
  });
  const ParticleParams params = emitter.params();
  EXPECT_EQ(params.maxParticles, 15);
  EXPECT_EQ(params.sourcePositionVariancex, 480);
  EXPECT_EQ(params.speed, 10);
  EXPECT_EQ(params.gravityy, -300);
  EXPECT_EQ(params.angle, -90);
  EXPECT_EQ(params.textureFileName, "particle/_s_fire.png");
}

TEST_F(LoadParticleJson, HandsTheEmitterBackStopped) {
  const Emitter emitter = fst_loadParticleJson({.fileName = "jet.json", .baseDirectory = kDocuments});
  frames(30);
  EXPECT_EQ(emitter.state(), EmitterState::Stopped);
  EXPECT_EQ(emitter.particleCount(), 0);
  // Thirty frames have passed without a particle, so a caller that wants the effect has to start
  // it itself.
  emitter.start();
  frames(30);
  EXPECT_GT(emitter.particleCount(), 0);
}

TEST_F(LoadParticleJson, GivesNothingWithoutAFileOrATextureOrAReadableSet) {
  put("broken.json", R"({"maxParticles": )");
  put("list.json", "[1, 2]");
  // Counted before the cases run, so an object left behind by a failed load shows up in the
  // comparison at the end.
  const int objects = engine.objectCount();
  const struct {
    const char* why;
    ParticleJsonOptions options;
  } cases[] = {
      {"no file name", {.baseDirectory = kDocuments}},
      {"texture missing",
       {.fileName = "jet.json", .baseDirectory = kDocuments, .overrides = {.textureFileName = "particle/none.png"}}},
      {"file missing", {.fileName = "none.json", .baseDirectory = kDocuments}},
      {"malformed", {.fileName = "broken.json", .baseDirectory = kDocuments}},
      {"not an object", {.fileName = "list.json", .baseDirectory = kDocuments}},
  };
  for (const auto& [why, options] : cases) EXPECT_FALSE(fst_loadParticleJson(options)) << why;
  EXPECT_EQ(engine.objectCount(), objects);
}

}  // namespace
}  // namespace qox
