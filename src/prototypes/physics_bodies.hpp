#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics.hpp"
#include "src/names.hpp"

// Display objects with bodies in a physics world. Pictures lead: each frame the bodies are put where their pictures
// have been moved, the world steps, and contacts are reported with the two pictures. In the hybrid look every body's
// outline is drawn over its picture. It all goes with the view it was made in.
namespace app::prototypes {

struct BodyContact {
  platform::ContactPhase phase = platform::ContactPhase::Began;
  Object first, second;
  std::string firstName, secondName;  // As given when the bodies were added.
  std::string firstLetter, secondLetter;
};

class PhysicsBodies : public Widget {
 public:
  // `outlines` is where the hybrid look draws; nothing is drawn without it.
  explicit PhysicsBodies(Group outlines);

  void setGravity(Vec2 gravity) { world_->setGravity({gravity.x, gravity.y}); }
  // Gives the object a body that follows it, with a name and a letter for the contacts.
  void addBody(Object object, const platform::BodyOptions& options, std::string name, std::string letter = {});
  void onContact(std::function<void(const BodyContact&)> listener) { listener_ = std::move(listener); }
  std::size_t bodyCount() const { return world_->bodyCount(); }

 private:
  struct Body {
    int id = 0;
    Object object;
    Group outline;
    std::string name, letter;
  };
  void step();
  const Body* find(int id) const;

  std::unique_ptr<platform::PhysicsWorld> world_;
  Group outlines_;
  std::vector<Body> bodies_;
  std::function<void(const BodyContact&)> listener_;
};

}  // namespace app::prototypes
