#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/basics.hpp"
#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/tag.hpp"
#include "engine/time/timer.hpp"

namespace engine {

class Group;
struct Node;
struct TouchEvent;

// Returns kConsume to end the touch's way, kPassOn to let the ancestors and what lies beneath have it.
using TouchListener = std::function<bool(const TouchEvent&)>;

// A checked handle to something on the stage. The object belongs to its parent; handles are copied by value, and
// through an empty or stale one setters do nothing and getters give zeros. A setter or an action through a stale
// handle is a bug, counted in the checked builds (`staleCallCount`); asking whether the handle is live is none.
class Object {
 public:
  Object() = default;
  explicit Object(const Node& node);

  explicit operator bool() const { return node() != nullptr; }
  friend bool operator==(const Object& a, const Object& b) { return a.serial_ == b.serial_; }

  // Takes the object and everything in it off the stage, ending their tweens and owned timers silently. Handles go
  // stale at once, but memory lasts until the current event is over, so any listener may remove anything.
  void remove() const;
  void removeWith(Object owner) const;  // For a thing that lives outside its owner's group and must not outlast it.
  void keepFrom(Object owner) const;    // Undoes `removeWith`: the owner's removal leaves this object be.

  // Placement, in the parent's coordinates.
  double x() const { return position().x; }
  double y() const { return position().y; }
  Vec2 position() const;
  void setX(double x) const;
  void setY(double y) const;
  void setPosition(Vec2 position) const;
  void setPosition(double x, double y) const { setPosition({x, y}); }
  void translate(Vec2 offset) const { setPosition(position() + offset); }

  double xScale() const { return scale().x; }
  double yScale() const { return scale().y; }
  Vec2 scale() const;
  void setXScale(double scale) const { setScale(scale, yScale()); }
  void setYScale(double scale) const { setScale(xScale(), scale); }
  void setScale(double x, double y) const;
  void setScale(double both) const { setScale(both, both); }

  double rotation() const;
  void setRotation(double degrees) const;

  Vec2 anchor() const;
  void setAnchor(double x, double y) const;  // Moves the picture, not the position. A plain group ignores it.

  // The size leaves out the object's own scale; a group's takes in its children's transforms, hidden children too.
  double width() const { return size().x; }
  double height() const { return size().y; }
  Vec2 size() const;
  Vec2 scaledSize() const;
  void setSize(double width, double height) const;  // Reshapes a shape or a picture. Groups and texts ignore it.
  void setFloating(bool isFloating) const;          // What only flies about does not count in its parent's box.

  Bounds contentBounds() const;  // Axis-aligned, in stage coordinates.
  Vec2 localToContent(Vec2 local = {}) const;
  Vec2 contentToLocal(Vec2 content) const;

  // Looks.
  double alpha() const;
  void setAlpha(double alpha) const;
  bool isVisible() const;
  void setVisible(bool isVisible) const;
  void show() const { setVisible(true); }
  void hide() const { setVisible(false); }
  Color fillColor() const;
  void setFillColor(const Color& color) const;  // Multiplies a picture. A group passes it to every part.

  // Order. Later children lie on top.
  Group parent() const;
  void toFront() const;
  void toBack() const;

  // Touch. Listeners run in the order they were added.
  void onTouch(TouchListener listener) const;
  void swallowTouches() const;  // And wheel turns.
  void removeTouchListeners() const;
  bool hasTouchListener() const;
  bool callFirstTouchListener(TouchEvent event) const;
  void setHitTestable(bool isHitTestable) const;         // Takes touches even while hidden or wholly clear.
  void setTouchable(bool isTouchable) const;             // When false, touches pass through it and everything in it.
  void takeFocus(std::optional<int> finger = {}) const;  // That finger's events, or everyone's, come here only.
  void releaseFocus() const;

  // Deferred work that dies with this object. See `timer` for the rules of each.
  Timer after(Millis delay, Callback callback, Tag tag = {}) const;
  Timer every(Millis period, Callback callback, Tag tag = {}) const;
  Timer repeat(Millis period, int times, std::function<void(int run)> callback, Tag tag = {}) const;
  Timer eachFrame(Callback callback, Tag tag = {}) const;

  // Wraps a callback for someone who may call it later than this object lives: a sound, an effect on the stage.
  template <class Function>
  auto whileAlive(Function function) const {
    return [ owner = *this, function = std::move(function) ]<class... Args>(
        Args && ... args) mutable requires std::is_invocable_v<Function&, Args...> {
      if (owner) function(std::forward<Args>(args)...);
    };
  }

  // The one `Record` that a library keeps on this object (a rest place, say), made on first use. Through a stale
  // handle each call gets a fresh record of its own, which lasts as long as a removed object's would and is read by
  // no one else.
  template <class Record>
  Record& extra() const {
    static const char key = 0;
    std::shared_ptr<void>& slot = extraSlot(&key);
    if (!slot) slot = std::make_shared<Record>();
    return *static_cast<Record*>(slot.get());
  }

  // The engine's own view of the object; null when stale.
  Node* node() const;
  // The same for a setter or an action, which does nothing through a stale handle: in the checked builds a handle
  // that was once live counts as a stale call, which tests and the driver watch.
  Node* nodeToChange() const;

 private:
  friend class Tag;

  std::shared_ptr<void>& extraSlot(const void* key) const;

  std::uint32_t slot_ = 0;
  std::uint32_t serial_ = 0;
};

namespace detail {
void noteStaleCall();  // Counts a call through a handle that was live once; nothing in the release build.
}  // namespace detail

// Lets an object be set up in the expression that makes it: `newImage(layer, path).at(x, y).scaled(0.5).hidden()`.
template <class Self, class Base = Object>
class Chainable : public Base {
 public:
  using Base::Base;

  Self at(Vec2 position) const { return this->setPosition(position), self(); }
  Self at(double x, double y) const { return at({x, y}); }
  Self scaled(double x, double y) const { return this->setScale(x, y), self(); }
  Self scaled(double both) const { return scaled(both, both); }
  Self rotated(double degrees) const { return this->setRotation(degrees), self(); }
  Self anchored(double x, double y) const { return this->setAnchor(x, y), self(); }
  Self tinted(const Color& color) const { return this->setFillColor(color), self(); }
  Self faded(double alpha) const { return this->setAlpha(alpha), self(); }
  Self hidden() const { return this->hide(), self(); }
  Self floating() const { return this->setFloating(true), self(); }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
