// A parent's errands from the hub, by touch alone and over restarts of the app: the grown-ups gate, a language and a
// password that then guards the menu, and eye care from the setting to the rest and out of it.
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "play/hub_fixture.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"

namespace hub_play {
namespace {

constexpr std::string_view kGear = "qox/qox_images/gear_10.png";
constexpr std::string_view kEyeCare = "images/share/girl_eye_care_1.png";
constexpr std::string_view kGateFrame = "qox/qox_images/frame_wood_1.png";
constexpr std::string_view kSleepingChicken = "qox/qox_images/chicken_rest_.png";
constexpr std::string_view kAwakeChicken = "qox/qox_images/chicken_run_1.png";
constexpr std::string_view kLeaveArrow = "qox/qox_images/arrow_43.png";
constexpr std::string_view kSettings = "src.scene_other.scene_setting";
constexpr std::string_view kPassword = "src.scene_other.scene_setPassword";
constexpr std::string_view kEyeCareScene = "src.scene_other.scene_eyeCare";

class ParentJourney : public HubPlay {
 protected:
  std::optional<json> findText(std::string_view text) {
    return find([text](const json& object) { return object.value("text", "") == text; });
  }
  void tapText(std::string_view text, int ms = 100) {
    const std::optional<json> box = findText(text);
    ASSERT_TRUE(box) << '"' << text << "\" is not on screen";
    tap(*box, ms);
  }
  // A child's wrong digits at the password pad leave the hub as it was; erased, the parent's open the settings.
  void enterPassword(std::string_view wrong, std::string_view right) {
    typeDigits(wrong);
    tapText("OK", kSettle);
    EXPECT_EQ(scene(), kHub);
    while (const std::optional<json> erase = findImage("qox/qox_images/arrow_1.png")) tap(*erase);
    typeDigits(right);
    tapText("OK");
    EXPECT_EQ(arrive(), kSettings);
  }
  void typeDigits(std::string_view digits) {
    for (const char digit : digits) tapImage(fmt::format("qox/qox_images/num_7_{}.png", digit));
  }

  // Reads the six numbers the grown-ups gate spells out in letter pictures and presses their keys.
  void solveGate() {
    static const std::regex kLetter(R"(qox/qox_images/az_([ul])_\d+_(\d+)\.png)");
    std::map<long, std::map<double, char>> rows;  // The letters of each line, by their place along it.
    const json seen = run("look");
    for (const json& object : seen["objects"]) {
      std::smatch parts;
      const std::string image = object.value("image", "");
      if (!std::regex_match(image, parts, kLetter)) continue;
      const char first = parts[1] == "u" ? 'A' : 'a';
      const json& box = object["box"];
      rows[std::lround(midY(box) / 20)][midX(box)] = static_cast<char>(first + std::stoi(parts[2]) - 1);
    }
    std::string challenge;
    for (const auto& [row, letters] : rows) {
      std::string line;
      for (const auto& [x, letter] : letters) line += letter;
      if (const std::string digits = digitsOf(line); digits.size() == 6) challenge = digits;
    }
    ASSERT_EQ(challenge.size(), 6u) << "no challenge on screen";
    typeDigits(challenge);
  }
  // The digits that a run of digit names stands for, or nothing when it is not one.
  static std::string digitsOf(std::string_view line) {
    std::string digits;
    while (!line.empty()) {
      int digit = 0;
      while (digit < 10 && !line.starts_with(qox::digitName(digit))) ++digit;
      if (digit == 10) return {};
      digits += static_cast<char>('0' + digit);
      line.remove_prefix(qox::digitName(digit).size());
    }
    return digits;
  }
  static double midX(const json& box) { return (box[0].get<double>() + box[2].get<double>()) / 2; }
  static double midY(const json& box) { return (box[1].get<double>() + box[3].get<double>()) / 2; }

