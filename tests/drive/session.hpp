#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "drive/recording_audio.hpp"
#include "platform/desktop/device.hpp"
#include "platform/desktop/folder_lock.hpp"
#include "platform/desktop/headless.hpp"
#include "platform/desktop/options.hpp"
#include "platform/desktop/silent_audio.hpp"
#include "src/app.hpp"
#include "support/fake_platform.hpp"

namespace drive {

// The whole app with no window, on a virtual clock, steered one command at a time. Each command gives one line of
// JSON; the app's console goes to standard error.
class Session {
 public:
  static std::variant<std::unique_ptr<Session>, std::string> open(const platform::DesktopOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::string run(std::string_view command);

  // Told, as each session ends and before its app goes, how many calls its app made through handles whose objects
  // had gone (`stats`' staleCalls); the play tests fail on any. Nothing is told by default.
  static inline std::function<void(int staleCalls)> onEnd;

  app::App& app() { return *app_; }
  platform::HeadlessScreen& screen() { return *screen_; }
  platform::Files& files() { return files_; }  // The app's own: a fault injected here hits its next writes.

 private:
  Session(platform::Files files, const platform::DesktopOptions& options);

  nlohmann::json obey(std::string_view verb, std::string_view rest);
  nlohmann::ordered_json answer();
  void frames(int count);
  // No scene change under way, no busy flag of the current scene held, no glide or frame-by-frame motion, no timer
  // that will end due soon and no tween running, of the current scene (or anywhere on the stage, where effects and
  // celebrations play above the scenes, a gone scene's among them), save decor: an endless tween, one that a tween of
  // the same object started as it completed (a loop made of legs, not the legs of a chain that ends), or the screen's
  // ambience.
  bool isSettled(bool isWholeStage = false);
  bool isSeen(engine::Object owner, bool isWholeStage);

  std::unique_ptr<platform::FolderLock> lock_;  // Held until everything else is gone.
  platform::Files files_;
  std::unique_ptr<platform::HeadlessScreen> screen_;  // Drawn with what the app built, so it goes after the app.
  platform::SilentAudio silence_;
  RecordingAudio audio_;
  testing_support::FakeNetwork network_;  // Up, with no store page, until told otherwise.
  platform::DesktopDevice device_;
  std::unique_ptr<app::App> app_;
};

}  // namespace drive
