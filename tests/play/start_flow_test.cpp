// A first start played as a parent would: the splash, the policy read to its end, the box ticked and Agree pressed,
// then the home scene; the next start goes straight home.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "drive/session.hpp"
#include "tests/play/consent_steps.hpp"
#include "tests/play/settle_steps.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kHome = "src.unit.u_00_00_0000";

class StartFlowPlay : public ::testing::Test {
 public:
  ~StartFlowPlay() override { fs::remove_all(folder); }

 protected:
  StartFlowPlay() : folder(fs::temp_directory_path() / fmt::format("fablewick-start-flow-{}", ::getpid())) {}

  std::unique_ptr<drive::Session> open() {
    platform::DesktopOptions options{.dataFolder = (folder / "data").string(),
                                     .resourceFolder = std::getenv("FABLEWICK_RESOURCES"),
                                     .homeScene = std::string(kHome),
                                     .settings = {"adTestMode=true"}};
    auto opened = drive::Session::open(options);
    if (auto* complaint = std::get_if<std::string>(&opened)) ADD_FAILURE() << *complaint;
    return std::holds_alternative<std::unique_ptr<drive::Session>>(opened)
               ? std::move(std::get<std::unique_ptr<drive::Session>>(opened))
               : nullptr;
  }
  static json run(drive::Session& session, const std::string& command) { return json::parse(session.run(command)); }
  static void tap(drive::Session& session, const json& box) {
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    run(session, fmt::format("down {} {}", x, y));
    run(session, fmt::format("up {} {}", x, y));
  }
  // Until the splash has moved on by its timers to `scene` and the app has settled there; the sounds of the way.
  static json arriveAt(drive::Session& session, std::string_view scene) {
    json sounds = json::array();
    play::arriveAt(
        [&](const std::string& command) {
          json answer = run(session, command);
          for (const json& sound : answer["sounds"]) sounds.push_back(sound);
          return answer;
        },
        scene);
    return {{"sounds", sounds}};
  }
  static bool played(const json& answer, std::string_view file) {
    for (const json& sound : answer["sounds"]) {
      if (sound["file"] == file) return true;
    }
    return false;
  }

  fs::path folder;
};

TEST_F(StartFlowPlay, AgreeingOnceLeadsHomeAndTheNextStartSkipsThePolicy) {
  {
    const auto session = open();
    ASSERT_TRUE(session);
    arriveAt(*session, "src.scene_privacyPolicy");
    const auto runHere = [&session](const std::string& command) { return run(*session, command); };
    for (int push = 0; push < 20 && !play::agreeButton(runHere); ++push) play::pushPolicy(runHere);
    const std::optional<json> agree = play::agreeButton(runHere);
    ASSERT_TRUE(agree) << "Agree appears at the end of the policy";
    const std::optional<json> tickBox = play::tickBoxBeside(runHere, *agree);
    ASSERT_TRUE(tickBox);
    tap(*session, (*tickBox)["box"]);
    tap(*session, (*agree)["box"]);
    EXPECT_EQ(play::settle(runHere)["scene"], kHome);
    std::ifstream consent(folder / "data" / "support" / "privacyPolicy");
    std::string stored;
    std::getline(consent, stored);
    EXPECT_EQ(stored, "agree");

    // The home scene's back button must be slid: the key only gives its press.
    run(*session, "key back");
    const json after = play::settle(runHere);
    EXPECT_TRUE(played(after, "sounds/se/select10.mp3"));
    EXPECT_EQ(after["scene"], kHome);

    // Slid onto its target it would go back, but the consent scene is nothing to go back to.
    run(*session, "down 99 66");
    for (int x = 150; x <= 480; x += 30) {
      run(*session, fmt::format("move {} 66", x));
      run(*session, "wait 16");
    }
    const json asked = run(*session, "up 480 66");
    ASSERT_TRUE(asked["alert"].is_object());
    EXPECT_EQ(asked["alert"]["message"], "Exit App!?");
    EXPECT_EQ(run(*session, "answer NO")["scene"], kHome);
    // A fixed time, not a settle: long enough for a quit that the answer had set off.
    EXPECT_FALSE(run(*session, "wait 1000")["quit"].get<bool>());
  }
  const auto again = open();
  ASSERT_TRUE(again);
  const json started = arriveAt(*again, kHome);
  EXPECT_TRUE(played(started, "sounds/os/os_p002_sorvanta.mp3"));
}

// On a desktop the wheel reads the policy: each notch moves the text on, the bar beside it follows, and at the end
// Agree shows. However far it goes, no line shows above the column's top, under "The following:".
TEST_F(StartFlowPlay, TheWheelReadsThePolicyToItsEnd) {
  const auto session = open();
  ASSERT_TRUE(session);
  arriveAt(*session, "src.scene_privacyPolicy");
  const auto runHere = [&session](const std::string& command) { return run(*session, command); };
  const auto shown = [&](std::string_view text) {
    return play::findShown(runHere, [text](const json& object) { return object.value("text", "") == text; });
  };
  const std::optional<json> heading = shown("The following:");
  ASSERT_TRUE(heading);
  const double headingBottom = (*heading)["box"][3];
  const auto firstLine = [&] {
    return play::findShown(runHere, [](const json& object) { return object.contains("clip"); });
  };
  const std::optional<json> before = firstLine();
  ASSERT_TRUE(before);
  EXPECT_GT((*before)["clip"][1].get<double>(), headingBottom + 4) << "the column starts clear of its heading";

  run(*session, "wheel 480 400 1");
  const std::optional<json> after = firstLine();
  ASSERT_TRUE(after);
  EXPECT_LT((*after)["box"][1].get<double>(), (*before)["box"][1].get<double>()) << "a notch reads on";
  EXPECT_FALSE(play::agreeButton(runHere));

  for (int notch = 0; notch < 300 && !play::agreeButton(runHere); ++notch) {
    run(*session, "wheel 480 400 3");
    const json seen = runHere("look");
    for (const json& object : seen["objects"]) {
      if (object.contains("clip")) {
        ASSERT_GT(object["clip"][1].get<double>(), headingBottom) << notch;
      }
    }
  }
  EXPECT_TRUE(play::agreeButton(runHere)) << "the end of the policy brings Agree";
}

}  // namespace
