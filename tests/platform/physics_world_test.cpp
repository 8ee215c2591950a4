// The physics world on Box2D: bodies placed by their pictures, contacts reported as they begin and end.
#include <gtest/gtest.h>

#include "platform/physics.hpp"

namespace platform {
namespace {

// The outline is relative to the body's place and not centred on it: it reaches 100 to the left
// but only 33 to the right.
const BodyOptions kSensorBox{
    .density = 10, .isSensor = true, .outline = {{-100, -150}, {33, -150}, {33, 150}, {-100, 150}}};
// Its density is 0, yet it is a moving body: the gravity test below expects it to fall.
const BodyOptions kBall{.density = 0, .radius = 30};

TEST(PhysicsWorld, ASensorReportsABodyPassingThroughIt) {
  std::unique_ptr<PhysicsWorld> world = newPhysicsWorld();
  // Without gravity the ball moves only where placeBody puts it.
  world->setGravity({0, 0});
  const std::optional<int> box = world->addBody(kSensorBox, {.at = {480, 530}});
  const std::optional<int> ball = world->addBody(kBall, {.at = {100, 480}});
  ASSERT_TRUE(box && ball);
  EXPECT_NE(*box, *ball);

  std::vector<PhysicsContact> seen;
  // Placed at x 480, the sensor spans 380 to 513. With its radius of 30 the ball first touches it
  // at about x 350 and is clear of it past 543, so the walk to 860 crosses it exactly once.
  for (double x = 100; x <= 860; x += 10) {
    world->placeBody(*ball, {.at = {x, 480}});
    for (const PhysicsContact& contact : world->step(1.0 / 60)) seen.push_back(contact);
  }
  // One beginning and one end, however many steps the overlap lasts. ASSERT guards the indexing
  // below.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, ContactPhase::Began);
  EXPECT_EQ(seen[1].phase, ContactPhase::Ended);
  // Which of the two bodies is called A is left open, so the pair is compared by its smaller and
  // larger number.
  EXPECT_EQ(std::min(seen[0].bodyA, seen[0].bodyB), std::min(*box, *ball));
  EXPECT_EQ(std::max(seen[0].bodyA, seen[0].bodyB), std::max(*box, *ball));
  // Placed, the ball stays where its picture is: a sensor pushes nothing.
  EXPECT_NEAR(world->pose(*ball)->at.x, 860, 0.5);
  EXPECT_NEAR(world->pose(*ball)->at.y, 480, 0.5);
}

TEST(PhysicsWorld, GravityPullsAFreeBodyDownTheScreen) {
  std::unique_ptr<PhysicsWorld> world = newPhysicsWorld();
  world->setGravity({0, 300});
  const int ball = *world->addBody(kBall, {.at = {0, 0}});
  // Sixty steps make one second, and 300 × 1 / 2 is 150. Moving in steps comes out slightly
  // different, about 152.5 if the speed is raised before each move, which the margin of 10 covers.
  for (int frame = 0; frame < 60; ++frame) world->step(1.0 / 60);
  EXPECT_NEAR(world->pose(ball)->at.y, 150, 10);  // Half of g t squared.
  world->removeBody(ball);
  EXPECT_EQ(world->bodyCount(), 0u);
  // The number of a removed body may still be asked about; it gives an empty pose.
  EXPECT_FALSE(world->pose(ball));
  world->placeBody(ball, {});  // A body that has gone is nothing to place.
}

TEST(PhysicsWorld, AShapeThatCannotBeMadeGivesNoBody) {
  std::unique_ptr<PhysicsWorld> world = newPhysicsWorld();
  // In order: a radius of zero, a negative one, neither radius nor outline, only two points, three
  // points on one line that enclose no area, and nine points all in one place.
  const std::vector<BodyOptions> bad = {{.radius = 0},
                                        {.radius = -5},
                                        {},
                                        {.outline = {{0, 0}, {10, 0}}},
                                        {.outline = {{0, 0}, {10, 0}, {20, 0}}},
                                        {.outline = std::vector<PhysicsPoint>(9, {1, 1})}};
  for (const BodyOptions& options : bad) EXPECT_FALSE(world->addBody(options, {}));
  // A refused shape must not leave a half-made body behind in the world.
  EXPECT_EQ(world->bodyCount(), 0u);
}

}  // namespace
}  // namespace platform
