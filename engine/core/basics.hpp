#pragma once

#include <chrono>
#include <functional>

namespace engine {

using namespace std::chrono_literals;

// Every duration in the app. `600ms` and `2s` convert to it; `Millis(n)` makes one of a number.
using Millis = std::chrono::duration<double, std::milli>;

using Callback = std::function<void()>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Millis kFrameTime{1000.0 / kFramesPerSecond};

// A count of iterations or runs that never ends. Any count below 1 means the same.
inline constexpr int kForever = -1;

// Calls an optional callback. It takes a copy, so the callback may replace or clear its own holder.
template <class... Params, class... Args>
void call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// The time since launch, counted in whole frames.
Millis now();

}  // namespace engine
