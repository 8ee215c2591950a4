#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/desktop/audio_device.hpp"
#include "platform/desktop/device.hpp"
#include "platform/desktop/folder_lock.hpp"
#include "platform/desktop/network.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/window.hpp"
#include "src/app.hpp"

namespace launch {

// The app in a window with the desktop's devices, made in the order they depend on each other and gone in reverse.
class Desktop {
 public:
  // The calendar starts at the options' clock. Says why not in words: a bad setting, folders that cannot be kept or are
  // in use by another copy, no display.
  static std::variant<std::unique_ptr<Desktop>, std::string> open(const platform::DesktopOptions& options,
                                                                  std::uint64_t seed, platform::ConsoleLine console);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  platform::Window& window() { return *window_; }
  platform::DesktopNetwork& network() { return network_; }
  platform::DesktopDevice& device() { return device_; }
  app::App& app() { return *app_; }

 private:
  Desktop(std::unique_ptr<platform::FolderLock> lock, platform::Files files, platform::System system,
          double launchSeconds)
      : lock_(std::move(lock)), files_(std::move(files)), device_({.system = system, .launchSeconds = launchSeconds}) {}

  std::unique_ptr<platform::FolderLock> lock_;  // Held until everything else is gone.
  platform::Files files_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::Audio> audio_;
  platform::DesktopNetwork network_;
  platform::DesktopDevice device_;
  std::unique_ptr<app::App> app_;
};

}  // namespace launch
