#include "tools/baker/stamp.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace baker {
namespace {

// Raise when the drawing code changes what it makes, so that every picture is baked anew.
constexpr int kDrawingVersion = 1;

// FNV-1a: quick, and plenty to tell one version of a file from the next.
Stamp fnv(std::string_view bytes, Stamp hash = 0xcbf29ce484222325) {
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace

Stamp stampOf(std::string_view source, const Picture& picture) {
  const Size& size = picture.size;
  const Treatment& treatment = picture.treatment;
  std::string options = fmt::format("v{} {} {}x{} trim{} rim{} retina{}", kDrawingVersion, static_cast<int>(size.rule),
                                    size.width, size.height, treatment.trim, treatment.rim, treatment.retina);
  return fnv(options, fnv(source));
}

StampBook::StampBook(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  std::string hex, output;
  // A damaged line only means that its output is baked again.
  while (in >> hex >> output) {
    Stamp stamp = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), stamp, 16).ec == std::errc{}) stamps_[output] = stamp;
  }
}

bool StampBook::isCurrent(const std::string& output, Stamp stamp) const {
  std::lock_guard lock(mutex_);
  auto found = stamps_.find(output);
  return found != stamps_.end() && found->second == stamp;
}

void StampBook::record(const std::string& output, Stamp stamp) {
  std::lock_guard lock(mutex_);
  stamps_[output] = stamp;
}

void StampBook::forget(const std::string& output) {
  std::lock_guard lock(mutex_);
  stamps_.erase(output);
}

bool StampBook::save() const {
  std::lock_guard lock(mutex_);
  std::ostringstream text;
  for (const auto& [output, stamp] : stamps_) text << fmt::format("{:016x} {}\n", stamp, output);
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  std::filesystem::path temporary = file_;
  temporary += ".part";
  {
    std::ofstream out(temporary);
    if (!(out << text.str())) return false;
  }
  std::filesystem::rename(temporary, file_, error);
  return !error;
}

}  // namespace baker
