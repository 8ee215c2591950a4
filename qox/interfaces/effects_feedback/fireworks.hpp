#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/owner.hpp"
#include "qox/qox.hpp"

// Fireworks for a right answer: particle explosions with a bang, and rockets that rise and burst into them. They
// live on the stage and remove themselves; a callback is skipped once the scene that asked for it has gone.
namespace qox {

inline std::vector<std::string> bombSounds() {
  return {std::string(sePath) + "bomb_1.mp3", std::string(sePath) + "bomb_2.mp3", std::string(sePath) + "bomb_3.mp3"};
}

// What an explosion looks like. A rocket hands the same look to each of its explosions.
struct ExplosionLook {
  std::string fileName = "particle/particle_texture_fireworks_1.json";  // Must give a finite emission time.
  std::string textureFileName = "particle/_s_stars.png";
  double maxParticles = 9000;
  double startParticleSize = 60;
  double blendFuncSource = 770, blendFuncDestination = 1;  // Additive light.
  double startColorRed = 0.9, startColorGreen = 0.6, startColorBlue = 0.3, startColorAlpha = 1;
  double startColorVarianceRed = 0, startColorVarianceGreen = 0, startColorVarianceBlue = 0;
  double startColorVarianceAlpha = 1;
  std::optional<double> finishColorRed, finishColorGreen, finishColorBlue;  // Each drawn per explosion when absent.
  double finishColorAlpha = 1;
  double finishColorVarianceRed = 0.3, finishColorVarianceGreen = 0.3, finishColorVarianceBlue = 0.3;
  double finishColorVarianceAlpha = 0;
  std::vector<std::string> t_sound_bomb = bombSounds();  // One at random.
};

struct ExplosionOptions {
  ExplosionLook look;
  std::optional<double> endX, endY;  // By default somewhere on the screen clear of its edges.
  Callback onComplete;               // After the explosion has been removed.
};

// Removes itself some two seconds after its emitter has stopped.
Group effectsFeedback_fireworks_1(Owner owner, ExplosionOptions options = {});

struct RocketOptions {
  ExplosionLook look;
  bool isLiftOff = true;  // Otherwise it bursts where it is placed.
  int fireworksQuantitiy = 1;
  Millis fireworksIntervalTime = 100ms;
  int fireworksRangeIndex = 1;   // The explosions after the first scatter on a grid this many steps wide.
  std::optional<double> startX;  // By default a random x clear of the sides.
  std::optional<double> startY;  // By default 420 below the screen.
  std::optional<double> endX;    // By default `startX`.
  std::optional<double> endY;    // By default a random height.
  Callback onComplete;           // When the last explosion has gone, before the rocket goes.
};

// A jet of sparks rises and bursts; the rocket removes itself with its explosions.
Group effectsFeedback_fireworks_2(Owner owner, RocketOptions options = {});

// The word units' rocket: always rises, three explosions 300 ms apart on a grid of five.
struct RocketOfThreeOptions {
  ExplosionLook look;
  int fireworksQuantitiy = 3;
  std::optional<double> startX, startY, endX, endY;
  Callback onComplete;
};
Group effectsFeedback_fireworks_3(Owner owner, RocketOfThreeOptions options = {});

}  // namespace qox
