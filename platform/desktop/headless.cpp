/*
 * Opens a hidden GL window, builds the renderer on its context and sizes the renderer's screen,
 * then turns draw lists into PNG files.
 */
#include "platform/desktop/headless.hpp"

namespace platform {

std::variant<std::unique_ptr<HeadlessScreen>, std::string> HeadlessScreen::open(const Files& files,
                                                                                render::Console console, int width,
                                                                                int height) {
  auto window = GlWindow::open({.width = width, .height = height, .isHeadless = true});
  if (auto* problem = std::get_if<std::string>(&window)) return *problem;
  std::unique_ptr<HeadlessScreen> screen(new HeadlessScreen);
  // The window is stored before the renderer is made: the renderer needs the GL context that the
  // window made current, and on an early return below `screen` destroys both in the right order.
  screen->window_ = std::move(std::get<std::unique_ptr<GlWindow>>(window));

  auto renderer = render::Renderer::make({.files = files, .console = std::move(console)});
  if (auto* problem = std::get_if<std::string>(&renderer)) return *problem;
  screen->renderer_ = std::move(std::get<std::unique_ptr<render::Renderer>>(renderer));
  if (!screen->renderer_->setScreen(width, height))
    return std::string("No framebuffer of the screen's size can be made");
  return screen;
}

std::string HeadlessScreen::shot(const DrawList& list, const std::string& file) {
  renderer_->draw(list);
  // The pixels are read back straight from the renderer, so nothing has to be presented by the
  // window first.
  return png::write(file, renderer_->readScreen());
}

}  // namespace platform
