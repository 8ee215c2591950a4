/*
 * Makes ready-made emitters from numbers written in code and laid over a JSON parameter file. Each
 * effect function fills a ParticleOverrides, first with designated initialisers and then through
 * the small setters for sizes, rotations, accelerations, radii and colours, and passes it to
 * load(), which adds the texture and calls the loader. A field the function leaves unset is left
 * to the file. The functions keep no state between calls, but three of them start from the same
 * parameter file.
 */
#include "qox/interfaces/effects_particles/particle_presets.hpp"

#include "qox/globals/fun_simple_tool/load_particle_json.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

// A key and its variance.
struct Spread {
  double base, variance;
};

// Sets all eight colour fields of one end of a particle's life and leaves the other end alone, so
// start and finish need a call each. The four variances follow the four base values in the same
// order.
void setColor(ParticleOverrides& p, bool isStart, double r, double g, double b, double a, double vr, double vg,
              double vb, double va) {
  if (isStart) {
    p.startColorRed = r, p.startColorGreen = g, p.startColorBlue = b, p.startColorAlpha = a;
    p.startColorVarianceRed = vr, p.startColorVarianceGreen = vg, p.startColorVarianceBlue = vb;
    p.startColorVarianceAlpha = va;
  } else {
    p.finishColorRed = r, p.finishColorGreen = g, p.finishColorBlue = b, p.finishColorAlpha = a;
    p.finishColorVarianceRed = vr, p.finishColorVarianceGreen = vg, p.finishColorVarianceBlue = vb;
    p.finishColorVarianceAlpha = va;
  }
}

// Each pair reads base first, then variance: {90, 30} is a size of 90 with a variance of 30.
void setSizes(ParticleOverrides& p, Spread start, Spread finish) {
  p.startParticleSize = start.base, p.startParticleSizeVariance = start.variance;
  p.finishParticleSize = finish.base, p.finishParticleSizeVariance = finish.variance;
}

void setRotations(ParticleOverrides& p, Spread start, Spread end) {
  p.rotationStart = start.base, p.rotationStartVariance = start.variance;
  p.rotationEnd = end.base, p.rotationEndVariance = end.variance;
}

void setAccelerations(ParticleOverrides& p, Spread radial, Spread tangential) {
  p.radialAcceleration = radial.base, p.radialAccelVariance = radial.variance;
  p.tangentialAcceleration = tangential.base, p.tangentialAccelVariance = tangential.variance;
}

// The maximum comes before the minimum: setRadii(p, 0, 300, 0) sets maxRadius to 0 and minRadius
// to 300. The variances are written as 0 and not left unset, so the file's values for them do not
// come through.
void setRadii(ParticleOverrides& p, double maxRadius, double minRadius, double perSecond) {
  p.maxRadius = maxRadius, p.maxRadiusVariance = 0;
  p.minRadius = minRadius, p.minRadiusVariance = 0;
  p.rotatePerSecond = perSecond, p.rotatePerSecondVariance = 0;
}

// A caller's fileName is used as a full path, while the preset's own file gets the folder in
// front: "particle_texture_bomb.json" becomes "particle/particle_texture_bomb.json". The preset
// comes by value, so it can take the texture and then be moved into the loader.
Emitter load(const char* file, const char* texture, ParticleOverrides preset, const ParticlePresetOptions& options) {
  preset.textureFileName = std::string("particle/") + texture;
  return fst_loadParticleJson({.fileName = options.fileName.value_or(std::string("particle/") + file),
                               .preset = std::move(preset),
                               .overrides = options.overrides});
}

}  // namespace

Emitter effect_particle_firefly(const ParticlePresetOptions& options) {
  // Designated initialisers must follow the order in which ParticleOverrides declares its fields,
  // or the code does not compile. The horizontal source spread is worked out at each call from
  // actualW: a width of 1080 gives 540.
  ParticleOverrides p{.emitterType = 0,
                      .blendFuncSource = 770,
                      .blendFuncDestination = 1,
                      .maxParticles = 18,
                      .duration = -1,
                      .particleLifespan = 3,
                      .particleLifespanVariance = 1,
                      .angle = 90,
                      .angleVariance = 90,
                      .speed = 0,
                      .speedVariance = 0,
                      .sourcePositionVariancex = actualW * 0.5,
                      .sourcePositionVariancey = 0,
                      .gravityx = 0,
                      .gravityy = -300};
  setSizes(p, {90, 30}, {90, 30});
  setRotations(p, {0, 180}, {0, 360});
  setAccelerations(p, {0, 300}, {0, 300});
  setRadii(p, 0, 300, 0);
  // Both ends have a base alpha of 0 and an alpha variance of 1, so whatever opacity a particle
  // has comes from the variance.
  setColor(p, true, 0, 1, 0, 0, 0, 1, 0, 1);
  setColor(p, false, 1, 1, 0, 0, 1, 1, 0, 1);
  // Written directly, as no setter covers it. Both fireflies and effect_particle_follow_launch_1
  // set it; the other four effects leave it to the file.
  p.yCoordFlipped = -1;
  return load("particle_texture_m_1.json", "_s_fire.png", std::move(p), options);
}

Emitter effect_particle_firefly_2(const ParticlePresetOptions& options) {
  ParticleOverrides p{.emitterType = 0,
                      .blendFuncSource = 1,
                      .blendFuncDestination = 1,
                      .maxParticles = 180,
                      .duration = -1,
                      .particleLifespan = 9,
                      .particleLifespanVariance = 3,
                      .angle = -90,
                      .angleVariance = 15,
                      .speed = 900,
                      .speedVariance = 150,
                      .sourcePositionVariancex = 0,
                      .sourcePositionVariancey = 0,
                      .gravityx = 0,
                      .gravityy = 600};
  setSizes(p, {30, 30}, {90, 30});
  setRotations(p, {0, 0}, {720, 180});
  setAccelerations(p, {0, 60}, {0, 60});
  setRadii(p, 0, 300, 0);
  setColor(p, true, 1, 1, 1, 1, 1, 1, 1, 0);
  setColor(p, false, 0, 0, 0, 0, 1, 1, 1, 0);
  p.yCoordFlipped = -1;
  return load("particle_texture_fireworks_3.json", "1f_star.png", std::move(p), options);
}

