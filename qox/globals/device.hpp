#pragma once

#include "platform/device.hpp"
#include "platform/files.hpp"

namespace qox {

// The running app's stored files and device. Only valid while an engine runs, which is the whole life of the app.
platform::Files& files();
platform::Device& device();

// Seconds of the calendar, whole and fractional: the launch time plus the engine's own time since.
double clockSeconds();

}  // namespace qox
