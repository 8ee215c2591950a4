/*
 * Runs the desktop device against real files, processes and environment variables. For addresses,
 * the fixture writes a small shell script that stands in for the system's opener: openUrl starts
 * it, the script saves its argument beside itself, and handedOver waits for that file and takes it
 * away. The tests outside the fixture need no folder; they check the language, system, launch time
 * and stored screen settings.
 */
#include "platform/desktop/device.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::DesktopDevice;
using platform::System;

// A temporary folder holding an opener that writes down the one argument it is given.
class DeviceTest : public testing::Test {
 public:
  ~DeviceTest() override { fs::remove_all(folder_); }

 protected:
  DeviceTest() : folder_(makeFolder()) {
    // The script writes to a temporary name and then renames it, so handedOver never sees half an
    // argument. Its printf adds no newline, which lets the result be compared byte for byte.
    std::ofstream(opener()) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.got.tmp\" && mv \"$0.got.tmp\" \"$0.got\"\n";
    // Without the execute permission the script could not be started.
    fs::permissions(opener(), fs::perms::owner_all);
  }

  static fs::path makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "device-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real path afterwards.
    // Without a folder no test can run, hence the abort.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }
  fs::path opener() const { return folder_ / "opener"; }
  // What the opener was given, once it has run.
  std::optional<std::string> handedOver() const {
    const fs::path got = opener().string() + ".got";
    // The opener is a process of its own and may finish after openUrl has returned; this waits up
    // to 500 times 10 ms, or 5 seconds.
    for (int turn = 0; turn < 500 && !fs::exists(got); ++turn) std::this_thread::sleep_for(10ms);
    if (!fs::exists(got)) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(got).rdbuf();
    // Removed so that the next call waits for a new hand-over and does not read this one again.
    fs::remove(got);
    return bytes.str();
  }

  // Must stay above device_, whose initializer calls opener() and so reads this path.
  fs::path folder_;
  DesktopDevice device_{{.opener = opener().string()}};
};

TEST_F(DeviceTest, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
  // Any shell that read this address would create the file. $IFS takes the place of spaces,
  // because an address with a space is refused before it reaches the opener.
  const std::string injected = (folder_ / "injected").string();
  const std::string url = "https://example.com/a?b=1;touch$IFS" + injected + "&c=$(touch${IFS}" + injected +
                          ")'\"`touch${IFS}" + injected + "`|>" + injected;
  ASSERT_TRUE(device_.openUrl(url));
  EXPECT_EQ(handedOver(), url);
  // Looked for only after handedOver has returned, when the opener has done its work.
  EXPECT_FALSE(fs::exists(injected));

  for (const std::string_view accepted : {"HTTP://Example.com", "mailto:parents@example.com"}) {
    ASSERT_TRUE(device_.openUrl(accepted)) << accepted;
    EXPECT_EQ(handedOver(), accepted);
  }
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreHandedOver) {
  // Refused are addresses with nothing after the scheme, other schemes, a leading dash, and a
  // space or newline anywhere.
  for (const std::string_view refused :
       {"", "https", "https:", "https://", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:",
        "-https://example.com", "https://example.com/a b", "https://example.com/\n--new-window", "//example.com"}) {
    EXPECT_FALSE(device_.openUrl(refused)) << refused;
  }
  EXPECT_FALSE(fs::exists(opener().string() + ".got")) << "the opener ran";

  // An opener that cannot be started has to be reported as false, not passed over.
  DesktopDevice withoutOpener({.opener = (folder_ / "absent").string()});
  EXPECT_FALSE(withoutOpener.openUrl("https://example.com"));
}

TEST_F(DeviceTest, SystemFilesAndFoldersAreReadDirectly) {
  std::ofstream(folder_ / "serial") << "0x1234\n";
  // The bytes come back untrimmed, newline included. A folder read as a file is Failed, which
  // callers can tell from Missing.
  EXPECT_EQ(device_.readSystemFile((folder_ / "serial").string()).bytes, "0x1234\n");
  EXPECT_EQ(device_.readSystemFile((folder_ / "absent").string()).status, platform::ReadResult::Status::Missing);
  EXPECT_EQ(device_.readSystemFile(folder_.string()).status, platform::ReadResult::Status::Failed);
  EXPECT_TRUE(device_.canOpenFolder(folder_.string()));
  EXPECT_FALSE(device_.canOpenFolder((folder_ / "serial").string()));
  EXPECT_FALSE(device_.canOpenFolder((folder_ / "absent").string()));
}

