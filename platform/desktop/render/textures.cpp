#include "platform/desktop/render/textures.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/desktop/render/picture_loader.hpp"
#include "platform/desktop/render/png.hpp"

namespace platform::render {
namespace {

void premultiplyAndTrim(int width, int height, std::uint8_t* rgba, Picture& picture) {
  int xMin = width, yMin = height, xMax = -1, yMax = -1;
  bool isOpaque = true;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* texel = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
      const unsigned alpha = texel[3];
      for (int channel = 0; channel < 3; ++channel)
        texel[channel] = static_cast<std::uint8_t>((texel[channel] * alpha + 127) / 255);
      isOpaque = isOpaque && alpha == 255;
      if (alpha == 0) continue;
      xMin = std::min(xMin, x), xMax = std::max(xMax, x);
      yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
  }
  if (xMax < 0) {  // Nothing to see: an empty box.
    picture.uMin = picture.uMax = picture.vMin = picture.vMax = 0.5;
    return;
  }
  picture.isOpaque = isOpaque;
  picture.uMin = std::max(0, xMin - 1) / static_cast<double>(width);
  picture.uMax = std::min(width, xMax + 2) / static_cast<double>(width);
  picture.vMin = std::max(0, yMin - 1) / static_cast<double>(height);
  picture.vMax = std::min(height, yMax + 2) / static_cast<double>(height);
}

// The picture at half the size, each texel the mean of up to four; a side of 1 stays 1.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& texels, int width, int height) {
  const int w = std::max(1, width / 2), h = std::max(1, height / 2);
  std::vector<std::uint8_t> half(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
      for (int c = 0; c < 4; ++c) {
        const auto texel = [&](int tx, int ty) { return unsigned(texels[(std::size_t(ty) * width + tx) * 4 + c]); };
        half[(std::size_t(y) * w + x) * 4 + c] =
            std::uint8_t((texel(x0, y0) + texel(x1, y0) + texel(x0, y1) + texel(x1, y1) + 2) / 4);
      }
    }
  }
  return half;
}

gl::Texture levelTexture(int width, int height, const std::uint8_t* texels) {
  gl::Texture texture = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  gl::setSampling(GL_LINEAR);
  return texture;
}

// The folder that a picture path names, and the path inside it.
std::pair<Folder, std::string_view> placeOf(std::string_view path) {
  if (path.starts_with(kDocumentsPicture)) return {Folder::Documents, path.substr(kDocumentsPicture.size())};
  return {Folder::Resources, path};
}

}  // namespace

std::string denseName(std::string_view path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(path) + "@2x";
  return std::string(path.substr(0, dot)) + "@2x" + std::string(path.substr(dot));
}

Prepared prepare(int width, int height, std::uint8_t* rgba) {
  Prepared prepared{.picture = {.width = width, .height = height}};
  Picture& picture = prepared.picture;
  premultiplyAndTrim(width, height, rgba, picture);
  if (!picture.isOpaque) picture.opaqueBands = opaqueBands(width, height, rgba);
  prepared.levels.emplace_back(rgba, rgba + std::size_t(width) * height * 4);
  for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
    prepared.levels.push_back(halved(prepared.levels.back(), w, h));
  }
  if (!picture.isOpaque) {
    constexpr double kWorth = 0.85;  // At most this share of the box, or the box is drawn.
    constexpr std::size_t kOutlinePoints = 8;
    constexpr int kOutlineFrom = 24;  // Texels down and across a copy that has an outline.
    constexpr double kFringe = 1;  // Half a pixel of soft edge, in texels of a copy drawn at up to twice its size down.
    const Area box{picture.uMin, picture.vMin, picture.uMax, picture.vMax};
    const bool isHulled = std::max(width, height) <= Picture::kHullSide;
    int w = width, h = height;
    for (const std::vector<std::uint8_t>& level : prepared.levels) {
      if (isHulled) picture.visibleHulls.push_back(visibleHull(w, h, level.data(), box, Picture::kHullPoints, kWorth));
      picture.outlines.push_back(std::min(w, h) >= kOutlineFrom
                                     ? visibleHull(w, h, level.data(), box, kOutlinePoints, kWorth, kFringe)
                                     : Ring{});
      w = std::max(1, w / 2), h = std::max(1, h / 2);
    }
  }
  return prepared;
}

