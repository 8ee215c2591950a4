#include "platform/desktop/headless.hpp"

namespace platform {

std::variant<std::unique_ptr<HeadlessScreen>, std::string> HeadlessScreen::open(const Files& files,
                                                                                render::Console console, int width,
                                                                                int height) {
  auto window = GlWindow::open({.width = width, .height = height, .isHeadless = true});
  if (auto* problem = std::get_if<std::string>(&window)) return *problem;
  std::unique_ptr<HeadlessScreen> screen(new HeadlessScreen);
  screen->window_ = std::move(std::get<std::unique_ptr<GlWindow>>(window));

  screen->colour_ = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, screen->colour_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  screen->target_ = gl::newFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, screen->target_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen->colour_.get(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return std::string("No framebuffer of the screen's size could be made");
  }

  auto renderer = render::Renderer::make({.files = files, .console = std::move(console)});
  if (auto* problem = std::get_if<std::string>(&renderer)) return *problem;
  screen->renderer_ = std::move(std::get<std::unique_ptr<render::Renderer>>(renderer));
  screen->renderer_->setScreen(width, height, screen->target_.get());
  return screen;
}

HeadlessScreen::~HeadlessScreen() {
  renderer_.reset();
  target_.reset();
  colour_.reset();
}

std::string HeadlessScreen::shot(const DrawList& list, const std::string& file) {
  renderer_->draw(list);
  return png::write(file, renderer_->readScreen());
}

}  // namespace platform
