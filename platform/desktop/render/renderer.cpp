#include "platform/desktop/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/render/culling.hpp"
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

// What an item looks like, folded into one number, or 0 for one that may look different from frame to frame with
// nothing in it changed (a timed effect) or that is remade every frame (particles). Two items of the same sign are
// drawn alike.
class Signer {
 public:
  void add(double value) { bytes(&value, sizeof value); }
  void add(std::string_view text) { add(double(text.size())), bytes(text.data(), text.size()); }
  void add(const Color& color) { add(color.r), add(color.g), add(color.b), add(color.a); }
  std::uint64_t sign() const { return hash_ | 1; }

 private:
  void bytes(const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      hash_ = (hash_ ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211u;
  }
  std::uint64_t hash_ = 14695981039346656037u;
};

std::uint64_t signOf(const DrawItem& item, std::span<const Area> clips) {
  if (item.kind == ItemKind::Particles || !item.effect.empty()) return 0;
  Signer signer;
  signer.add(double(item.kind));
  for (const double value : {item.toContent.a, item.toContent.b, item.toContent.c, item.toContent.d, item.toContent.tx,
                             item.toContent.ty, item.width, item.height, item.cornerRadius, item.strokeWidth})
    signer.add(value);
  for (const double point : item.points) signer.add(point);
  signer.add(item.color), signer.add(item.strokeColor);
  signer.add(item.text);
  if (item.textStyle) {
    const TextStyle& style = *item.textStyle;
    signer.add(style.size), signer.add(double(style.font)), signer.add(style.wrapWidth),
        signer.add(double(style.align));
  }
  if (item.fill) {
    signer.add(double(item.fill->index()));
    if (const auto* image = std::get_if<ImageFill>(item.fill)) signer.add(image->path);
    if (const auto* gradient = std::get_if<GradientFill>(item.fill)) {
      signer.add(gradient->from), signer.add(gradient->to), signer.add(double(gradient->direction));
    }
    if (const auto* composite = std::get_if<CompositeFill>(item.fill)) {
      signer.add(composite->first), signer.add(composite->second), signer.add(double(composite->mode));
    }
  }
  if (item.clip >= 0) {
    if (static_cast<std::size_t>(item.clip) >= clips.size()) return 0;
    const Area& clip = clips[static_cast<std::size_t>(item.clip)];
    for (const double edge : {clip.xMin, clip.yMin, clip.xMax, clip.yMax}) signer.add(edge);
  }
  return signer.sign();
}

// Whether the item paints the whole target in one colour: a plain rectangle, upright or a quarter turn round, whose
// edges lie on or past the target's, so that its fringe falls outside it.
bool isTargetCovered(const DrawItem& item, const Frame& frame) {
  if (item.kind != ItemKind::Rect || item.fill || !item.effect.empty() || item.clip >= 0 ||
      (item.strokeColor.a > 0 && item.strokeWidth > 0)) {
    return false;
  }
  const Affine toPixels = compose(frame.toPixels, item.toContent);
  const bool isUpright = std::abs(toPixels.b) < 1e-9 && std::abs(toPixels.c) < 1e-9;
  const bool isQuarterTurned = std::abs(toPixels.a) < 1e-9 && std::abs(toPixels.d) < 1e-9;
  if (!isUpright && !isQuarterTurned) return false;
  const Area box = localBox(item);
  const Vec p = apply(toPixels, {box.xMin, box.yMin}), q = apply(toPixels, {box.xMax, box.yMax});
  constexpr double kNear = 1e-3;
  return std::min(p.x, q.x) <= kNear && std::min(p.y, q.y) <= kNear && std::max(p.x, q.x) >= frame.width - kNear &&
         std::max(p.y, q.y) >= frame.height - kNear;
}

bool isTargetFilled(const DrawItem& item, const Frame& frame) {
  return item.color.a >= 1 && isTargetCovered(item, frame);
}

// A veil: a translucent colour over the whole target, as a panel lays over the screen to set what is under it back.
bool isVeil(const DrawItem& item, const Frame& frame) {
  return item.color.a > 0 && item.color.a < 1 && isTargetCovered(item, frame);
}

Veil veilOf(const Color& colour) {
  const auto a = static_cast<float>(colour.a);
  return {1 - a, static_cast<float>(colour.r) * a, static_cast<float>(colour.g) * a, static_cast<float>(colour.b) * a};
}

// An opaque colour as it looks under the veil.
Color veiled(const Color& colour, const Veil& veil) {
  return {veil.keep * colour.r + veil.r, veil.keep * colour.g + veil.g, veil.keep * colour.b + veil.b, 1};
}

bool canLieUnderVeil(const DrawItem& item) {
  return item.kind != ItemKind::Particles ||
         isVeilable(sourceFactor(item.blendSource), destinationFactor(item.blendDestination));
}

}  // namespace

