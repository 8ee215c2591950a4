#include "platform/desktop/render/renderer.hpp"

#include <cmath>

#include "platform/desktop/render/fonts.hpp"
#include "platform/desktop/render/painter.hpp"

namespace platform::render {
namespace {

constexpr double kDenseFrom = 1.5;  // Pixels per unit from which "@2x" pictures are drawn.

gl::Texture whiteTexture() {
  gl::Texture texture = gl::newTexture();
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

// The target's pixels, top row first and straight again.
png::Pixels readPixels(int width, int height) {
  png::Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> upsideDown(pixels.rgba.size());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  const std::size_t row = std::size_t(width) * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = upsideDown.data() + std::size_t(height - 1 - y) * row;
    std::uint8_t* to = pixels.rgba.data() + std::size_t(y) * row;
    for (std::size_t i = 0; i < row; i += 4) {
      const unsigned alpha = from[i + 3];
      for (int c = 0; c < 3; ++c)
        to[i + c] = alpha ? std::uint8_t(std::min(255u, (from[i + c] * 255 + alpha / 2) / alpha)) : 0;
      to[i + 3] = std::uint8_t(alpha);
    }
  }
  return pixels;
}

Scissor toScissor(const Area& clip, const Affine& toPixels, int height) {
  const int x0 = int(std::lround(clip.xMin * toPixels.a + toPixels.tx));
  const int x1 = int(std::lround(clip.xMax * toPixels.a + toPixels.tx));
  const int y0 = int(std::lround(clip.yMin * toPixels.d + toPixels.ty));
  const int y1 = int(std::lround(clip.yMax * toPixels.d + toPixels.ty));
  return {.isOn = true, .x = x0, .y = height - y1, .width = std::max(0, x1 - x0), .height = std::max(0, y1 - y0)};
}

}  // namespace

std::variant<std::unique_ptr<Renderer>, std::string> Renderer::make(const RendererOptions& options) {
  auto fonts = Fonts::load();
  if (auto* problem = std::get_if<std::string>(&fonts)) return *problem;
  auto basic = buildProgram({});
  auto composite = buildCompositeProgram();
  for (auto* built : {&basic, &composite}) {
    if (auto* problem = std::get_if<std::string>(built)) return "The renderer's shaders do not compile: " + *problem;
  }
  auto& faces = *std::get<std::unique_ptr<Fonts>>(fonts);
  auto kit = std::unique_ptr<Kit>(new Kit{.textures = Textures(options.files, options.console, options.textureBudget),
                                          .fonts = faces,
                                          .atlas = GlyphAtlas(faces),
                                          .basic = std::move(std::get<Program>(basic)),
                                          .composite = std::move(std::get<Program>(composite)),
                                          .white = whiteTexture()});
  return std::unique_ptr<Renderer>(
      new Renderer(std::move(std::get<std::unique_ptr<Fonts>>(fonts)), std::move(kit), options.console));
}

Renderer::Renderer(std::unique_ptr<Fonts> fonts, std::unique_ptr<Kit> kit, Console console)
    : fonts_(std::move(fonts)), kit_(std::move(kit)), console_(std::move(console)) {}

Renderer::~Renderer() = default;

bool Renderer::setScreen(int width, int height) {
  width_ = std::max(1, width), height_ = std::max(1, height);
  screen_ = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, screen_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::setSampling(GL_NEAREST);
  framebuffer_ = gl::newFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen_.get(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  console_("No framebuffer of " + std::to_string(width_) + " by " + std::to_string(height_) + " pixels can be made");
  return false;
}

png::Pixels Renderer::readScreen() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  return readPixels(width_, height_);
}

void Renderer::copyScreenTo(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  kit_->batch.begin(width_, height_, 0);
  // The texture's first row is the frame's bottom one, as in any GL framebuffer.
  const Vec corners[4] = {{0, 0}, {double(width_), 0}, {double(width_), double(height_)}, {0, double(height_)}};
  const Vec texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  Mesh quad;
  texturedQuad(quad, corners, texCoords, {255, 255, 255, 255});
  kit_->batch.add({.program = &kit_->basic, .texture = screen_.get(), .source = GL_ONE, .destination = GL_ZERO}, quad);
  kit_->batch.flush();
}

std::optional<Extent> Renderer::imageSize(std::string_view path) { return kit_->textures.naturalSize(path); }

Extent Renderer::measureText(std::string_view text, const TextStyle& style) {
  const auto layout = layOut(*fonts_, text, style);
  return {layout.width, layout.height};
}

bool Renderer::registerEffect(const FillEffect& effect) {
  auto program = buildProgram({effect.vertexKernel, effect.fragmentKernel});
  if (auto* problem = std::get_if<std::string>(&program)) {
    console_("The fill effect \"" + effect.name + "\" does not compile: " + *problem);
    return false;
  }
  kit_->batch.flush();  // Nothing pending may point at a program that is replaced.
  kit_->effects.insert_or_assign(effect.name, std::move(std::get<Program>(program)));
  return true;
}

void Renderer::draw(const DrawList& list) {
  if (!framebuffer_) setScreen(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glDisable(GL_SCISSOR_TEST);
  const Color& back = list.background;
  glClearColor(float(back.r * back.a), float(back.g * back.a), float(back.b * back.a), float(back.a));
  glClear(GL_COLOR_BUFFER_BIT);
  render(list, list.screen, width_, height_);
}

bool Renderer::capture(const DrawList& list, Area area, double pixelsPerUnit, const std::string& file) {
  const double width = std::ceil((area.xMax - area.xMin) * pixelsPerUnit - 1e-6);
  const double height = std::ceil((area.yMax - area.yMin) * pixelsPerUnit - 1e-6);
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (!(width >= 1 && height >= 1 && width <= largest && height <= largest)) {
    console_("Cannot capture an area of " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
    return false;
  }
  const int w = int(width), h = int(height);
  gl::Texture texture = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::Framebuffer target = gl::newFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, target.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.get(), 0);
  bool isWritten = false;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The area is drawn at exactly `pixelsPerUnit`; the rounding up adds clear pixels at the right and bottom.
    render(list, {area.xMin, area.yMin, area.xMin + w / pixelsPerUnit, area.yMin + h / pixelsPerUnit}, w, h);
    const std::string problem = png::write(file, readPixels(w, h));
    if (!problem.empty()) console_("Capture failed: " + problem);
    isWritten = problem.empty();
  } else {
    console_("Capture failed: no framebuffer could be made");
  }
  return isWritten;
}

std::size_t Renderer::textureBytes() const { return kit_->textures.bytes() + kit_->atlas.bytes() + 4; }

void Renderer::render(const DrawList& list, Area area, int width, int height) {
  const double unitsWide = area.xMax - area.xMin, unitsHigh = area.yMax - area.yMin;
  if (!(unitsWide > 0 && unitsHigh > 0)) return;
  const double sx = width / unitsWide, sy = height / unitsHigh;
  Frame frame{.toPixels = {sx, 0, 0, sy, -area.xMin * sx, -area.yMin * sy},
              .width = width,
              .height = height,
              .isDense = std::min(sx, sy) >= kDenseFrom - 1e-9};
  for (const Area& clip : list.clips) frame.clips.push_back(toScissor(clip, frame.toPixels, height));

  kit_->textures.beginFrame();
  kit_->atlas.beginFrame();
  kit_->batch.begin(width, height, list.seconds);
  Painter painter(*kit_, frame);
  for (const DrawItem& item : list.items) painter.paint(item);
  kit_->batch.flush();
  drawCalls_ = kit_->batch.drawCalls();
  kit_->textures.endFrame();
}

}  // namespace platform::render
