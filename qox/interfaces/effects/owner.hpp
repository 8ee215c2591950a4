#pragma once

#include <utility>

#include "qox/qox.hpp"

namespace qox {

// What the callbacks given to an effect on the stage belong to: the scene or widget whose state they use, named by
// the caller. The effect runs to its end on the stage; once its owner has gone, the callbacks are skipped. It is
// never guessed and has no default, so an effect started from a timer of a scene that is leaving still calls back
// to that scene and not to the one arriving.
class Owner {
 public:
  Owner(Object object) : object_(object) {}  // NOLINT(google-explicit-constructor): any handle names its owner.

  Object object() const { return object_; }

  template <class Function>
  auto bind(Function callback) const {
    return object_.whileAlive(std::move(callback));
  }

  // The same for an optional plain callback, which stays empty when it was.
  Callback bindCallback(Callback callback) const {
    if (!callback) return {};
    return bind(std::move(callback));
  }

 private:
  Object object_;
};

}  // namespace qox