std::variant<std::unique_ptr<Renderer>, std::string> Renderer::make(const RendererOptions& options) {
  auto fonts = Fonts::load();
  if (auto* problem = std::get_if<std::string>(&fonts)) return *problem;
  // Every frame draws with the plain program, so it is built now; the others wait until they are drawn with.
  ProgramStore programs(&options.files);
  auto basic = programs.build({});
  if (auto* problem = std::get_if<std::string>(&basic)) return "The renderer's shaders do not compile: " + *problem;
  auto& faces = *std::get<std::unique_ptr<Fonts>>(fonts);
  const auto complain = [console = options.console](const std::string& problem) {
    console("The renderer's composite shader does not compile: " + problem);
  };
  const auto veiledComplaint = [console = options.console](const std::string& problem) {
    console("The renderer's veiled shader does not compile: " + problem);
  };
  auto kit = std::unique_ptr<Kit>(new Kit{.programs = programs,
                                          .textures = Textures(options.files, options.console, options.textureBudget),
                                          .fonts = faces,
                                          .atlas = GlyphAtlas(faces),
                                          .basic = std::move(std::get<Program>(basic)),
                                          .veiledBasic = LazyProgram({}, veiledComplaint),
                                          .composite = LazyProgram(compositeKernels(), complain),
                                          .white = whiteTexture()});
  return std::unique_ptr<Renderer>(
      new Renderer(std::move(std::get<std::unique_ptr<Fonts>>(fonts)), std::move(kit), options.console));
}

Renderer::Renderer(std::unique_ptr<Fonts> fonts, std::unique_ptr<Kit> kit, Console console)
    : fonts_(std::move(fonts)), kit_(std::move(kit)), console_(std::move(console)) {
#ifdef __GLIBC__
  // A picture's texels are made on the loader's threads and let go on this one. Left to itself, the allocator raises
  // its threshold for mapping a block of its own to the size of the largest block freed, and from then on keeps such
  // blocks in the heap of the thread that made them; at a fixed threshold each goes back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Renderer::~Renderer() = default;

bool Renderer::setScreen(int width, int height, Target target) {
  width_ = std::max(1, width), height_ = std::max(1, height), target_ = target;
  screen_ = {}, framebuffer_ = {};
  backdrop_ = {};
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

std::optional<Extent> Renderer::imageSize(std::string_view path) {
  std::optional<Extent> size = kit_->textures.naturalSize(path);
  // Asked as an image is made: it is likely to be drawn soon, at the screen's density, while the screen is being drawn
  // at all (a test that steps the app without drawing it would only make pictures to let them go).
  constexpr std::chrono::milliseconds kShowing{500};
  if (size && std::chrono::steady_clock::now() - lastScreenFrame_ < kShowing) {
    kit_->textures.expect(path, isScreenDense_);
  }
  return size;
}

Extent Renderer::measureText(std::string_view text, const TextStyle& style) {
  const auto layout = layOut(*fonts_, text, style);
  return {layout.width, layout.height};
}

bool Renderer::registerEffect(const FillEffect& effect) {
  const auto complain = [console = console_, name = effect.name](const std::string& problem) {
    console("The fill effect \"" + name + "\" does not compile: " + problem);
  };
  // Built once to answer whether the kernels compile, and let go: it is built again when first drawn with, so that
  // an effect that the screens shown never use holds nothing.
  const Kernels kernels{effect.vertexKernel, effect.fragmentKernel};
  if (auto checked = kit_->programs.build(kernels); auto* problem = std::get_if<std::string>(&checked)) {
    complain(*problem);
    return false;
  }
  kit_->batch.flush();  // Nothing pending may point at a program that is replaced.
  kit_->effects.insert_or_assign(effect.name, LazyProgram(kernels, complain));
  return true;
}

void Renderer::giveBackMemory() {
  const bool isCompilerReleased = releaseCompiler();
  if (!kit_->textures.takeChanges() && !isCompilerReleased) return;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Renderer::draw(const DrawList& list) {
  giveBackMemory();
  if (target_ == Target::Framebuffer && !framebuffer_) setScreen(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());  // None, for a window: its own.
  glDisable(GL_SCISSOR_TEST);
  const Color& back = list.background;
  glClearColor(float(back.r * back.a), float(back.g * back.a), float(back.b * back.a), float(back.a));
  glClear(GL_COLOR_BUFFER_BIT);
  render(list, list.screen, width_, height_, true);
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
    render(list, {area.xMin, area.yMin, area.xMin + w / pixelsPerUnit, area.yMin + h / pixelsPerUnit}, w, h, false);
    const std::string problem = png::write(file, readPixels(w, h));
    if (!problem.empty()) console_("Capture failed: " + problem);
    isWritten = problem.empty();
  } else {
    console_("Capture failed: no framebuffer could be made");
  }
  return isWritten;
}

std::size_t Renderer::textureBytes() const { return kit_->textures.bytes() + kit_->atlas.bytes() + 4; }

void Renderer::chooseBackdrop(const DrawList& list, int width, int height, std::size_t& from, std::size_t& keep) {
  // Only the still items at the bottom are signed: the first that changes ends what a backdrop could hold.
  signs_.clear();
  for (const DrawItem& item : list.items) {
    const std::uint64_t sign = signOf(item, list.clips);
    if (!sign) break;
    signs_.push_back(sign);
  }
  std::size_t still = 0;
  while (still < signs_.size() && still < lastSigns_.size() && signs_[still] == lastSigns_[still]) ++still;
  const bool isSteady = still == lastStill_;  // Still for two frames running.
  lastStill_ = still;
  std::swap(signs_, lastSigns_);
  knownFill_.resize(list.items.size());

  const double screen = double(width) * height;
  const auto fillOf = [&](std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += knownFill_[i];
    return sum;
  };
  const Color& back = list.background;
  const std::size_t held = backdrop_.signs.size();
  const bool isValid = backdrop_.texture && held > 0 && held <= still && backdrop_.width == width &&
                       backdrop_.height == height && back.r == backdrop_.background.r &&
                       back.g == backdrop_.background.g && back.b == backdrop_.background.b &&
                       back.a == backdrop_.background.a &&
                       std::equal(backdrop_.signs.begin(), backdrop_.signs.end(), lastSigns_.begin());
  // A backdrop is drawn in place of its items when they fill more than one more screen than it does, and taken again
  // when more has come to rest on it.
  constexpr double kWorth = 1.5, kMore = 0.5;
  if (isValid && !(isSteady && still > held && fillOf(still) - fillOf(held) >= kMore * screen)) {
    from = held;
    return;
  }
  backdrop_.signs.clear();
  if (isSteady && still > 0 && fillOf(still) >= kWorth * screen) keep = still;
}

void Renderer::keepBackdrop(std::size_t count, int width, int height, const Color& background) {
  kit_->batch.flush();
  if (!backdrop_.texture) backdrop_.texture = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, backdrop_.texture.get());
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, 0, 0, width, height, 0);
  gl::setSampling(GL_NEAREST);
  backdrop_.signs.assign(lastSigns_.begin(), lastSigns_.begin() + std::ptrdiff_t(count));
  backdrop_.width = width, backdrop_.height = height, backdrop_.background = background;
}

