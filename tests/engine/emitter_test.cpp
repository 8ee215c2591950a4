/*
 * Makes emitters on the stage, lets the engine step them, and checks their state, their live
 * particles and the one draw item that carries those particles. The engine moves emitters on after
 * the frame listeners have run, so a listener sees the count left by the step before. A texture
 * that can't be loaded is noted as missing, both at creation and when the params change.
 */
#include "engine/particles/emitter.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.hpp"

namespace engine {
namespace {

class EmitterTest : public EngineTest {
 protected:
  EmitterTest() { fake.graphics.images["particle/star.png"] = {64, 64}; }

  // Twenty particles that live one second come to twenty new ones a second.
  static ParticleParams sparks() {
    return {.textureFileName = "particle/star.png",
            .blendFuncSource = 770,
            .blendFuncDestination = 1,
            .maxParticles = 20,
            .particleLifespan = 1};
  }
  // Null when nothing is drawn as particles, so a test has to check or be sure of an item before
  // reading it.
  const platform::DrawItem* particlesItem() {
    const auto& items = engine.drawList().items;
    const auto found = std::ranges::find(items, platform::ItemKind::Particles, &platform::DrawItem::kind);
    return found == items.end() ? nullptr : &*found;
  }
};

TEST_F(EmitterTest, ATextureThatCannotBeLoadedIsReportedAndGivesNoEmitter) {
  const int objects = engine.objectCount();
  ParticleParams params = sparks();
  params.textureFileName = "particle/missing.png";
  EXPECT_FALSE(newEmitter(stage(), params));
  EXPECT_EQ(engine.takeMissing(), (std::vector<std::string>{"particle/missing.png"}));
  // The refused emitter leaves no object behind on the stage.
  EXPECT_EQ(engine.objectCount(), objects);
}

TEST_F(EmitterTest, TheEngineStepsItAfterTheFrameListeners) {
  const Emitter emitter = newEmitter(stage(), sparks());
  std::vector<int> seenByListener;
  stage().eachFrame([&] { seenByListener.push_back(emitter.particleCount()); });
  frames(2);
  EXPECT_EQ(seenByListener.front(), 0);
  EXPECT_GT(seenByListener.back(), 0);
  EXPECT_EQ(emitter.state(), EmitterState::Playing);
}

TEST_F(EmitterTest, ItsParticlesAreDrawnInItsParentsTermsWithItsBlendAndTexture) {
  const Group layer = newGroup(stage()).at(100, 40);
  const Emitter emitter = newEmitter(layer, sparks()).at(50, 0);
  frames(30);
  const platform::DrawItem* item = particlesItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->particleTexture, "particle/star.png");
  EXPECT_EQ(item->blendSource, 770);
  EXPECT_EQ(item->blendDestination, 1);
  // The item carries the layer's transform, without the emitter's own 50. That offset is in the
  // particle's x instead, so the particle shows at 150.
  EXPECT_EQ(item->toContent.tx, 100);
  EXPECT_EQ(item->toContent.ty, 40);
  ASSERT_EQ(static_cast<int>(item->particles.size()), emitter.particleCount());
  EXPECT_EQ(item->particles[0].x, 50);
  EXPECT_EQ(item->particles[0].size, 32);
}

TEST_F(EmitterTest, ParticlesStayBehindWhenTheEmitterMoves) {
  const Emitter emitter = newEmitter(stage(), sparks()).at(100, 100);
  frames(1);
  emitter.setPosition(700, 500);
  frames(3);  // A third of a particle is due each frame.
  const auto& quads = particlesItem()->particles;
  EXPECT_EQ(quads.front().x, 100);
  EXPECT_EQ(quads.back().x, 700);
}

TEST_F(EmitterTest, OneWithADurationReachesStoppedAndARemovedOneIsLetGo) {
  ParticleParams params = sparks();
  params.duration = 0.25;
  const Emitter emitter = newEmitter(stage(), params);
  // New particles stop after 0.25 seconds, but the last ones live a second longer. At one second
  // some are still alive, so it's Playing; by a second and a half they have gone.
  frames(60);
  EXPECT_EQ(emitter.state(), EmitterState::Playing);
  frames(30);
  EXPECT_EQ(emitter.state(), EmitterState::Stopped);

  const Emitter endless = newEmitter(stage(), sparks());
  frames(10);
  endless.remove();
  frames(1);
  // The stopped emitter is still counted; the removed one is not.
  EXPECT_EQ(engine.emitters.count(), 1);
  EXPECT_EQ(particlesItem(), nullptr);
}

TEST_F(EmitterTest, NewParamsWithATextureThatCannotBeLoadedKeepTheOldTexture) {
  const Emitter emitter = newEmitter(stage(), sparks());
  ParticleParams params = sparks();
  params.textureFileName = "particle/gone.png";
  params.gravityy = 200;
  emitter.setParams(params);
  // The old texture stays while the rest of the new params are taken.
  EXPECT_EQ(emitter.params().textureFileName, "particle/star.png");
  EXPECT_EQ(emitter.params().gravityy, 200);
  EXPECT_EQ(engine.takeMissing(), (std::vector<std::string>{"particle/gone.png"}));
}

}  // namespace
}  // namespace engine
