#pragma once

#include <cstdlib>
#include <memory>

#include "engine/display/group.hpp"

namespace engine {

// A group with state and behaviour of its own. It is made with `make<T>()` and lives as long as its view, so `this`
// may be captured by any listener or tween of what is in the view and by the deferred work scheduled below.
// Its destructor runs once the event that removed the view is over.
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
  Timer eachFrame(Callback callback) const { return view_.eachFrame(std::move(callback)); }

  template <class Function>
  auto whileAlive(Function function) const {
    return view_.whileAlive(std::move(function));
  }

 private:
  Group view_ = newGroup();
};

// A handle to a widget: `.` reaches its view like any group's, `->` its own members. It keeps the widget's memory, so
// after the view has gone a call through it still finds the state, and only stale handles to act on. For that reason
// a widget does not keep a Ref to itself or to what owns it. `->` on a Ref that was never set is a bug, and stops.
template <class T>
class Ref : public Chainable<Ref<T>, Group> {
 public:
  Ref() = default;
  explicit Ref(std::shared_ptr<T> widget) : widget_(std::move(widget)) {
    if (widget_) static_cast<Group&>(*this) = widget_->view();
  }
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(std::shared_ptr<T>(other.shared())) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!widget_) std::abort();
    return *widget_;
  }
  const std::shared_ptr<T>& shared() const { return widget_; }

 private:
  std::shared_ptr<T> widget_;
};

namespace detail {
void attachToView(std::shared_ptr<Widget> widget);
std::shared_ptr<Widget> attachedTo(Object view);
}  // namespace detail

// Builds a widget on top of the stage: `auto card = layer.insert(make<Card>(word)).at(x, y);`
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  auto widget = std::make_shared<T>(std::forward<Args>(args)...);
  detail::attachToView(widget);
  return Ref<T>(std::move(widget));
}

// The widget whose view this object is; empty when it is no `T`.
template <class T>
Ref<T> widgetOf(Object view) {
  return Ref<T>(std::dynamic_pointer_cast<T>(detail::attachedTo(view)));
}

}  // namespace engine
