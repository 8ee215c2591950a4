#pragma once

#include <string>
#include <string_view>

#include "platform/files.hpp"

namespace platform {

enum class System { Simulator, Android, Ios };

// Android's system bars: shown, or hidden and back for a moment on a swipe from the edge.
enum class SystemUiVisibility { Default, ImmersiveSticky };

// What the app has asked of the system's own furniture around it; each starts as the system has it.
struct DeviceUi {
  bool statusBarHidden = false;
  bool idleTimer = true;  // On, the device may dim and sleep as usual.
  bool activityIndicator = false;
  SystemUiVisibility systemUiVisibility = SystemUiVisibility::Default;
};

// What the app asks of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual System system() const = 0;
  virtual std::string language() const = 0;  // Such as "en" or "zh-Hans".

  // Hands the address to the system's browser, never to a shell. Says whether it was handed over.
  virtual bool openUrl(std::string_view url) = 0;
  virtual void quit() = 0;
  virtual bool hasQuit() const = 0;

  // Seconds of the calendar at launch; the engine adds its own time.
  virtual double launchSeconds() const = 0;

  // The device's own files, outside the app's folders (a storage card's identity, say), read directly and never
  // through a shell.
  virtual ReadResult readSystemFile(std::string_view path) const = 0;
  virtual bool canOpenFolder(std::string_view path) const = 0;

  // A system without the piece of furniture keeps the wish and shows nothing.
  virtual void setStatusBarHidden(bool hidden) = 0;
  virtual void setIdleTimer(bool on) = 0;
  virtual void setActivityIndicator(bool on) = 0;
  virtual void setSystemUiVisibility(SystemUiVisibility visibility) = 0;
  virtual DeviceUi ui() const = 0;
};

}  // namespace platform
