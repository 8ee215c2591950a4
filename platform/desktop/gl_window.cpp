#include "platform/desktop/gl_window.hpp"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/render/gl.hpp"

namespace platform {
namespace {

// Mesa leaks a little when its libraries are unloaded at exit (SDL closes the GL loader it opened), which
// LeakSanitizer reports. Opening them once more with RTLD_NODELETE keeps them mapped until the process ends. The
// software driver lies in "dri/" beside the GL library.
void pinMesa() {
  for (const char* vendor : {"libEGL_mesa.so.0", "libGLX_mesa.so.0"}) dlopen(vendor, RTLD_NOW | RTLD_NODELETE);
  Dl_info library{};
  if (!dladdr(reinterpret_cast<void*>(&glGetString), &library) || !library.dli_fname) return;
  const auto driver = std::filesystem::path(library.dli_fname).parent_path() / "dri" / "swrast_dri.so";
  std::error_code error;
  if (std::filesystem::exists(driver, error)) dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE);
}

std::string failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::variant<std::unique_ptr<GlWindow>, std::string> GlWindow::open(const GlWindowOptions& options) {
  pinMesa();
  if (options.isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("No display could be opened");
  // With no display SDL falls back to drawing nowhere; a window that nobody sees is a failure unless it was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!options.isHeadless && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::string(
        "No display could be opened: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run "
        "without one");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

  const Uint32 flags = SDL_WINDOW_OPENGL | (options.isHeadless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    std::string message = failure("The window could not be made");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return message;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string message = failure("No OpenGL ES 2 context could be had");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return message;
  }
  const bool hasVsync = !options.isHeadless && SDL_GL_SetSwapInterval(1) == 0;
  return std::unique_ptr<GlWindow>(new GlWindow(window, context, hasVsync));
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::pixelSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::present() const { SDL_GL_SwapWindow(window_); }

}  // namespace platform
