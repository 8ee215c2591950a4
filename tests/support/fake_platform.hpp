#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace testing_support {

// Pictures of the sizes a test declares; letters half as wide as they are high. It draws nothing, but keeps the last
// list it was given, copied, for tests that look at what would be drawn.
class FakeGraphics : public platform::Graphics {
 public:
  std::map<std::string, platform::Extent, std::less<>> images;
  int framesDrawn = 0;

  std::optional<platform::Extent> imageSize(std::string_view path) override;
  platform::Extent measureText(std::string_view text, const platform::TextStyle& style) override;
  bool registerEffect(const platform::FillEffect& effect) override;
  void draw(const platform::DrawList& list) override;
  bool capture(const platform::DrawList& list, platform::Area area, double pixelsPerUnit,
               const std::string& file) override;
  std::size_t textureBytes() const override { return 0; }

  std::vector<std::string> effects;
  std::vector<platform::DrawItem> lastItems;  // Valid only until the tree changes.

  struct Capture {
    platform::Area area;
    double pixelsPerUnit = 0;
    std::string file;
    std::size_t itemCount = 0;
  };
  std::vector<Capture> captures;  // Each one succeeds.
};

// Sounds of the lengths a test declares, played by nobody.
class FakeAudio : public platform::Audio {
 public:
  std::map<std::string, double, std::less<>> soundSeconds;

  struct Voice {
    platform::SoundId sound = 0;
    double volume = 1, pitch = 1;
    bool loops = false, isPaused = false, isStopped = false;
  };
  std::map<platform::VoiceId, Voice> voices;
  int loaded = 0;

  platform::SoundId load(std::string_view path, bool isStream) override;
  double seconds(platform::SoundId sound) const override;
  void release(platform::SoundId sound) override;
  platform::VoiceId play(platform::SoundId sound, double volume, double pitch, bool loops) override;
  void setVolume(platform::VoiceId voice, double volume) override { voices[voice].volume = volume; }
  void setPitch(platform::VoiceId voice, double pitch) override { voices[voice].pitch = pitch; }
  void pause(platform::VoiceId voice) override { voices[voice].isPaused = true; }
  void resume(platform::VoiceId voice) override { voices[voice].isPaused = false; }
  void stop(platform::VoiceId voice) override { voices[voice].isStopped = true; }
  void update() override {}

 private:
  std::map<platform::SoundId, std::string> paths_;
  platform::SoundId nextSound_ = 1;
  platform::VoiceId nextVoice_ = 1;
};

// A network that answers what a test has put in place, on the next poll.
class FakeNetwork : public platform::Network {
 public:
  std::map<std::string, platform::HttpResponse> pages;  // By address; any other fails.
  bool isUp = true;
  std::vector<std::string> asked;

  void get(const std::string& url, double timeoutSeconds, std::size_t maxBytes,
           std::function<void(const platform::HttpResponse&)> onDone) override;
  void probe(const std::string& host, int port, double timeoutSeconds, std::function<void(bool)> onDone) override;
  void poll() override;

 private:
  std::vector<std::function<void()>> answers_;
};

class FakeDevice : public platform::Device {
 public:
  platform::System kind = platform::System::Simulator;
  std::vector<std::string> openedUrls;
  bool quitAsked = false;
  std::map<std::string, std::string, std::less<>> systemFiles;  // By path; any other is missing.
  std::set<std::string, std::less<>> systemFolders;
  platform::DeviceUi state;

  platform::System system() const override { return kind; }
  std::string language() const override { return "en"; }
  bool openUrl(std::string_view url) override { return openedUrls.emplace_back(url), true; }
  void quit() override { quitAsked = true; }
  bool hasQuit() const override { return quitAsked; }
  double launchSeconds() const override { return 1700000000; }
  platform::ReadResult readSystemFile(std::string_view path) const override;
  bool canOpenFolder(std::string_view path) const override { return systemFolders.contains(path); }
  void setStatusBarHidden(bool hidden) override { state.statusBarHidden = hidden; }
  void setIdleTimer(bool on) override { state.idleTimer = on; }
  void setActivityIndicator(bool on) override { state.activityIndicator = on; }
  void setSystemUiVisibility(platform::SystemUiVisibility visibility) override {
    state.systemUiVisibility = visibility;
  }
  platform::DeviceUi ui() const override { return state; }
};

// All of it, with the stored files in a fresh temporary folder that goes with it.
class FakePlatform {
 public:
  FakePlatform();
  ~FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  platform::Platform platform();

  // The stored files as a test sees them: written and read straight, beside the app.
  std::filesystem::path document(std::string_view name) const { return folder / "documents" / name; }
  void put(std::string_view name, std::string_view bytes) const;
  std::optional<std::string> contents(std::string_view name) const;  // Nothing when it cannot be read.

  std::filesystem::path folder;
  std::vector<std::string> console;
  FakeGraphics graphics;
  FakeAudio audio;
  FakeNetwork network;
  FakeDevice device;
  platform::Files files;
};

}  // namespace testing_support