void Renderer::drawBackdrop(int width, int height, std::span<const PixelBox> parts, const Veil& veil) {
  // Texel for pixel, over whatever was there: the target's rows run bottom up. Only where it shows, when that is
  // known.
  Mesh mesh, cut;
  const Vec corners[4] = {{0, 0}, {double(width), 0}, {double(width), double(height)}, {0, double(height)}};
  const Vec texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  texturedQuad(mesh, corners, texCoords, Rgba{255, 255, 255, 255});
  if (!parts.empty()) cutToBoxes(mesh, parts, cut);
  const double before = kit_->batch.filledPixels();
  const Program* program = veil.isNone() ? &kit_->basic : kit_->veiledBasic.get(kit_->programs, true);
  kit_->batch.add({.program = program, .texture = backdrop_.texture.get(), .destination = GL_ZERO, .veil = veil},
                  parts.empty() ? mesh : cut);
  backdropFill_ = kit_->batch.filledPixels() - before;
}

Veil Renderer::foldVeils(const DrawList& list, std::size_t from, std::size_t keep, const Frame& frame, bool isScreen) {
  const std::size_t count = list.items.size();
  veils_.assign(count, Veil{});
  isFolded_.assign(count, false);
  // Only on the screen, which is opaque throughout: a veil over a clear pixel would make it less clear. Not in a frame
  // that keeps a backdrop, which must hold its items as they are.
  if (!isScreen || keep > 0 || list.background.a < 1) return {};
  // No veil is folded over an item whose blending cannot be taken under it.
  std::size_t mostFolded = count;
  bool isAny = false;
  for (std::size_t i = from; i < count && i < mostFolded; ++i) {
    if (culling_.isHidden(i)) continue;
    if (!canLieUnderVeil(list.items[i])) mostFolded = i;
    isAny = isAny || (i < mostFolded && isVeil(list.items[i], frame));
  }
  // The veiled program is built when a screen first has a veil to fold.
  if (!isAny || !kit_->veiledBasic.get(kit_->programs, true)) return {};
  Veil over;
  for (std::size_t i = count; i-- > from;) {
    if (culling_.isHidden(i)) continue;
    if (i < mostFolded && isVeil(list.items[i], frame)) {
      over = veilOf(list.items[i].color).under(over);
      isFolded_[i] = true;
    } else {
      veils_[i] = over;
    }
  }
  return over;
}

