#include "platform/desktop/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/desktop/render/fonts.hpp"
#include "platform/desktop/render/painter.hpp"

namespace platform::render {
namespace {

constexpr double kDenseFrom = 1.5;  // Pixels per unit from which "@2x" pictures are drawn.

// Sampled as pictures are, so that a software renderer compiles no shader of its own for plain fills.
gl::Texture whiteTexture() {
  gl::Texture texture = gl::newTexture();
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl::setSampling(GL_LINEAR);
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

// A box in the target's pixels, y down.
struct PixelBox {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  bool holds(const PixelBox& inner) const {
    return inner.xMin >= xMin && inner.yMin >= yMin && inner.xMax <= xMax && inner.yMax <= yMax;
  }
};

// Whether the covers together hold the whole box: the part outside each cover in turn, in at most four pieces,
// must be held by the covers after it.
bool isHeld(const PixelBox& box, std::span<const PixelBox> covers) {
  if (box.xMax <= box.xMin || box.yMax <= box.yMin) return true;
  for (std::size_t i = 0; i < covers.size(); ++i) {
    const PixelBox& c = covers[i];
    if (c.xMin >= box.xMax || c.xMax <= box.xMin || c.yMin >= box.yMax || c.yMax <= box.yMin) continue;
    if (c.holds(box)) return true;
    const auto rest = covers.subspan(i + 1);
    const double top = std::max(box.yMin, c.yMin), bottom = std::min(box.yMax, c.yMax);
    return isHeld({box.xMin, box.yMin, box.xMax, top}, rest) && isHeld({box.xMin, bottom, box.xMax, box.yMax}, rest) &&
           isHeld({box.xMin, top, std::max(box.xMin, c.xMin), bottom}, rest) &&
           isHeld({std::min(box.xMax, c.xMax), top, box.xMax, bottom}, rest);
  }
  return false;
}

PixelBox pixelBox(const Area& box, const Affine& toPixels) {
  PixelBox around{1e300, 1e300, -1e300, -1e300};
  for (const Vec corner :
       {Vec{box.xMin, box.yMin}, Vec{box.xMax, box.yMin}, Vec{box.xMax, box.yMax}, Vec{box.xMin, box.yMax}}) {
    const Vec p = apply(toPixels, corner);
    around = {std::min(around.xMin, p.x), std::min(around.yMin, p.y), std::max(around.xMax, p.x),
              std::max(around.yMax, p.y)};
  }
  return around;
}

// Which items lie wholly under an opaque rectangle drawn after them, and so would be painted over pixel for pixel:
// full-screen skies over a backdrop colour, scenery under a covering panel. Leaving them out changes no pixel and
// saves what a software rasteriser spends most on, filling.
void markCovered(const std::vector<DrawItem>& items, const Frame& frame, Textures& textures,
                 std::vector<bool>& covered) {
  constexpr std::size_t kMostCovers = 8;  // Enough for the layers of a scene; each more costs every item a look.
  std::vector<PixelBox> covers;
  covered.assign(items.size(), false);
  for (std::size_t i = items.size(); i-- > 0;) {
    const DrawItem& item = items[i];
    // Particles scatter about the emitter's parent and letters may reach past their box: neither is judged.
    if (item.kind == ItemKind::Particles || item.kind == ItemKind::Text) continue;
    const Affine toPixels = compose(frame.toPixels, item.toContent);
    const double stroke = item.strokeColor.a > 0 ? item.strokeWidth * lengthScale(toPixels) : 0;
    PixelBox reach = pixelBox(localBox(item), toPixels);
    const double margin = stroke + 2;  // The stroke, its fringe and the shape's own.
    reach = {std::max(0.0, reach.xMin - margin), std::max(0.0, reach.yMin - margin),
             std::min(double(frame.width), reach.xMax + margin), std::min(double(frame.height), reach.yMax + margin)};
    if (isHeld(reach, covers)) {
      covered[i] = true;
      continue;
    }
    // A cover is an upright rectangle of one opaque colour or an opaque picture, drawn plainly.
    const bool isUpright = std::abs(toPixels.b) < 1e-9 && std::abs(toPixels.c) < 1e-9;
    if (item.kind != ItemKind::Rect || !isUpright || !item.effect.empty() || item.color.a < 1) {
      continue;
    }
    if (item.fill) {
      const auto* image = std::get_if<ImageFill>(item.fill);
      const Picture* picture = image ? textures.get(image->path, frame.isDense) : nullptr;
      if (!picture || !picture->isOpaque) continue;
    }
    // Inside the edge's fringe; an edge on or past the target's own puts its fringe where nothing is drawn.
    const PixelBox edges = pixelBox(localBox(item), toPixels);
    constexpr double kFar = 1e300, kNear = 1e-3;
    // The fringe reaches half a pixel in from the true edge; every pixel centre beyond that is wholly covered.
    constexpr double kFringe = 0.5;
    PixelBox cover = {edges.xMin <= kNear ? -kFar : edges.xMin + kFringe,
                      edges.yMin <= kNear ? -kFar : edges.yMin + kFringe,
                      edges.xMax >= frame.width - kNear ? kFar : edges.xMax - kFringe,
                      edges.yMax >= frame.height - kNear ? kFar : edges.yMax - kFringe};
    if (item.clip >= 0) {
      if (static_cast<std::size_t>(item.clip) >= frame.clips.size()) continue;
      const Scissor& clip = frame.clips[static_cast<std::size_t>(item.clip)];
      const double top = frame.height - clip.y - clip.height;
      cover = {std::max(cover.xMin, double(clip.x)), std::max(cover.yMin, top),
               std::min(cover.xMax, double(clip.x + clip.width)), std::min(cover.yMax, top + clip.height)};
    }
    if (!(cover.xMax > cover.xMin && cover.yMax > cover.yMin)) continue;
    // With every place taken, a larger cover takes the place of the smallest, since it can hide more.
    const auto size = [&](const PixelBox& box) {
      return (std::min(box.xMax, double(frame.width)) - std::max(box.xMin, 0.0)) *
             (std::min(box.yMax, double(frame.height)) - std::max(box.yMin, 0.0));
    };
    if (covers.size() < kMostCovers) {
      covers.push_back(cover);
    } else if (auto smallest = std::ranges::min_element(covers, {}, size); size(*smallest) < size(cover)) {
      *smallest = cover;
    }
  }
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

bool Renderer::setScreen(int width, int height, Target target) {
  width_ = std::max(1, width), height_ = std::max(1, height), target_ = target;
  screen_ = {}, framebuffer_ = {};
  if (target == Target::Window) return true;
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
  if (target_ == Target::Framebuffer && !framebuffer_) setScreen(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());  // None, for a window: its own.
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
  markCovered(list.items, frame, kit_->textures, covered_);
  Painter painter(*kit_, frame);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (!covered_[i]) painter.paint(list.items[i]);
  }
  kit_->batch.flush();
  drawCalls_ = kit_->batch.drawCalls();
  filledPixels_ = kit_->batch.filledPixels();
  kit_->textures.endFrame();
}

}  // namespace platform::render
