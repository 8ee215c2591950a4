/*
 * Builds glow bodies and checks the geometry of their beams: the angle of the fan, the spacing and
 * growth of the diamonds along a beam, and the radius at which a beam begins. The centre is either
 * the default disc or a picture whose size comes from the fake graphics. Each diamond is turned 45
 * degrees past its beam, so the tests subtract that before comparing angles.
 */
#include "qox/module/module_glowBody.hpp"

#include "qox/extensions/arc_path.hpp"
#include "qox_fixture.hpp"

namespace qox {
namespace {

class GlowBodyTest : public QoxTest {};

// The compass angle of a diamond's beam, from its turn.
double beamAngle(const Shape& diamond) { return diamond.rotation() - 45; }

TEST_F(GlowBodyTest, ByDefaultAWhiteDiscWithFourBeamsFannedDownwards) {
  const GlowBody body = module_glowBody();
  EXPECT_EQ(body.group.parent(), stage());
  EXPECT_EQ(body.group.child(0), body.g_glow);
  EXPECT_EQ(body.group.child(1), body.g_ray);
  EXPECT_EQ(body.g_glow.position(), (Vec2{480, 320}));
  EXPECT_EQ(body.length_radius, 100);
  EXPECT_EQ(body.options.x, 480);
  EXPECT_EQ(body.options.y, 320);
  ASSERT_EQ(body.tt_obj_ray.size(), 4u);

  // Four beams 20 degrees apart, centred on compass 180, which points down: 180 - 30 = 150 up to
  // 180 + 30 = 210.
  const double angles[] = {150, 170, 190, 210};
  // The gaps widen by 9.6 each time (9.6, 19.2, 28.8 and so on), so diamond i lies 9.6 * i * (i +
  // 1) / 2 beyond the radius; for i = 9 that is 432.
  const double distances[] = {0, 9.6, 28.8, 57.6, 96, 144, 201.6, 268.8, 345.6, 432};
  for (std::size_t b = 0; b < 4; ++b) {
    const auto& beam = body.tt_obj_ray[b];
    ASSERT_EQ(beam.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_NEAR(beamAngle(beam[i]), angles[b], 1e-9);
      EXPECT_NEAR(beam[i].xScale(), (i + 1) * 0.1, 1e-9);
      const Vec2 expected = arc::compassPoint({480, 320}, 100 + distances[i], angles[b]);
      EXPECT_NEAR(beam[i].x(), expected.x, 1e-9);
      EXPECT_NEAR(beam[i].y(), expected.y, 1e-9);
    }
  }
  EXPECT_EQ(body.tt_obj_ray[0][0].fillColor(), (Color{1, 1, 0, 0.5}));
}

TEST_F(GlowBodyTest, TheFanIsCentredOnTheRayAngle) {
  const struct {
    int beams;
    std::vector<double> angles;
  } cases[] = {{1, {90}}, {3, {70, 90, 110}}};
  for (const auto& [beams, angles] : cases) {
    const GlowBody body = module_glowBody({.ray_angle = 90, .beam = beams});
    ASSERT_EQ(body.tt_obj_ray.size(), angles.size());
    for (std::size_t b = 0; b < angles.size(); ++b) EXPECT_NEAR(beamAngle(body.tt_obj_ray[b][0]), angles[b], 1e-9);
  }
}

TEST_F(GlowBodyTest, AnImageBodyStartsTheBeamsAtHalfItsLargerSide) {
  fake.graphics.images["images/sun.png"] = {300, 200};
  const Group layer = newGroup(stage());
  // Placed at (0, 0) so that a diamond's distance from the origin is its distance from the body's
  // centre. The 300 by 200 picture gives 300 / 2 = 150.
  const GlowBody body = module_glowBody({.g_layer_father = layer, .imgPath_sun = "images/sun.png", .x = 0, .y = 0});
  EXPECT_EQ(body.group.parent(), layer);
  EXPECT_EQ(body.length_radius, 150);
  EXPECT_NEAR(body.tt_obj_ray[0][0].position().length(), 150, 1e-9);
}

}  // namespace
}  // namespace qox
