#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class System { Simulator, Android, Ios };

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
};

}  // namespace platform
