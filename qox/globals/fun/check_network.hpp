#pragma once

#include <functional>

#include "qox/qox.hpp"

namespace qox {

inline constexpr int kProbePort = 80;
inline constexpr double kProbeSeconds = 3;

// Whether the network can be reached. On Android and the desktop a TCP connection to port 80 of the probe host
// (a build setting) answers, after at most the time-out, when the network is next polled; on iOS the last report of
// the platform's reachability listener answers at once, true until one has come. The answer is dropped if `owner`
// has gone by then.
void f_checkNetwork(Object owner, std::function<void(bool isReachable)> onAnswer);

// Where the iOS platform reports the reachability of the watched host.
void networkListener(bool isReachable);

}  // namespace qox