Emitter effect_particle_fountain(const ParticlePresetOptions& options) {
  // Speed, lifespan, gravity, blending and colours are not set in this function, so a change to
  // them in the parameter file shows in this effect unless the caller overrides it.
  ParticleOverrides p{.emitterType = 0, .angle = -75, .sourcePositionVariancex = 0, .sourcePositionVariancey = 0};
  setSizes(p, {30, 30}, {90, 30});
  setRotations(p, {0, 0}, {720, 180});
  return load("particle_texture_funsui.json", "_s_fire.png", std::move(p), options);
}

Emitter effect_particle_insitu_jet(const ParticlePresetOptions& options) {
  ParticleOverrides p{.maxParticles = 18,
                      .duration = -1,
                      .particleLifespan = 1,
                      .particleLifespanVariance = 0,
                      .speed = 10,
                      .speedVariance = 0,
                      .sourcePositionVariancex = 0,
                      .sourcePositionVariancey = 0,
                      .gravityx = 0,
                      .gravityy = 0};
  // Start and finish are both 60 without variance, so the particles keep their size.
  setSizes(p, {60, 0}, {60, 0});
  setRotations(p, {0, 360}, {0, 360});
  setAccelerations(p, {600, 360}, {600, 360});
  return load("particle_texture_bomb.json", "1f_star.png", std::move(p), options);
}

Emitter effect_particle_centerLaunch_1(const ParticlePresetOptions& options) {
  ParticleOverrides p{.emitterType = 0,
                      .blendFuncSource = 770,
                      .blendFuncDestination = 1,
                      .maxParticles = 30,
                      .duration = -1,
                      .particleLifespan = 1.1,
                      .particleLifespanVariance = 0.4,
                      .angle = 0,
                      .angleVariance = 180,
                      .speed = 210,
                      .speedVariance = 6,
                      .sourcePositionVariancex = 15,
                      .sourcePositionVariancey = 15,
                      .gravityx = 0,
                      .gravityy = 0};
  setSizes(p, {35, 30}, {30, 0});
  setRotations(p, {720, 0}, {0, 0});
  setAccelerations(p, {0, 600}, {0, 600});
  setRadii(p, 0, 0, 0);
  setColor(p, true, 1, 1, 1, 1, 0, 0, 0.2, 0.1);
  setColor(p, false, 1, 1, 1, 1, 1, 1, 1, 0);
  // The same parameter file serves effect_particle_center_burst_1 and
  // effect_particle_follow_launch_1, so check those two as well when editing it.
  return load("particle_texture_flash_star_1.json", "_s_snow.png", std::move(p), options);
}

Emitter effect_particle_center_burst_1(const ParticlePresetOptions& options) {
  ParticleOverrides p{.emitterType = 0,
                      .blendFuncSource = 770,
                      .blendFuncDestination = 1,
                      .maxParticles = 369,
                      .duration = 0.2,
                      .particleLifespan = 1,
                      .particleLifespanVariance = 0.4,
                      .angle = 0,
                      .angleVariance = 180,
                      .speed = 574,
                      .speedVariance = 0,
                      .sourcePositionVariancex = 15,
                      .sourcePositionVariancey = 15,
                      .gravityx = 0,
                      .gravityy = 0};
  setSizes(p, {90, 30}, {30, 0});
  setRotations(p, {720, 0}, {0, 720});
  setAccelerations(p, {0, 600}, {0, 600});
  setRadii(p, 0, 0, 0);
  setColor(p, true, 0.6, 0.6, 0.1, 1, 0, 0, 0.2, 0.1);
  setColor(p, false, 1, 1, 1, 1, 1, 1, 1, 0);
  return load("particle_texture_flash_star_1.json", "_s_fire.png", std::move(p), options);
}

Emitter effect_particle_follow_launch_1(const ParticlePresetOptions& options) {
  ParticleOverrides p{.emitterType = 0,
                      .blendFuncSource = 772,
                      .blendFuncDestination = 771,
                      .maxParticles = 300,
                      .duration = -1,
                      .particleLifespan = 0.4605,
                      .particleLifespanVariance = 1.3816,
                      .angle = -205,
                      .angleVariance = -299,
                      .speed = 85,
                      .speedVariance = 351,
                      .sourcePositionVariancex = 7,
                      .sourcePositionVariancey = 7,
                      .gravityx = 0.25,
                      .gravityy = -0.86};
  setSizes(p, {3.79, 64}, {3, 0});
  setRotations(p, {0, 0}, {0, 0});
  // A negative radial and a positive tangential acceleration, both without variance, give each
  // particle the same inward pull and sideways push, which bends the trail into a swirl.
  setAccelerations(p, {-380, 0}, {144.74, 0});
  setRadii(p, 0, 300, 360);
  setColor(p, true, 0.5492091, 0.6864949, 0.6187901, 0.64, 0.9, 1, 0.68, 0.78);
  setColor(p, false, 0.8427172, 0.9210082, 0.1043454, 0.84, 0.42, 0.98, 0.98, 0.74);
  p.yCoordFlipped = -1;
  return load("particle_texture_flash_star_1.json", "glimra_im_seeing_stars.png", std::move(p), options);
}

}  // namespace qox