TEST(Device, LanguageFollowsTheEnvironment) {
  struct Case {
    const char *language, *all, *lang;
    std::string_view expected;
  };
  // Copies the value, since a later setenv may invalidate the pointer from getenv, and keeps unset
  // apart from empty.
  const auto keep = [](const char* name) {
    return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  };
  const std::pair<const char*, std::optional<std::string>> saved[] = {{"LANGUAGE", keep("LANGUAGE")},
                                                                      {"LC_ALL", keep("LC_ALL")},
                                                                      {"LC_MESSAGES", keep("LC_MESSAGES")},
                                                                      {"LANG", keep("LANG")}};
  const auto set = [](const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); };

  // Built once, before the variables change, so language() must read the environment at each call.
  const DesktopDevice device({});
  // LANGUAGE wins over LC_ALL, and LC_ALL over LANG. "fr_CA:en" gives its first entry, cut to
  // "fr"; an empty LANGUAGE is passed over, so "EN_gb" decides and gives "en". LC_MESSAGES is
  // cleared each time, so the machine's own value cannot interfere.
  for (const auto& [language, all, lang, expected] : std::initializer_list<Case>{
           {nullptr, nullptr, nullptr, "en"},
           {nullptr, nullptr, "C.UTF-8", "en"},
           {nullptr, nullptr, "de_DE@euro", "de"},
           {nullptr, nullptr, "zh_CN.UTF-8", "zh-Hans"},
           {nullptr, nullptr, "zh_TW.UTF-8", "zh-Hant"},
           {nullptr, "zh_HK", "en_US.UTF-8", "zh-Hant"},
           {"fr_CA:en", "zh_TW", "en_US", "fr"},
           {"", nullptr, "EN_gb", "en"},
       }) {
    set("LANGUAGE", language);
    set("LC_ALL", all);
    set("LC_MESSAGES", nullptr);
    set("LANG", lang);
    EXPECT_EQ(device.language(), expected) << (lang ? lang : "no LANG");
  }
  // Puts the variables back for later tests in this process; those that were unset are unset
  // again.
  for (const auto& [name, value] : saved) set(name, value ? value->c_str() : nullptr);
}

TEST(Device, SystemLaunchTimeAndQuitAreWhatItWasToldOrTheClock) {
  EXPECT_EQ(platform::systemNamed("android"), System::Android);
  EXPECT_EQ(platform::systemNamed("ios"), System::Ios);
  EXPECT_EQ(platform::systemNamed("simulator"), System::Simulator);
  // Names are matched with their case.
  EXPECT_FALSE(platform::systemNamed("Android"));

  DesktopDevice fixed({.system = System::Ios, .launchSeconds = 1600000000});
  EXPECT_EQ(fixed.system(), System::Ios);
  EXPECT_EQ(fixed.launchSeconds(), 1600000000);
  EXPECT_NEAR(DesktopDevice({}).launchSeconds(), static_cast<double>(std::time(nullptr)), 5);

  EXPECT_FALSE(fixed.hasQuit());
  // Quitting is only recorded here; the process runs on and the caller has to ask hasQuit.
  fixed.quit();
  EXPECT_TRUE(fixed.hasQuit());
}

TEST(Device, TheDesktopKeepsWhatIsAskedOfFurnitureItLacks) {
  DesktopDevice device({});
  EXPECT_FALSE(device.ui().statusBarHidden);
  EXPECT_TRUE(device.ui().idleTimer);
  device.setStatusBarHidden(true);
  device.setIdleTimer(false);
  device.setActivityIndicator(true);
  device.setSystemUiVisibility(platform::SystemUiVisibility::ImmersiveSticky);
  // Read after all four calls, so a setter that disturbed another's value would show.
  const platform::DeviceUi ui = device.ui();
  EXPECT_TRUE(ui.statusBarHidden);
  EXPECT_FALSE(ui.idleTimer);
  EXPECT_TRUE(ui.activityIndicator);
  EXPECT_EQ(ui.systemUiVisibility, platform::SystemUiVisibility::ImmersiveSticky);
}

}  // namespace
