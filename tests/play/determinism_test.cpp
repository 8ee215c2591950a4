// The same seed and the same script give the same frames, byte for byte, through the real renderer.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/session.hpp"
#include "engine/api.hpp"
#include "engine/engine.hpp"
#include "engine/particles/emitter.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string rather than an error, so the test checks each
// frame for emptiness before comparing.
std::string bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// A busy screen made of chance: shapes at random places, tweened with random times, a burst of particles, and a
// shape that a touch sends spinning.
void busyScreen() {
  using namespace engine;
  const Group layer = newGroup(stage());
  for (int index = 0; index < 40; ++index) {
    const Shape piece = newRoundedRect(layer, randomReal(20, 90), randomReal(20, 90), 12)
                            .at(randomReal(0, 960), randomReal(0, 640))
                            .tinted(Color{randomReal(), randomReal(), randomReal(), 1});
    // Endless iterations keep every piece moving through the last shot. The script waits 1150 ms
    // in all, so a piece with a 300 ms tween would otherwise have come to rest long before it.
    tween::to(piece, {.time = Millis(randomReal(300, 1500)),
                      .y = randomReal(0, 640),
                      .rotation = randomReal(-180, 180),
                      .transition = easing::outBack,
                      .iterations = kForever});
  }
  newEmitter(layer, {.textureFileName = "images/share/star_.png",
                     .maxParticles = 200,
                     .particleLifespan = 1,
                     .angleVariance = 180,
                     .speed = 150,
                     .speedVariance = 60,
                     .gravityy = 120,
                     .startParticleSize = 24,
                     .finishColorAlpha = 0})
      .at(480, 320);
  const Shape spinner = newCircle(layer, 60).at(200, 200).tinted(Color::hex(0xf4a300));
  // The handler runs after busyScreen has returned, so it holds its own copy of spinner. Its
  // random time is drawn when the touch begins, not when the screen is built, which makes the
  // input part of what must repeat.
  spinner.onTouch([spinner](const TouchEvent& touch) {
    if (touch.began()) tween::to(spinner, {.time = Millis(randomReal(200, 900)), .xScale = 2, .rotation = 360});
    return kConsume;
  });
}

std::vector<std::string> play(const fs::path& folder, std::uint64_t seed) {
  platform::DesktopOptions options{
      .dataFolder = (folder / "data").string(), .resourceFolder = std::getenv("FABLEWICK_RESOURCES"), .seed = seed};
  // The session has to be open before busyScreen builds on its stage. ADD_FAILURE does not stop
  // the function, so a failed opening returns no frames.
  auto opened = drive::Session::open(options);
  if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
  if (!std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) return {};
  drive::Session& session = *std::get<std::unique_ptr<drive::Session>>(opened);

  busyScreen();
  std::vector<std::string> frames;
  // One shot follows each command. The press at 200 200 lands on the spinner's centre, and the
  // last wait lets its turn show.
  const char* script[] = {"wait 400", "down 200 200", "move 260 230", "up 260 230", "wait 750"};
  for (const char* command : script) {
    session.run(command);
    // Both runs with seed 7 write the same names, such as frame-7-0.png, so each shot is read into
    // memory before the next run overwrites it.
    const fs::path shot = folder / fmt::format("frame-{}-{}.png", seed, frames.size());
    session.run("shot " + shot.string());
    frames.push_back(bytesOf(shot));
  }
  return frames;
}

TEST(Determinism, TheSameSeedAndScriptGiveTheSameFrames) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("fablewick-determinism-{}", ::getpid());
  fs::create_directories(folder);
  const auto first = play(folder, 7);
  const auto again = play(folder, 7);
  const auto other = play(folder, 8);
  // The frames are already in memory, and a failing ASSERT below would return before a later
  // cleanup.
  fs::remove_all(folder);

  ASSERT_EQ(first.size(), 5u);
  for (std::size_t frame = 0; frame < first.size(); ++frame) {
    EXPECT_FALSE(first[frame].empty()) << "frame " << frame;
    EXPECT_EQ(first[frame], again[frame]) << "frame " << frame;
  }
  EXPECT_NE(first.back(), other.back()) << "another seed should give another screen";
}

}  // namespace
