#pragma once

#include <cstdlib>
#include <memory>

#include "engine/display/group.hpp"

namespace engine {

// A group with state and behaviour of its own. It is made with `make<T>(parent)` and lives as long as its view, so
// `this` may be captured by any listener or tween of what is in the view and by the deferred work scheduled below. Its
// destructor runs once the event that removed the view is over.
class Widget {
 public:
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  Group view() const { return view_; }

  // What `setFillColor` on the view does: by default it passes the colour to every part.
  virtual void applyFillColor(const Color& color);

 protected:
  Widget() = default;

  Timer after(Millis delay, Callback callback, Tag tag = {}) const {
    return view_.after(delay, std::move(callback), tag);
  }
  Timer every(Millis period, Callback callback, Tag tag = {}) const {
    return view_.every(period, std::move(callback), tag);
  }
  Timer repeat(Millis period, int times, std::function<void(int run)> callback, Tag tag = {}) const {
    return view_.repeat(period, times, std::move(callback), tag);
  }
  Timer eachFrame(Callback callback, Tag tag = {}) const { return view_.eachFrame(std::move(callback), tag); }

  template <class Function>
  auto whileAlive(Function function) const {
    return view_.whileAlive(std::move(function));
  }

 private:
  Group view_ = newGroup(stage());  // Its constructor runs here; `make` then inserts it into its parent.
};

namespace detail {
void attachToView(std::shared_ptr<Widget> widget);
std::weak_ptr<Widget> attachedTo(Object view);
[[noreturn]] void reachedGoneWidget(bool wasSet);
}  // namespace detail

// A handle to a widget: `.` reaches its view like any group's, `->` its own members. The view's node alone owns the
// widget; a Ref only finds it, so a widget may keep Refs to itself and to what holds it. The widget lasts until the
// event that removed its view is over, and `->` still reaches it until then. `->` on a Ref that was never set, or
// whose widget has gone, is a bug, and stops.
template <class T>
class Ref : public Chainable<Ref<T>, Group> {
 public:
  Ref() = default;
  Ref(Group view, std::weak_ptr<T> widget) : widget_(std::move(widget)) { static_cast<Group&>(*this) = view; }
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(Group(other), std::weak_ptr<T>(other.weak())) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* found = widget_.lock().get();  // The node keeps it; this only checks that it is still there.
    if (!found) detail::reachedGoneWidget(wasSet());
    return *found;
  }
  const std::weak_ptr<T>& weak() const { return widget_; }

 private:
  // An expired pointer still shares its owner's bookkeeping; one never set shares an empty one's.
  bool wasSet() const { return widget_.owner_before(std::weak_ptr<T>()) || std::weak_ptr<T>().owner_before(widget_); }

  std::weak_ptr<T> widget_;
};

// Builds a widget and inserts its view at the top of `parent`: `auto card = make<Card>(layer, word).at(x, y);`. Its
// constructor runs first, with the view on the stage, as it did when callers inserted the view themselves. A widget
// that belongs to no scene names `stage()`, where its view stays in the place it was made.
template <class T, class... Args>
Ref<T> make(Group parent, Args&&... args) {
  auto widget = std::make_shared<T>(std::forward<Args>(args)...);
  const Group view = widget->view();
  std::weak_ptr<T> found = widget;
  detail::attachToView(std::move(widget));
  if (view.parent() != parent) parent.insert(view);
  return Ref<T>(view, std::move(found));
}

// The widget whose view this object is; empty when it is no `T`.
template <class T>
Ref<T> widgetOf(Object view) {
  std::shared_ptr<T> found = std::dynamic_pointer_cast<T>(detail::attachedTo(view).lock());
  return found ? Ref<T>(found->view(), found) : Ref<T>();
}

}  // namespace engine
