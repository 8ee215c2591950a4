#pragma once

#include <functional>
#include <optional>
#include <string>

namespace endurance {

struct ChildEnd {
  std::optional<std::string> output;  // What the work returned, when the child lived to hand it back.
  std::string death;                  // Otherwise, how the child ended.
};

// Runs `work` in a child process of its own: a crash ends only the child, and whatever the work held (a GL context
// among them, of which one process gets about a thousand) goes with it.
ChildEnd inChildProcess(const std::function<std::string()>& work);

}  // namespace endurance
