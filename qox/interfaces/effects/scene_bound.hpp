#pragma once

#include <utility>

#include "engine/scene/scene.hpp"
#include "qox/qox.hpp"

namespace qox {

// Effects on the stage outlive the scene that started them. The caller's callback usually works on that scene, so it
// is tied to the scene current at the call and skipped once that scene has gone; the effect itself runs to its end.
template <class Function>
auto sceneBound(Function callback) {
  return scenes::currentView().whileAlive(std::move(callback));
}

// The same for an optional plain callback, which stays empty when it was.
inline Callback sceneBoundCallback(Callback callback) {
  if (!callback) return {};
  return sceneBound(std::move(callback));
}

}  // namespace qox