void Renderer::render(const DrawList& list, Area area, int width, int height, bool isScreen) {
  const double unitsWide = area.xMax - area.xMin, unitsHigh = area.yMax - area.yMin;
  if (!(unitsWide > 0 && unitsHigh > 0)) return;
  const double sx = width / unitsWide, sy = height / unitsHigh;
  Frame frame{.toPixels = {sx, 0, 0, sy, -area.xMin * sx, -area.yMin * sy},
              .width = width,
              .height = height,
              .isDense = std::min(sx, sy) >= kDenseFrom - 1e-9};
  if (isScreen) {
    isScreenDense_ = frame.isDense;
    lastScreenFrame_ = std::chrono::steady_clock::now();
  }
  for (const Area& clip : list.clips) frame.clips.push_back(toScissor(clip, frame.toPixels, height));

  kit_->textures.beginFrame();
  kit_->atlas.beginFrame();
  kit_->batch.begin(width, height, list.seconds);
  // The still items at the bottom of the screen, a sky and the scenery on it, are drawn once and kept as a backdrop
  // that is copied in at the start of each frame while they stay as they are: `from` is the first item drawn, and
  // the first `keep` are kept after this frame draws them.
  std::size_t from = 0, keep = 0;
  backdropFill_ = 0;
  if (isScreen) chooseBackdrop(list, width, height, from, keep);
  culling_.judge(list.items, from, frame, kit_->textures);
  // What the backdrop keeps must be whole, whatever lies over it in this frame.
  if (keep > 0) keptCulling_.judge(std::span(list.items).first(keep), 0, frame, kit_->textures);
  const Veil bottom = foldVeils(list, from, keep, frame, isScreen);
  const auto clearTo = [](const Color& straight) {
    const Rgba colour = premultiply(straight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  if (from > 0 && !culling_.isUnderHidden()) drawBackdrop(width, height, culling_.partsUnder(), bottom);
  // The first item drawn, when it paints the whole target in one opaque colour, is drawn as the target's clear colour:
  // the same pixels, at next to no cost to a software rasteriser.
  std::size_t cleared = list.items.size();
  if (from == 0 || culling_.isUnderHidden()) {
    for (std::size_t i = from; i < list.items.size(); ++i) {
      if ((i < keep ? keptCulling_ : culling_).isHidden(i)) continue;
      if (isTargetFilled(list.items[i], frame)) {
        cleared = i;
        clearTo(veiled(list.items[i].color, veils_[i]));
      }
      break;
    }
    // The screen was cleared to the list's background, which shows wherever nothing covers it.
    if (cleared == list.items.size() && !bottom.isNone()) clearTo(veiled(list.background, bottom));
  }
  Painter painter(*kit_, frame);
  itemFill_.assign(list.items.size(), 0);
  for (std::size_t i = from; i < list.items.size(); ++i) {
    if (i == keep && keep > 0) keepBackdrop(keep, width, height, list.background);
    const Culling& culling = i < keep ? keptCulling_ : culling_;
    if (culling.isHidden(i) || i == cleared || isFolded_[i]) continue;
    const double before = kit_->batch.filledPixels();
    painter.setVeil(veils_[i]);
    painter.paint(list.items[i], culling.partsOf(i));
    itemFill_[i] = kit_->batch.filledPixels() - before;
  }
  if (keep > 0 && keep == list.items.size()) keepBackdrop(keep, width, height, list.background);
  if (isScreen) {
    std::copy(itemFill_.begin() + std::ptrdiff_t(from), itemFill_.end(), knownFill_.begin() + std::ptrdiff_t(from));
    // A veil left undrawn is drawn into a backdrop that keeps it: what a backdrop would save counts it whole.
    for (std::size_t i = from; i < list.items.size(); ++i) {
      if (isFolded_[i]) knownFill_[i] = double(width) * height;
    }
  }
  kit_->batch.flush();
  drawCalls_ = kit_->batch.drawCalls();
  filledPixels_ = kit_->batch.filledPixels();
  kit_->textures.endFrame();
}

}  // namespace platform::render
