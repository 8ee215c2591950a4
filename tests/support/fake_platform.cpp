/*
 * Stands in for the platform in tests: the fakes answer from public tables that a test fills, and
 * record what they were asked. Graphics, audio and device answer at once, while network answers
 * wait in a queue until poll runs them. FakePlatform owns the fakes together with a temporary
 * folder for stored files. What platform() returns refers back to it, so the FakePlatform must
 * live at least as long.
 */
#include "support/fake_platform.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace testing_support {

std::optional<platform::Extent> FakeGraphics::imageSize(std::string_view path) {
  const auto found = images.find(path);
  if (found == images.end()) return std::nullopt;
  return found->second;
}

// Only '\n' starts a new line: wrapWidth sets the width returned but never adds lines. At size 20
// without a wrap width, "ab\nc" measures 20 wide (two letters of 10) and 50 high (two lines of
// 25).
platform::Extent FakeGraphics::measureText(std::string_view text, const platform::TextStyle& style) {
  double widest = 0, line = 0;
  int lines = 1;
  for (const char letter : text) {
    if (letter == '\n') {
      ++lines;
      line = 0;
      continue;
    }
    if ((static_cast<unsigned char>(letter) & 0xc0) == 0x80) continue;  // The rest of a UTF-8 letter.
    line += style.size / 2;
    widest = std::max(widest, line);
  }
  return {style.wrapWidth > 0 ? style.wrapWidth : widest, style.size * 1.25 * lines};
}

bool FakeGraphics::registerEffect(const platform::FillEffect& effect) {
  effects.push_back(effect.name);
  return true;
}

void FakeGraphics::draw(const platform::DrawList& list) {
  ++framesDrawn;
  lastItems = list.items;
}

bool FakeGraphics::capture(const platform::DrawList& list, platform::Area area, double pixelsPerUnit,
                           const std::string& file) {
  captures.push_back({.area = area, .pixelsPerUnit = pixelsPerUnit, .file = file, .itemCount = list.items.size()});
  return true;
}

platform::SoundId FakeAudio::load(std::string_view path, bool) {
  // Id 0 stands for a sound that was not declared; real ids start at 1. Loading one path twice
  // gives two ids, each counted in loaded.
  if (!soundSeconds.contains(path)) return 0;
  ++loaded;
  paths_[nextSound_] = std::string(path);
  return nextSound_++;
}

double FakeAudio::seconds(platform::SoundId sound) const {
  const auto path = paths_.find(sound);
  if (path == paths_.end()) return 0;
  // Read without a check because load accepts only declared paths, so a test must keep the entry
  // in soundSeconds while the sound is loaded.
  return soundSeconds.find(path->second)->second;
}

void FakeAudio::release(platform::SoundId sound) {
  // erase tells whether the id was there, so a second release leaves the count alone.
  if (paths_.erase(sound)) --loaded;
}

platform::VoiceId FakeAudio::play(platform::SoundId sound, double volume, double pitch, bool loops) {
  voices[nextVoice_] = {.sound = sound, .volume = volume, .pitch = pitch, .loops = loops};
  return nextVoice_++;
}

void FakeNetwork::get(const std::string& url, double, std::size_t,
                      std::function<void(const platform::HttpResponse&)> onDone) {
  asked.push_back(url);
  const auto page = pages.find(url);
  // The answer is fixed when the question is asked; changing pages or isUp before the poll does
  // not alter it.
  platform::HttpResponse response = isUp && page != pages.end() ? page->second : platform::HttpResponse{};
  answers_.push_back([response, onDone = std::move(onDone)] { onDone(response); });
}

void FakeNetwork::probe(const std::string& host, int, double, std::function<void(bool)> onDone) {
  asked.push_back(host);
  answers_.push_back([up = isUp, onDone = std::move(onDone)] { onDone(up); });
}

void FakeNetwork::poll() {
  // The queue is emptied before the callbacks run, so one that asks again adds to a new queue,
  // answered on the next poll, and does not disturb this loop.
  for (auto& answer : std::exchange(answers_, {})) answer();
}

platform::ReadResult FakeDevice::readSystemFile(std::string_view path) const {
  const auto file = systemFiles.find(path);
  if (file == systemFiles.end()) return {};
  return {.status = platform::ReadResult::Status::Ok, .bytes = file->second};
}

namespace {

std::filesystem::path makeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fablewick-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so pattern holds the real folder from here on.
  if (!mkdtemp(pattern.data())) std::abort();
  std::filesystem::create_directories(std::filesystem::path(pattern) / "documents");
  std::filesystem::create_directories(std::filesystem::path(pattern) / "support");
  return pattern;
}

std::string resourceFolder() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? folder : "resources";
}

}  // namespace

// folder is declared before files in the class, so it exists by the time files is built from it.
FakePlatform::FakePlatform()
    : folder(makeFolder()), files((folder / "documents").string(), (folder / "support").string(), resourceFolder()) {}

FakePlatform::~FakePlatform() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

platform::Platform FakePlatform::platform() {
  return {.screenPixels = {960, 640},
          .console = [this](std::string_view line) { console.emplace_back(line); },
          .graphics = graphics,
          .audio = audio,
          .files = files,
          .network = network,
          .device = device};
}

void FakePlatform::put(std::string_view name, std::string_view bytes) const {
  std::ofstream(document(name), std::ios::binary) << bytes;
}

std::optional<std::string> FakePlatform::contents(std::string_view name) const {
  std::ifstream file(document(name), std::ios::binary);
  // An empty file still opens and gives an empty string, not nothing.
  if (!file) return std::nullopt;
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace testing_support
