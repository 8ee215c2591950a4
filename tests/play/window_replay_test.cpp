// A window's session, its input given through the windowed program's own funnel with a journal, played again from
// that journal by the driver on a fresh folder: the same screen at the end and the same stored files.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "drive/session.hpp"
#include "launch_input.hpp"
#include "tests/play/consent_steps.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The test opens two sessions under one temporary folder, each in its own subfolder, so neither
// reads what the other stored. Both sessions live in inner blocks of the test body and are gone
// before the destructor removes the folder.
class WindowReplay : public ::testing::Test {
 public:
  ~WindowReplay() override { fs::remove_all(folder); }

 protected:
  // The process id in the name keeps test programs that run at the same time out of each other's
  // files.
  WindowReplay() : folder(fs::temp_directory_path() / fmt::format("fablewick-replay-{}", ::getpid())) {}

  std::unique_ptr<drive::Session> open(const std::string& data) {
    // The seed and clock must equal those given to `journalHeader` and those in the command line
    // the test looks for; all three places change together.
    platform::DesktopOptions options{.dataFolder = (folder / data).string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .seed = 4242,
                                     .clock = 1712345678};
    auto opened = drive::Session::open(options);
    // ADD_FAILURE only records the complaint, since a fatal assertion cannot stand in a function
    // that returns a value. The caller gets null and must stop on it.
    if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
    return std::holds_alternative<std::unique_ptr<drive::Session>>(opened)
               ? std::move(std::get<std::unique_ptr<drive::Session>>(opened))
               : nullptr;
  }

  // Every stored file under the data folder's two folders, by its path there.
  std::map<std::string, std::string> storedFiles(const std::string& data) const {
    std::map<std::string, std::string> files;
    for (const char* kept : {"documents", "support"}) {
      for (const auto& entry : fs::recursive_directory_iterator(folder / data / kept)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // Keys are relative to the session's own folder, such as "support/privacyPolicy", so the
        // maps of two sessions can be compared directly.
        files[fs::relative(entry.path(), folder / data).string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    }
    return files;
  }

  fs::path folder;
};

TEST_F(WindowReplay, TheJournalOfAWindowPlaysAgainToTheSameScreenAndFiles) {
  std::ostringstream journal;
  json windowEnd;
  {
    const auto window = open("window");
    ASSERT_TRUE(window);
    journal << launch::journalHeader({.width = 960, .height = 640, .seed = 4242, .clock = 1712345678});
    launch::InputFunnel funnel(window->app().engine(), &journal);
    const auto frames = [&funnel](int count) {
      for (int frame = 0; frame < count; ++frame) funnel.step();
    };
    // Looks go straight to the session, past the funnel that holds the journal.
    const auto look = [&window](const std::string& command) { return json::parse(window->run(command)); };
    const auto touch = [&funnel](platform::TouchPhase phase, double x, double y) {
      funnel.deliver(platform::TouchInput{.phase = phase, .x = x, .y = y});
    };
    // Boxes are left, top, right, bottom: 100, 200, 180, 240 is clicked at 140, 220.
    const auto click = [&](const json& box) {
      const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
      const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
      touch(platform::TouchPhase::Began, x, y);
      frames(5);
      touch(platform::TouchPhase::Ended, x, y);
      frames(7);
    };

    frames(271);  // The splash, to the policy.
    ASSERT_EQ(look("look")["scene"], "src.scene_privacyPolicy");
    funnel.deliver(platform::WheelInput{.x = 480.5, .y = 400.25, .lines = 2});  // A wheel reads on a little.
    frames(2);
    // A mouse drags in uneven steps at points between pixels, a frame or two apart.
    for (int push = 0; push < 20 && !play::agreeButton(look); ++push) {
      touch(platform::TouchPhase::Began, 480.25, 520.5);
      for (int step = 1; step <= 10; ++step) {
        // Thirds have no exact decimal form, so the journal must write points finely enough for
        // the replay to drag alike. The tenth step ends at height 520.5 - 317 = 203.5, where the
        // touch then lifts.
        touch(platform::TouchPhase::Moved, 480.25 + step / 3.0, 520.5 - 31.7 * step);
        // Two frames after an odd step and one after an even step.
        frames(1 + step % 2);
      }
      touch(platform::TouchPhase::Ended, 484, 203.5);
      frames(90);
    }
    // Asked again because the loop also ends after twenty drags without the button.
    const std::optional<json> agree = play::agreeButton(look);
    ASSERT_TRUE(agree);
    const std::optional<json> tickBox = play::tickBoxBeside(look, *agree);
    ASSERT_TRUE(tickBox);
    // Both boxes were read before this click, so ticking must not move the agree button.
    click((*tickBox)["box"]);
    click((*agree)["box"]);
    frames(200);
    funnel.deliver(platform::KeyInput{.name = "back", .isDown = true});
    frames(3);
    funnel.deliver(platform::KeyInput{.name = "back", .isDown = false});
    funnel.deliver(platform::TextInput{.text = "a b "});
    // Frames are stepped while suspended too, and the replay has to arrive at the same time in
    // spite of them.
    funnel.deliver(platform::SuspendInput{});
    frames(30);
    funnel.deliver(platform::ResumeInput{});
    frames(301);
    EXPECT_FALSE(funnel.deliver(platform::ResizeInput{.width = 1136, .height = 640}));
    EXPECT_TRUE(funnel.deliver(platform::QuitInput{}));
    frames(13);
    funnel.end();
    windowEnd = look("look");
    ASSERT_EQ(windowEnd["scene"], "src.scene_fablewicks.scene_game_alphabet") << "the policy was agreed to";
  }

  const std::string lines = journal.str();
  EXPECT_TRUE(lines.starts_with("# ")) << lines;
  EXPECT_NE(lines.find("fablewick-drive --seed 4242 --clock 1712345678 --size 960x640 < "), std::string::npos);
  // The line breaks on both sides pin the whole line: with its last space trimmed it would not
  // match.
  EXPECT_NE(lines.find("\ntype a b \n"), std::string::npos) << "a typed text keeps its spaces";
  EXPECT_NE(lines.find("\nwheel 480.5 400.25 2\n"), std::string::npos) << lines;
  json replayEnd;
  {
    const auto replay = open("replay");
    ASSERT_TRUE(replay);
    std::istringstream commands(lines);
    // `getline` takes off only the line break, so the typed text keeps its last space. The header
    // line is run as well and must be answered without an error.
    for (std::string line; std::getline(commands, line);) {
      const json answer = json::parse(replay->run(line));
      ASSERT_FALSE(answer.contains("error")) << line << ": " << answer["error"];
    }
    replayEnd = json::parse(replay->run("look"));
  }
  EXPECT_EQ(replayEnd["ms"], windowEnd["ms"]);
  EXPECT_EQ(replayEnd["scene"], windowEnd["scene"]);
  EXPECT_EQ(replayEnd["objects"], windowEnd["objects"]);
  const auto stored = storedFiles("window");
  // Without this, two sessions that stored nothing would compare as equal.
  EXPECT_TRUE(stored.contains("support/privacyPolicy"));
  EXPECT_EQ(storedFiles("replay"), stored);
}

}  // namespace
