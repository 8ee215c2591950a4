/*
 * Answers questions about the device from the setup and the environment, and hands addresses to an
 * external opener program. Each opener runs as a child process that is not waited for; its id is
 * kept, and finished ones are collected at the next openUrl or at destruction. File and folder
 * queries take system paths directly.
 */
#include "platform/desktop/device.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "platform/desktop/descriptor.hpp"
#include "platform/desktop/whole_file.hpp"

extern char** environ;

namespace platform {
namespace {

// Changes only A to Z, so the result does not depend on the C locale.
std::string lowered(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : static_cast<char>(letter);
  });
  return result;
}

// A web address with a host after "//", or a mail address; none with a space or a control letter in it.
bool isOpenable(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = lowered(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  const bool isWeb = (scheme == "http" || scheme == "https") && rest.starts_with("//") && rest.size() > 2;
  const bool isMail = scheme == "mailto" && !rest.empty();
  return (isWeb || isMail) &&
         std::none_of(url.begin(), url.end(), [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

// "zh_TW.UTF-8" to "zh-Hant", "de_DE@euro" to "de"; "C" and nothing to "en".
std::string languageOfLocale(std::string_view locale) {
  // Without a "." or "@" the search gives npos, and substr then keeps the whole name.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string language = lowered(locale.substr(0, locale.find_first_of("_-")));
  if (language.empty() || language == "c" || language == "posix") return "en";
  if (language != "zh") return language;
  // Skips the language and its separator, so "zh_TW" leaves "tw". The min keeps a bare "zh" from
  // starting past its end, which would throw; its empty region falls through to "zh-Hans".
  const std::string region = lowered(locale.substr(std::min(locale.size(), language.size() + 1)));
  return region == "tw" || region == "hk" || region == "mo" || region == "hant" ? "zh-Hant" : "zh-Hans";
}

double wallClockSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopDevice::DesktopDevice(DeviceSetup setup)
    : system_(setup.system),
      launchSeconds_(setup.launchSeconds.value_or(wallClockSeconds())),
      opener_(std::move(setup.opener)) {}

// An opener still running when the app goes is left to the system to reap.
DesktopDevice::~DesktopDevice() { reapOpeners(); }

std::string DesktopDevice::language() const {
  // The order in which the C library itself looks; LANGUAGE is a list, of which the first counts.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset and the next is tried. From "zh_TW:en" only
    // "zh_TW" is used.
    if (value && *value) return languageOfLocale(std::string_view(value).substr(0, std::string_view(value).find(':')));
  }
  return "en";
}

bool DesktopDevice::openUrl(std::string_view url) {
  reapOpeners();
  if (!isOpenable(url)) return false;
  std::string address(url);
  // The list must end in null, and the spawn call wants writable, NUL-terminated strings, hence
  // the copy of the address.
  std::array<char*, 3> arguments = {opener_.data(), address.data(), nullptr};
  pid_t child = 0;
  // Looks the opener up in PATH and returns an error number rather than setting errno. Success
  // means only that the child was started, not that the address opened.
  if (::posix_spawnp(&child, opener_.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  openers_.push_back(child);
  return true;
}

ReadResult DesktopDevice::readSystemFile(std::string_view path) const {
  if (path.empty() || path.find('\0') != std::string_view::npos) return {.status = ReadResult::Status::Failed};
  return readWholeFile(std::string(path));
}

bool DesktopDevice::canOpenFolder(std::string_view path) const {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  // O_DIRECTORY makes the open fail on anything but a folder, and the descriptor closes on return.
  const Descriptor folder(::open(std::string(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.isOpen();
}

void DesktopDevice::reapOpeners() {
  // With WNOHANG, waitpid gives 0 while the child still runs. Its id means it has now been reaped,
  // and -1 that there is nothing to wait for, so both leave the list.
  std::erase_if(openers_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

std::optional<System> systemNamed(std::string_view name) {
  if (name == "simulator") return System::Simulator;
  if (name == "android") return System::Android;
  if (name == "ios") return System::Ios;
  return std::nullopt;
}

}  // namespace platform