Picture finish(Prepared prepared) {
  Picture picture = std::move(prepared.picture);
  int w = picture.width, h = picture.height;
  for (const std::vector<std::uint8_t>& level : prepared.levels) {
    picture.levels.push_back(levelTexture(w, h, level.data()));
    picture.bytes += std::size_t(w) * h * 4;
    w = std::max(1, w / 2), h = std::max(1, h / 2);
  }
  return picture;
}

Picture upload(int width, int height, std::uint8_t* rgba) { return finish(prepare(width, height, rgba)); }

std::size_t Picture::level(double texelsPerPixel) const {
  // The smallest copy still at least as large as drawn: bilinear filtering shrinks up to half cleanly, and sprites
  // drawn at scales between a half and one all share a copy, so they stay in one batch.
  const double level = texelsPerPixel > 1 ? std::floor(std::log2(texelsPerPixel) + 1e-9) : 0;
  return std::min(levels.size() - 1, static_cast<std::size_t>(level));
}

namespace {

// Prepared pictures not drawn within this many frames of being made are let go: an image made and never shown.
constexpr int kUntakenFrames = 90;
// After each frame, pictures made ready are handed to the GPU for about this long: the first frame of a screen then
// draws at once what was made while the screen before it went, instead of handing over a whole screen's pictures.
constexpr std::chrono::microseconds kHandOverTime{2000};

PictureLoader::Made readAndPrepare(const Files& files, const std::string& file) {
  const auto [folder, inside] = placeOf(file);
  const auto bytes = files.read(folder, inside);
  if (!bytes.ok()) return std::string(bytes.status == ReadResult::Status::Missing ? "is missing" : "cannot be read");
  auto decoded = png::decode(bytes.bytes);
  auto* pixels = std::get_if<png::Pixels>(&decoded);
  if (!pixels) return std::get<std::string>(decoded);
  return prepare(pixels->width, pixels->height, pixels->rgba.data());
}

}  // namespace

Textures::Textures(const Files& files, Console console, std::size_t budget)
    : files_(files),
      console_(std::move(console)),
      budget_(budget),
      loader_(std::make_unique<PictureLoader>([&files](const std::string& file) { return readAndPrepare(files, file); },
                                              2)) {}

Textures::Textures(Textures&&) noexcept = default;
Textures::~Textures() = default;

std::optional<Extent> Textures::naturalSize(std::string_view path) {
  // The resources do not change while the app runs, and a picture may be made into hundreds of images (a burst of
  // stars): what a resource's header says is read once.
  const bool isResource = placeOf(path).first == Folder::Resources;
  if (const auto known = sizes_.find(path); isResource && known != sizes_.end()) return known->second;
  std::optional<Extent> size = readNaturalSize(path);
  if (isResource && size) sizes_.emplace(path, *size);
  return size;
}

std::optional<Extent> Textures::readNaturalSize(std::string_view path) {
  const auto sizeOf = [this](std::string_view name) -> std::optional<png::Size> {
    const auto [folder, file] = placeOf(name);
    const auto located = files_.locate(folder, file);
    if (!located || !files_.exists(folder, file)) return std::nullopt;
    auto size = png::readSize(*located);
    if (auto* size_ = std::get_if<png::Size>(&size)) return *size_;
    console_("The picture " + std::string(name) + " " + std::get<std::string>(size) + "; it is left out.");
    return std::nullopt;
  };
  if (const auto plain = sizeOf(path)) return Extent{double(plain->width), double(plain->height)};
  const auto [folder, file] = placeOf(path);
  if (folder != Folder::Resources || files_.exists(folder, file)) return std::nullopt;  // Damaged, and said so.
  if (const auto dense = sizeOf(denseName(path))) return Extent{dense->width / 2.0, dense->height / 2.0};
  return std::nullopt;
}

