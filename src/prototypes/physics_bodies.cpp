/*
 * Ties display objects to bodies in a physics world through records that hold the world's id
 * beside the object, its names and its outline. Each frame step() first drops the records of
 * vanished objects, then copies the remaining places into the world, and only then advances it, so
 * that contacts answer to where the pictures are now. The ids in those contacts lead back to the
 * records through find().
 */
#include "src/prototypes/physics_bodies.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/basics.hpp"

namespace app::prototypes {
namespace {

constexpr Color kOutline{1, 0.55, 0.1, 0.9};  // Body outlines, over the pictures.

}  // namespace

PhysicsBodies::PhysicsBodies(Group outlines) : world_(platform::newPhysicsWorld()), outlines_(outlines) {
  eachFrame([this] { step(); });
}

void PhysicsBodies::addBody(Object object, const platform::BodyOptions& options, std::string name, std::string letter) {
  // Content coordinates put objects from different groups into one common space.
  const Vec2 at = object.localToContent();
  const std::optional<int> id = world_->addBody(options, {.at = {at.x, at.y}, .rotation = object.rotation()});
  // A body the world refuses leaves no record and no outline.
  if (!id) return;
  Body body{.id = *id, .object = object, .name = std::move(name), .letter = std::move(letter)};
  if (outlines_) {
    body.outline = newGroup(outlines_).at(at).rotated(object.rotation());
    std::vector<Vec2> corners;
    if (options.radius) {
      constexpr int kSides = 32;  // A line round the circle: a clear circle would not be drawn at all.
      // Side 32 falls on side 0 again, which closes the ring; with a radius of 40, side 8 is a
      // quarter turn, at (0, 40).
      for (int side = 0; side <= kSides; ++side) {
        const double turn = 2 * std::numbers::pi * side / kSides;
        corners.push_back(Vec2{std::cos(turn), std::sin(turn)} * *options.radius);
      }
    } else {
      // Without a radius the options must give at least one corner, as the first is repeated to
      // close the line.
      for (const platform::PhysicsPoint corner : options.outline) corners.push_back({corner.x, corner.y});
      corners.push_back(corners.front());
    }
    newLine(body.outline, corners).stroked(3, kOutline);
  }
  bodies_.push_back(std::move(body));
}

// The pointer leads into bodies_ and holds only until a body is added or erased.
const PhysicsBodies::Body* PhysicsBodies::find(int id) const {
  const auto found = std::ranges::find(bodies_, id, &Body::id);
  return found == bodies_.end() ? nullptr : &*found;
}

void PhysicsBodies::step() {
  // A picture that has gone takes its body with it.
  std::erase_if(bodies_, [this](const Body& body) {
    if (body.object) return false;
    world_->removeBody(body.id);
    body.outline.remove();
    return true;
  });
  for (const Body& body : bodies_) {
    const Vec2 at = body.object.localToContent();
    world_->placeBody(body.id, {.at = {at.x, at.y}, .rotation = body.object.rotation()});
    body.outline.setPosition(at);
    body.outline.setRotation(body.object.rotation());
  }
  // The world takes seconds, so a frame of 20 ms would be 0.02. The step is the fixed frame time,
  // however long the last frame really took.
  const std::vector<platform::PhysicsContact> contacts = world_->step(kFrameTime.count() / 1000.0);
  if (!listener_) return;
  for (const platform::PhysicsContact& contact : contacts) {
    // Both records are looked up anew for each contact and not touched after the listener has run,
    // so it may add bodies even though that can move the records.
    const Body* a = find(contact.bodyA);
    const Body* b = find(contact.bodyB);
    if (!a || !b) continue;
    listener_({.phase = contact.phase,
               .first = a->object,
               .second = b->object,
               .firstName = a->name,
               .secondName = b->name,
               .firstLetter = a->letter,
               .secondLetter = b->letter});
  }
}

}  // namespace app::prototypes
