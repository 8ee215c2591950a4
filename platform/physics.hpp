#pragma once

#include <memory>
#include <optional>
#include <vector>

// A 2D physics world: bodies with a circle or polygon shape that report when they begin and end touching. Places are
// in content units, y down, turns in degrees clockwise, as on the screen.
namespace platform {

struct PhysicsPoint {
  double x = 0, y = 0;
};

struct BodyOptions {
  double density = 1;  // 0 counts as light rather than as no mass.
  double bounce = 0;
  double friction = 0;
  bool isSensor = false;              // Reports its contacts but pushes nothing.
  std::optional<double> radius;       // A circle about the body's place...
  std::vector<PhysicsPoint> outline;  // ... or a convex polygon of 3 to 8 corners around it.
};

struct BodyPose {
  PhysicsPoint at;
  double rotation = 0;
};

enum class ContactPhase { Began, Ended };

struct PhysicsContact {
  ContactPhase phase = ContactPhase::Began;
  int bodyA = 0, bodyB = 0;
  std::optional<PhysicsPoint> at;  // The average of the touching points, where there are any.
};

class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;

  virtual void setGravity(PhysicsPoint gravity) = 0;  // Content units a second squared.
  // A dynamic body; its id, from 1. A shape that cannot be made gives nothing.
  virtual std::optional<int> addBody(const BodyOptions& options, BodyPose pose) = 0;
  virtual void removeBody(int id) = 0;
  // Puts the body where its picture has been moved to, keeping it still.
  virtual void placeBody(int id, BodyPose pose) = 0;
  virtual std::optional<BodyPose> pose(int id) const = 0;
  virtual std::size_t bodyCount() const = 0;
  // Advances the world and gives the contacts that began or ended during the step, in order.
  virtual std::vector<PhysicsContact> step(double seconds) = 0;
};

std::unique_ptr<PhysicsWorld> newPhysicsWorld();

}  // namespace platform
