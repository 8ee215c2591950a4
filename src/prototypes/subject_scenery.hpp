#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "src/names.hpp"

// Scenery that several subject prototypes draw alike.
namespace app::prototypes {

// A picture of the shared image folder.
Shape picture(Group parent, std::string_view name);

// The sky stretched 1.6 across and 2.3 down, its foot 50 below the centre line, over green from the centre down.
void skyOverGrass(Group slot);
// The mountain, mirrored, standing on the centre line.
void mountainOnHorizon(Group slot);

// Grass scattered over the lower half of the screen.
struct GrassScatter {
  double left, right, top, bottom;  // The bounds.
  bool isRandomScale = false;       // Each axis 0.9 to 1.1.
  bool isMirror = false;            // Half of them.
  int count = 10;
  std::string image = "grass_9.png";
  double rotation = 0;
  static GrassScatter lowerHalf(std::string image);  // The bounds of the screen below the centre, mirrored.
};

struct GrassSprite {
  std::string image;
  double x = 0, y = 0;  // Its foot.
  double xScale = 1, yScale = 1;
  double rotation = 0;
};

// Where the sprites of one scatter stand. Each foot is at least 530 down, and on the left near the front none
// reaches above 840, where the blackboard stands.
std::vector<GrassSprite> scatterGrass(const GrassScatter& scatter, double naturalHeight, Random& random);

// The depth slot of a sprite by its foot: farther grass in lower slots, so that nearer grass covers it.
int grassSlot(double y);

// Builds the sprites, lowest foot first, into slots 10 to 15 of the scene's slots (counted from 1).
void plantGrass(std::vector<GrassSprite> sprites, const std::vector<Group>& slots);

}  // namespace app::prototypes