std::optional<std::string> Textures::denseSibling(const std::string& path) {
  const auto known = dense_.find(path);
  if (known != dense_.end()) return known->second;
  std::optional<std::string> sibling = denseName(path);
  if (placeOf(path).first != Folder::Resources || !files_.exists(Folder::Resources, *sibling)) sibling.reset();
  return dense_.emplace(path, sibling).first->second;
}

bool Textures::isShipped(const std::string& resource) {
  const auto known = shipped_.find(resource);
  if (known != shipped_.end()) return known->second;
  return shipped_.emplace(resource, files_.exists(Folder::Resources, resource)).first->second;
}

std::string Textures::fileFor(std::string_view path, bool isDense) {
  std::string file(path);
  if (isDense) {
    if (auto sibling = denseSibling(file)) file = std::move(*sibling);
  } else if (denseSibling(file) && !isShipped(file)) {
    file = denseName(path);  // Only the dense one was shipped.
  }
  return file;
}

void Textures::expect(std::string_view path, bool isDense) {
  // Only the resources, which nothing writes: a stored photo is read where it is drawn.
  if (placeOf(path).first != Folder::Resources) return;
  std::string file = fileFor(path, isDense);
  if (!pictures_.contains(file) && !failed_.contains(file)) loader_->ask(file);
}

Picture* Textures::get(std::string_view path, bool isDense) {
  const std::string file = fileFor(path, isDense);
  const auto found = pictures_.find(file);
  Picture* picture = found != pictures_.end() ? &found->second : load(file);
  if (picture) picture->lastFrame = frame_, picture->isDrawn = true;
  return picture;
}

Picture& Textures::keep(const std::string& file, Prepared prepared) {
  Picture& picture = pictures_[file];
  bytes_ -= picture.bytes;  // Nothing, unless it was held already.
  picture = finish(std::move(prepared));
  picture.lastFrame = frame_;
  bytes_ += picture.bytes;
  isChanged_ = true;
  return picture;
}

void Textures::handOverReady() {
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < kHandOverTime) {
    auto ready = loader_->takeReady();
    if (!ready) return;
    keep(ready->first, std::move(ready->second));
  }
}

// Handed over for an image that is never shown: let go as an untaken one is.
void Textures::letGoUnshown() {
  for (auto entry = pictures_.begin(); entry != pictures_.end();) {
    const Picture& picture = entry->second;
    if (picture.isDrawn || frame_ - picture.lastFrame <= kUntakenFrames) {
      ++entry;
      continue;
    }
    bytes_ -= picture.bytes;
    isChanged_ = true;
    entry = pictures_.erase(entry);
  }
}

Picture* Textures::load(const std::string& file) {
  if (failed_.contains(file)) return nullptr;
  std::optional<PictureLoader::Made> taken = loader_->take(file);
  PictureLoader::Made made = taken ? std::move(*taken) : readAndPrepare(files_, file);
  if (auto* prepared = std::get_if<Prepared>(&made)) return &keep(file, std::move(*prepared));
  failed_[file] = true;
  console_("The picture " + file + " " + std::get<std::string>(made) + "; it is left out.");
  return nullptr;
}

void Textures::endFrame() {
  loader_->letGoUntaken(kUntakenFrames);
  handOverReady();
  letGoUnshown();
  if (bytes_ <= budget_) return;
  std::vector<decltype(pictures_)::iterator> idle;
  for (auto entry = pictures_.begin(); entry != pictures_.end(); ++entry) {
    if (entry->second.lastFrame != frame_) idle.push_back(entry);
  }
  std::sort(idle.begin(), idle.end(), [](auto x, auto y) { return x->second.lastFrame < y->second.lastFrame; });
  for (auto entry : idle) {
    if (bytes_ <= budget_) break;
    bytes_ -= entry->second.bytes;
    pictures_.erase(entry);
    isChanged_ = true;
  }
}

}  // namespace platform::render
