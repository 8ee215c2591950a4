#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device.hpp"

namespace platform {

struct DeviceSetup {
  System system = System::Simulator;
  std::optional<double> launchSeconds;  // The wall clock's when not given; a run without a window fixes it.
  std::string opener = "xdg-open";      // The program that web and mail addresses are handed to.
};

// The desktop as a device: it reports what the command line says it is, and the language of its environment.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DeviceSetup setup);
  ~DesktopDevice() override;
  DesktopDevice(const DesktopDevice&) = delete;
  DesktopDevice& operator=(const DesktopDevice&) = delete;

  System system() const override { return system_; }
  std::string language() const override;
  // Only http, https and mailto addresses, as one argument of the opener; a shell never sees them.
  bool openUrl(std::string_view url) override;
  void quit() override { hasQuit_ = true; }
  bool hasQuit() const override { return hasQuit_; }
  double launchSeconds() const override { return launchSeconds_; }
  ReadResult readSystemFile(std::string_view path) const override;
  bool canOpenFolder(std::string_view path) const override;

  // A desktop window has no status bar, indicator or system bars: it only remembers what was asked.
  void setStatusBarHidden(bool hidden) override { ui_.statusBarHidden = hidden; }
  void setIdleTimer(bool on) override { ui_.idleTimer = on; }
  void setActivityIndicator(bool on) override { ui_.activityIndicator = on; }
  void setSystemUiVisibility(SystemUiVisibility visibility) override { ui_.systemUiVisibility = visibility; }
  DeviceUi ui() const override { return ui_; }

 private:
  void reapOpeners();

  System system_;
  double launchSeconds_;
  std::string opener_;
  bool hasQuit_ = false;
  DeviceUi ui_;
  std::vector<pid_t> openers_;  // Started and not yet seen to end.
};

// The system a `--platform` name stands for: "simulator", "android" or "ios".
std::optional<System> systemNamed(std::string_view name);

}  // namespace platform
