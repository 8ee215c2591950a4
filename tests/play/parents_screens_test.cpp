// The parents' screens played by touch: the language, the parent password and the eye-care times.
#include "play/parents_fixture.hpp"
#include "qox/storage/parent_password.hpp"

namespace play {
namespace {

constexpr std::string_view kSettings = "src.scene_other.scene_setting";
constexpr std::string_view kPassword = "src.scene_other.scene_setPassword";
constexpr std::string_view kEyeCare = "src.scene_other.scene_eyeCare";

TEST_F(ParentsPlay, ALanguageChosenIsStoredAndTheListSpeaksIt) {
  open(kSettings);
  tapText("Settings");
  settle();
  EXPECT_TRUE(findText("Language Setting :"));
  tapText("简");
  settle();
  EXPECT_TRUE(findText("语言设定："));
  EXPECT_TRUE(findText("密码设定"));
  EXPECT_TRUE(findText("Settings")) << "the title keeps the visit's first language";
  EXPECT_EQ(contents("languageCode"), "cn");

  tapText("繁");
  settle();
  EXPECT_TRUE(findText("語言設定："));
  EXPECT_EQ(contents("languageCode"), "tw");
}

// The settings list opens with its first row whole inside the panel, below its top edge and clear of the back button
// in the corner.
TEST_F(ParentsPlay, TheSettingsRowsStandWholeInsideThePanelAndClearOfBack) {
  open(kSettings);
  tapText("Settings");
  settle();
  const std::optional<json> back = findImage("qox/qox_images/btn_26.png");
  ASSERT_TRUE(back);
  const json seen = run("look");
  int rows = 0;
  for (const json& object : seen["objects"]) {
    if (object.value("image", "") != "images/share/btn_36.png") continue;
    ++rows;
    const json& box = object["box"];
    EXPECT_GE(box[1].get<double>(), 80) << "the panel's top edge is at 80";
    EXPECT_GE(box[1].get<double>(), (*back)[3].get<double>()) << "under the back button";
  }
  EXPECT_EQ(rows, 2);
}

// Scrolled to its end, the list shows its last message whole, frame and all, clear of the window's bottom edge.
TEST_F(ParentsPlay, TheLastMessageToParentsCanBeScrolledIntoViewWhole) {
  open(kSettings);
  for (int drag = 0; drag < 6; ++drag) {
    run("down 480 500");
    for (int y = 460; y >= 140; y -= 40) run(fmt::format("move 480 {}", y)), run("wait 16");
    run("up 480 140");
    settle();  // Until the list has glided to rest.
  }
  const json seen = run("look");
  std::optional<json> window, lastText;
  double lowest = 0;
  for (const json& object : seen["objects"]) {
    if (!object.contains("clip") || object.value("shape", "") == "rect") continue;  // The rect is the backdrop.
    window = object["clip"];
    lowest = std::max(lowest, object["box"][3].get<double>());
    if (object.contains("text")) lastText = object["box"];
  }
  ASSERT_TRUE(window && lastText) << "no message";
  EXPECT_LT(lowest, (*window)[3].get<double>());
  EXPECT_GE((*lastText)[1].get<double>(), (*window)[1].get<double>());
}

class SlideBackPlay : public ParentsPlay, public ::testing::WithParamInterface<std::string_view> {};

// Each asks for its button to be slid: the key only presses it.
TEST_P(SlideBackPlay, TheBackKeyLeavesNoParentsScreen) {
  open(GetParam());
  run("key back");
  EXPECT_TRUE(played("sounds/se/select10.mp3"));
  settle();
  EXPECT_EQ(scene(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, SlideBackPlay, ::testing::Values(kSettings, kPassword, kEyeCare));

class PasswordPlay : public ParentsPlay {
 protected:
  void type(std::string_view digits) {
    for (const char digit : digits) tapImage(fmt::format("qox/qox_images/num_7_{}.png", digit));
  }
  double okX() { return midX(*findText("OK")); }
};

TEST_F(PasswordPlay, SixDigitsTypedTwiceAreStoredOnlyAsTheirHash) {
  ::testing::internal::CaptureStderr();
  open(kSettings);
  tapText("Settings");
  settle();
  tapText("Password Setting");
  settle();
  ASSERT_EQ(scene(), kPassword);

  type("739146739146");
  EXPECT_TRUE(findText("******"));
  tapText("OK");
  EXPECT_TRUE(played("sounds/se/select09.mp3"));
  settle();
  EXPECT_EQ(scene(), kSettings);
  EXPECT_TRUE(qox::fst_verifyParentPassword("739146"));
  EXPECT_FALSE(qox::fst_verifyParentPassword("739147"));

  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(console.find("739146"), std::string::npos);
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("739146"), std::string::npos) << file.path();
  }
}

TEST_F(PasswordPlay, AMismatchOrAShortEntryShakesOkAndStoresNothing) {
  open(kPassword);
  const double restX = okX();
  for (const std::string_view digits : {"12345", "123456123457"}) {
    type(digits);
    played("");
    tapText("OK");
    EXPECT_TRUE(played("sounds/se/blip01.mp3")) << digits;
    run("wait 50");  // In the middle of the shake.
    EXPECT_NE(okX(), restX) << digits << ": OK shakes";
    settle();
    EXPECT_EQ(scene(), kPassword);
    EXPECT_FALSE(contents("parentPassword"));
    while (const std::optional<json> erase = findImage("qox/qox_images/arrow_1.png")) tap(erase);
  }
}

TEST_F(PasswordPlay, AFailedStoreShakesOkAndStays) {
  fs::create_directories(documents() / "parentPassword");  // Nothing can be written where a folder stands.
  open(kPassword);
  type("246802468");
  type("024");
  tapText("OK");
  EXPECT_TRUE(played("sounds/se/blip01.mp3"));
  EXPECT_FALSE(played("sounds/se/select09.mp3"));
  settle();
  EXPECT_EQ(scene(), kPassword);
  EXPECT_TRUE(findText("******")) << "both entries stay for another try";
}

TEST_F(ParentsPlay, AnEyeCareChoiceIsSavedOnOk) {
  put("eyeCare", "not a record");  // Read as the default record, and left until OK replaces it.
  open(kEyeCare);
  EXPECT_TRUE(findText("--"));
  EXPECT_FALSE(findText("Rest for")) << "the rest row hides while eye care is off";
  EXPECT_EQ(contents("eyeCare"), "not a record");

  tapText("--");
  EXPECT_TRUE(findText("Rest for"));
  tap(findLowestText("10"));  // The rest picker starts at its first entry, so one tap shows 20.
  tapText("10");              // The play picker, now at 10, steps to 20.
  const double okAt = run("wait 0")["ms"].get<double>() / 1000 + 1700000000;
  tapText("OK");
  EXPECT_TRUE(played("sounds/se/select09.mp3"));

  const json saved = json::parse(contents("eyeCare").value_or("null"));
  EXPECT_EQ(saved["isOnOrOff"], "on");
  EXPECT_EQ(saved["playTime"], 1200);
  EXPECT_EQ(saved["restTime"], 1200);
  EXPECT_NEAR(saved["playRecordOsTime"].get<double>(), okAt + 1200, 2);
  EXPECT_EQ(saved["restRecordOsTime"], 0);
}

// The message starts where the rows below it start, clear of the window's edge.
TEST_F(ParentsPlay, TheEyeCareMessageKeepsTheMarginOfTheRows) {
  open(kEyeCare);
  const auto message =
      find([](const json& object) { return object.value("text", "").starts_with("Every 30 minutes"); });
  const auto label = findText("Play for");
  ASSERT_TRUE(message && label);
  EXPECT_NEAR((*message)[0].get<double>(), (*label)[0].get<double>(), 1);
}

TEST_F(ParentsPlay, AFailedEyeCareSaveShakesOkAndStays) {
  fs::create_directories(documents() / "eyeCare");
  open(kEyeCare);
  tapText("--");
  const double restX = midX(*findText("OK"));
  tapText("OK");
  EXPECT_TRUE(played("sounds/se/blip01.mp3"));
  run("wait 50");  // In the middle of the shake.
  EXPECT_NE(midX(*findText("OK")), restX);
  settle();
  EXPECT_EQ(scene(), kEyeCare);
  EXPECT_TRUE(fs::is_directory(documents() / "eyeCare"));
}

}  // namespace
}  // namespace play
