/*
 * Simulates dynamic bodies for callers that think in content units and degrees, converting to
 * metres and radians on the way in and back on the way out. Callers hold integer ids, which a map
 * turns into Box2D bodies; each body also carries its id so that contacts can be traced back.
 * While a step runs, the listener gathers contacts into a list, and the step hands that list over
 * when it returns.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/physics.hpp"

// The physics world on Box2D, which works in metres: 30 content units make one.
namespace platform {
namespace {

constexpr double kUnitsPerMetre = 30;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kLightest = 0.001;  // Density of a body asked for with none.

b2Vec2 metres(PhysicsPoint point) {
  return {static_cast<float>(point.x / kUnitsPerMetre), static_cast<float>(point.y / kUnitsPerMetre)};
}

PhysicsPoint units(b2Vec2 point) { return {point.x * kUnitsPerMetre, point.y * kUnitsPerMetre}; }

// Reads back the id that addBody stored in the body's user data, so bodies made any other way
// would have no meaningful id here.
int idOf(b2Fixture* fixture) { return static_cast<int>(fixture->GetBody()->GetUserData().pointer); }

// Box2D takes the hull of the corners and cannot make one of no area.
bool hasArea(const std::vector<b2Vec2>& corners) {
  // Sums the cross products of neighbouring corners, which gives twice the signed area; the sign
  // depends on winding and is dropped below. A square of 30 by 30 units is 1 by 1 metre and sums
  // to 2, while corners on one line sum to about 0.
  double twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) > 1e-4;
}

// Only records, because Box2D locks the world during a step and bodies must not be created or
// destroyed from inside these callbacks.
class Contacts : public b2ContactListener {
 public:
  std::vector<PhysicsContact> found;

  void BeginContact(b2Contact* contact) override { record(contact, ContactPhase::Began); }
  void EndContact(b2Contact* contact) override { record(contact, ContactPhase::Ended); }

 private:
  void record(b2Contact* contact, ContactPhase phase) {
    PhysicsContact touch{.phase = phase, .bodyA = idOf(contact->GetFixtureA()), .bodyB = idOf(contact->GetFixtureB())};
    // A sensor's contact has no manifold points, so `at` then keeps its default; otherwise it is
    // the mean of the contact points.
    const int points = contact->GetManifold()->pointCount;
    if (points > 0) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      b2Vec2 sum(0, 0);
      for (int i = 0; i < points; ++i) sum += manifold.points[i];
      touch.at = units({sum.x / static_cast<float>(points), sum.y / static_cast<float>(points)});
    }
    found.push_back(touch);
  }
};

class Box2dWorld final : public PhysicsWorld {
 public:
  // Until setGravity is called, gravity is 9.8 metres, or 294 units, per second squared towards
  // positive y.
  Box2dWorld() : world_(b2Vec2(0, 9.8f)) { world_.SetContactListener(&contacts_); }

  void setGravity(PhysicsPoint gravity) override { world_.SetGravity(metres(gravity)); }

  std::optional<int> addBody(const BodyOptions& options, BodyPose pose) override {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    if (options.radius) {
      // Written as a negation so that NaN is refused along with zero and negative radii.
      if (!(*options.radius > 0)) return std::nullopt;
      circle.m_radius = static_cast<float>(*options.radius / kUnitsPerMetre);
      fixture.shape = &circle;
    } else {
      if (options.outline.size() < 3 || options.outline.size() > b2_maxPolygonVertices) return std::nullopt;
      std::vector<b2Vec2> corners;
      for (const PhysicsPoint corner : options.outline) corners.push_back(metres(corner));
      if (!hasArea(corners)) return std::nullopt;
      polygon.Set(corners.data(), static_cast<int>(corners.size()));
      fixture.shape = &polygon;
    }
    fixture.density = static_cast<float>(std::max(options.density, kLightest));  // Box2D would pin a massless one.
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.friction = static_cast<float>(options.friction);
    fixture.isSensor = options.isSensor;

    // Taken only after the checks have passed, and never reused, so an id kept after removeBody
    // cannot come to mean a newer body.
    const int id = nextId_++;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = metres(pose.at);
    definition.angle = static_cast<float>(pose.rotation * kRadiansPerDegree);
    definition.userData.pointer = static_cast<uintptr_t>(id);
    definition.allowSleep = false;  // Pictures move their bodies, and a still one must still notice them.
    b2Body* body = world_.CreateBody(&definition);
    // Box2D clones the shape here, which is why the shapes can be locals of this call.
    body->CreateFixture(&fixture);
    bodies_[id] = body;
    return id;
  }

  void removeBody(int id) override {
    const auto found = bodies_.find(id);
    if (found == bodies_.end()) return;
    world_.DestroyBody(found->second);
    bodies_.erase(found);
  }

  void placeBody(int id, BodyPose pose) override {
    const auto found = bodies_.find(id);
    if (found == bodies_.end()) return;
    found->second->SetTransform(metres(pose.at), static_cast<float>(pose.rotation * kRadiansPerDegree));
    // Speed gathered before the move would otherwise carry the body on from its new place.
    found->second->SetLinearVelocity({0, 0});
    found->second->SetAngularVelocity(0);
  }

  std::optional<BodyPose> pose(int id) const override {
    const auto found = bodies_.find(id);
    if (found == bodies_.end()) return std::nullopt;
    return BodyPose{.at = units(found->second->GetPosition()),
                    .rotation = found->second->GetAngle() / kRadiansPerDegree};
  }

  std::size_t bodyCount() const override { return bodies_.size(); }

  std::vector<PhysicsContact> step(double seconds) override {
    // Also drops contacts recorded between steps, such as the endings Box2D reports when
    // removeBody destroys a touching body.
    contacts_.found.clear();
    // Uses 8 velocity and 3 position iterations; a time of zero or less moves nothing and gives an
    // empty list.
    if (seconds > 0) world_.Step(static_cast<float>(seconds), 8, 3);
    return std::move(contacts_.found);
  }

 private:
  b2World world_;
  Contacts contacts_;
  std::map<int, b2Body*> bodies_;
  int nextId_ = 1;
};

}  // namespace

std::unique_ptr<PhysicsWorld> newPhysicsWorld() { return std::make_unique<Box2dWorld>(); }

}  // namespace platform