  // The gear lies past the end of the menu's strip, which a parent drags along to find it.
  void tapGear() {
    const std::optional<json> book = findImage("images/share/book_8.png");
    ASSERT_TRUE(book);
    const double x = midX(*book), y = midY(*book);
    run(fmt::format("down {} {}", x, y));
    for (int step = 1; step <= 10; ++step) run(fmt::format("move {} {}", x - step * 40, y));
    run(fmt::format("up {} {}", x - 400, y));
    settle();  // Until the strip has glided to rest.
    tapImage(kGear, kSettle);
  }
  // Arrives at a scene, with the advert that may come first closed.
  std::string arrive() {
    settle();
    closeAdvert();
    return scene();
  }

  std::string scene() { return run("wait 0")["scene"]; }
  json document(std::string_view name) const {
    std::ifstream in(folder / "data" / "documents" / name);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return json::parse(bytes.str(), nullptr, false);
  }
  std::string text(std::string_view name) const {
    std::ifstream in(folder / "data" / "documents" / name);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  double seconds() { return static_cast<double>(clock) + run("wait 0")["ms"].get<double>() / 1000; }
};

TEST_F(ParentJourney, TheGateOpensTheSettingsWhereALanguageAndAPasswordAreChosenThatGuardTheMenuFromThenOn) {
  open();
  tapGear();
  ASSERT_TRUE(findImage(kGateFrame));
  solveGate();
  ASSERT_EQ(arrive(), kSettings);

  tapText("Settings", kSettle);
  tapText("简", kSettle);
  EXPECT_EQ(text("languageCode"), "cn");
  tapText("密码设定");
  ASSERT_EQ(arrive(), kPassword);
  typeDigits("580314580314");
  tapText("OK");
  EXPECT_EQ(arrive(), kSettings);
  EXPECT_EQ(text("parentPassword").find("580314"), std::string::npos);

  // The next day the gear asks for the password, in the language chosen, and nothing else opens it.
  open();
  tapGear();
  EXPECT_TRUE(findText("请输入密码")) << "the password pad, not the grown-ups challenge";
  enterPassword("580315", "580314");
}

// The hub's soap bubbles rise above every screen, but a parent answering the gate sees none drift over its numbers.
TEST_F(ParentJourney, NoBubbleFloatsOverTheOpenGate) {
  open();
  tapImage(kEyeCare, kSettle);
  ASSERT_TRUE(findImage(kGateFrame));
  run("wait 8000");  // A fixed time, not a settle: a dozen bubbles or more set out meanwhile.
  const json seen = run("look");
  bool gateDrawn = false;
  int bubblesOverGate = 0;
  for (const json& object : seen["objects"]) {  // From the bottom up.
    const std::string image = object.value("image", "");
    gateDrawn = gateDrawn || image == kGateFrame;
    if (gateDrawn && image.find("/bubble_") != std::string::npos) ++bubblesOverGate;
  }
  ASSERT_TRUE(gateDrawn);
  EXPECT_EQ(bubblesOverGate, 0);
}

// A password file as another tool or an older version may leave it, with a line end after the digits: those digits
// still open the settings, and a child's other digits do not.
TEST_F(ParentJourney, APasswordStoredWithALineEndAfterItStillOpensTheSettings) {
  putDocument("parentPassword", "1234\n");
  open();
  tapGear();
  ASSERT_TRUE(findText("Please enter password.")) << "the password pad, not the grown-ups challenge";
  enterPassword("4321", "1234");
}

// An empty password file is no password, and one that holds none is set aside: the gate then asks the grown-ups
// question, which a child's taps do not answer and a parent's do.
TEST_F(ParentJourney, APasswordFileThatHoldsNoPasswordBringsTheGrownUpsQuestionBack) {
  for (const std::string_view bytes : {std::string_view(""), std::string_view("\x01\xff garbage")}) {
    SCOPED_TRACE(fmt::format("{} bytes", bytes.size()));
    putDocument("parentPassword", bytes);
    open();
    tapGear();
    EXPECT_FALSE(findText("Please enter password."));
    ASSERT_TRUE(findImage(kGateFrame)) << "the grown-ups question";
    typeDigits("123456");
    EXPECT_EQ(scene(), kHub) << "the wrong answer opens nothing";
    ASSERT_TRUE(findImage(kGateFrame));
    tapImage("qox/qox_images/x.png", kSettle);
    tapGear();
    solveGate();
    EXPECT_EQ(arrive(), kSettings);
  }
}

TEST_F(ParentJourney, EyeCareSetOneDayRestsTheChildTheNextUntilTheRestIsOver) {
  open();
  tapImage(kEyeCare, kSettle);
  solveGate();
  ASSERT_EQ(arrive(), kEyeCareScene);
  tapText("--");
  tapText("OK", kSettle);
  const json set = document("eyeCare");
  ASSERT_EQ(set.value("isOnOrOff", ""), "on");
  const long long playTime = set["playTime"], restTime = set["restTime"];
  ASSERT_GT(playTime, 0);
  ASSERT_GT(restTime, 0);

  // Started again once the play time has run out, the app opens on the rest.
  clock = set["playRecordOsTime"].get<long long>() + 60;
  open();
  ASSERT_TRUE(findImage(kSleepingChicken));
  const json resting = document("eyeCare");
  const long long restEnd = resting["restRecordOsTime"];
  EXPECT_NEAR(static_cast<double>(restEnd), seconds() + static_cast<double>(restTime), 10);

  // A child's tap on the arrow only brings the gate; closed, the rest goes on.
  tapImage(kLeaveArrow, kSettle);
  EXPECT_TRUE(findImage(kGateFrame));
  tapImage("qox/qox_images/x.png", kSettle);
  EXPECT_TRUE(findImage(kSleepingChicken));

  // Started again near its end, the rest keeps its end, wakes the animals, and the arrow then lets the child go.
  clock = restEnd - 20;
  open();
  ASSERT_TRUE(findImage(kSleepingChicken)) << "the rest outlives a restart";
  EXPECT_EQ(document("eyeCare")["restRecordOsTime"], restEnd);
  run("wait 20000");  // A fixed time, not a settle: the rest runs to its end.
  EXPECT_FALSE(findImage(kSleepingChicken));
  EXPECT_TRUE(findImage(kAwakeChicken));
  tapImage(kLeaveArrow, kSettle);
  EXPECT_FALSE(findImage(kAwakeChicken));
  EXPECT_EQ(scene(), kHub);
  const json played = document("eyeCare");
  EXPECT_EQ(played["restRecordOsTime"], 0);
  EXPECT_NEAR(played["playRecordOsTime"].get<double>(), seconds() + static_cast<double>(playTime), 10);
}

// The device's clock set back while the child rests (an hour, a year): started again, the rest still ends after its
// own length, and the arrow then lets the child go with no gate.
TEST_F(ParentJourney, AClockSetBackDuringARestEndsTheRestAfterItsOwnLength) {
  for (const long long jump : {3600LL, 365LL * 86400}) {
    SCOPED_TRACE(fmt::format("set back {} s", jump));
    clock = 1700000000;
    putDocument("eyeCare", fmt::format(R"({{"isOnOrOff": "on", "playTime": 600, "restTime": 600,
                                           "playRecordOsTime": {}, "restRecordOsTime": 0}})",
                                       clock - 60));
    open();
    ASSERT_TRUE(findImage(kSleepingChicken));
    run("wait 120000");  // A fixed time, not a settle: two minutes into the rest.

    clock -= jump;
    open();
    ASSERT_TRUE(findImage(kSleepingChicken)) << "the rest outlives a restart";
    EXPECT_LE(document("eyeCare")["restRecordOsTime"].get<double>(), seconds() + 600);
    run("wait 590000");                        // A fixed time, not a settle: near the rest's end, but before it.
    tapImage(kLeaveArrow, kSettle, 0.3, 0.7);  // A child tries early, off-centre: only the gate comes.
    EXPECT_TRUE(findImage(kGateFrame));
    tapImage("qox/qox_images/x.png", kSettle);
    run("wait 11000");  // A fixed time, not a settle: past the rest's end.
    EXPECT_FALSE(findImage(kSleepingChicken));
    ASSERT_TRUE(findImage(kAwakeChicken));
    tapImage(kLeaveArrow, kSettle, 0.7, 0.35);
    EXPECT_FALSE(findImage(kAwakeChicken));
    EXPECT_EQ(scene(), kHub);
  }
}

}  // namespace
}  // namespace hub_play
