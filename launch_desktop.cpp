#include "launch_desktop.hpp"

#include "launch.hpp"

namespace launch {

std::variant<std::unique_ptr<Desktop>, std::string> Desktop::open(const platform::DesktopOptions& options,
                                                                  std::uint64_t seed, platform::ConsoleLine console) {
  auto launched = launchOptions(options, seed);
  if (const auto* complaint = std::get_if<std::string>(&launched)) return *complaint;
  auto folders = openFolders(options);
  if (const auto* complaint = std::get_if<std::string>(&folders)) return *complaint;
  auto lock = platform::FolderLock::take(options.dataFolder);
  if (const auto* complaint = std::get_if<std::string>(&lock)) return *complaint;

  // The devices keep a reference to the files, so they are made once those have their place.
  const platform::System system = platform::systemNamed(options.platform).value_or(platform::System::Simulator);
  std::unique_ptr<Desktop> desktop(new Desktop(std::move(std::get<std::unique_ptr<platform::FolderLock>>(lock)),
                                               std::move(std::get<platform::Files>(folders)), system,
                                               static_cast<double>(options.clock)));
  auto window = platform::Window::open(desktop->files_, console, {.width = options.width, .height = options.height});
  if (const auto* complaint = std::get_if<std::string>(&window)) return *complaint;
  desktop->window_ = std::move(std::get<std::unique_ptr<platform::Window>>(window));
  // The sound card opens while the app builds and draws its first frame, which plays nothing; begun before the window
  // it would only contend with the window's own library loading.
  desktop->audio_ = platform::openAudioAside(desktop->files_, console);
  desktop->app_ = std::make_unique<app::App>(platform::Platform{.screenPixels = desktop->window_->pixels(),
                                                                .console = console,
                                                                .graphics = desktop->window_->graphics(),
                                                                .audio = *desktop->audio_,
                                                                .files = desktop->files_,
                                                                .network = desktop->network_,
                                                                .device = desktop->device_},
                                             std::get<app::LaunchOptions>(launched));
  return desktop;
}

}  // namespace launch
