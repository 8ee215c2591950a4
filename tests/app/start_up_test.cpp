/*
 * Starts the app on a faked device and checks what start-up reads, writes, sets and logs. Tests
 * prepare stored files, the device's state or the screen size first, because start() is where they
 * take effect. Calling start() again in a test stands for the next launch with the same files. The
 * later tests damage the stored files one at a time and check that the app still starts and leaves
 * the others as they were.
 */
#include "app/app_fixture.hpp"
#include "qox/globals/fun_simple_tool/language_code.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/toast.hpp"
#include "src/scene_table.hpp"

namespace app {
namespace {

using StartUpTest = AppTest;
using std::string_literals::operator""s;  // NOLINT(misc-unused-using-decls): the damages use it

TEST_F(StartUpTest, TheFirstStartWritesLanguageAndTimeAndTheNextReadsThem) {
  start();
  EXPECT_EQ(contents("languageCode"), "en");
  EXPECT_EQ(contents("firstStartTime"), "1700000000");
  EXPECT_EQ(gV.FIRST_START_TIME, 1700000000);
  EXPECT_EQ(gV.languageCode, "en");

  put("languageCode", "tw");
  // Earlier than the faked clock's 1700000000, so a start that wrote the time again instead of
  // reading it would be noticed.
  put("firstStartTime", "1600000000");
  start();
  EXPECT_EQ(gV.languageCode, "tw");
  EXPECT_EQ(gV.FIRST_START_TIME, 1600000000);
  EXPECT_EQ(contents("languageCode"), "tw");
  EXPECT_EQ(contents("firstStartTime"), "1600000000");
}

TEST_F(StartUpTest, FilesCutOffMidWriteKeepTheirOldContentAndTheNextWriteTheNew) {
  put("languageCode", "cn");
  // A new value goes to a file ending in ".writing" before it takes the real name. A leftover such
  // as this "t" must be ignored on reading and be gone after the next complete write.
  put("languageCode.writing", "t");
  put("firstStartTime", "1650000000");
  put("firstStartTime.writing", "17");
  start();
  EXPECT_EQ(gV.languageCode, "cn");
  EXPECT_EQ(gV.FIRST_START_TIME, 1650000000);
  fst_setLanguageCode("tw");
  EXPECT_EQ(contents("languageCode"), "tw");
  EXPECT_FALSE(std::filesystem::exists(document("languageCode.writing")));
}

TEST_F(StartUpTest, AFreshAppStartsEveryGlobalAfresh) {
  start();
  // These values differ from the ones a start gives, so the checks after the second start() would
  // fail if one were carried over. The button belongs to the first app's stage and must not be
  // kept either.
  gV.OS_PITCH = 2;
  gV.IS_EYE_CARE_SAVER_OPEN = true;
  gCurrentBackBtn = newRect(stage(), 10, 10);
  start();
  EXPECT_EQ(gV.OS_PITCH, 0.9);
  EXPECT_FALSE(gV.IS_EYE_CARE_SAVER_OPEN);
  EXPECT_FALSE(gCurrentBackBtn);
}

TEST_F(StartUpTest, TheSystemsFurnitureIsSetAndAndroidsBarsStayAway) {
  for (const auto& [kind, visibility] :
       {std::pair(platform::System::Simulator, platform::SystemUiVisibility::Default),
        std::pair(platform::System::Ios, platform::SystemUiVisibility::Default),
        std::pair(platform::System::Android, platform::SystemUiVisibility::ImmersiveSticky)}) {
    fake.device.kind = kind;
    // Each of the three is the opposite of what is expected, so the checks pass only if start-up
    // really sets them.
    fake.device.state = {.statusBarHidden = false, .idleTimer = false, .activityIndicator = true};
    start();
    const platform::DeviceUi ui = fake.device.ui();
    EXPECT_TRUE(ui.statusBarHidden);
    EXPECT_TRUE(ui.idleTimer);
    EXPECT_FALSE(ui.activityIndicator);
    EXPECT_EQ(ui.systemUiVisibility, visibility) << static_cast<int>(kind);
  }
}

TEST_F(StartUpTest, WelcomesAndOpensTheSplash) {
  start();
  EXPECT_EQ(Toast::stackLength(), 1);
  EXPECT_EQ(consoleLinesWith("Toast:\tWelcome\t1200"), 1);
  EXPECT_EQ(engine::scenes::currentName(), "src.scene_brandedSplashScreen");
}

TEST_F(StartUpTest, ASceneTheAppLacksIsTemporarilyClosedAndTheAppStays) {
  start();
  frames(60);
  goToScene("src.scene_nowhere");
  frames(60);
  EXPECT_EQ(consoleLinesWith("Toast:\tTemporary closed!"), 1);
  EXPECT_EQ(engine::scenes::currentName(), "src.scene_brandedSplashScreen");
}

TEST_F(StartUpTest, ApplicationEventsAreLogged) {
  start();
  engine().applicationEvent(engine::ApplicationEvent::Suspend);
  engine().applicationEvent(engine::ApplicationEvent::Resume);
  EXPECT_EQ(consoleLinesWith("applicationSuspend"), 1);
  EXPECT_EQ(consoleLinesWith("applicationResume"), 1);
}

TEST_F(StartUpTest, AWideScreenHasNegativeLeftEdgesAndMirroredRightOnes) {
  screenPixels = {1280, 640};
  start();
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 640);
  EXPECT_EQ(centerX, 480);
  // The content of 960 is centred on 1280, which leaves 320 to share: the left edge is at -160 and
  // the right at 960 + 160 = 1120. The heights are equal, so top and bottom stay at 0 and 640.
  EXPECT_EQ(screenLeft, -160);
  EXPECT_EQ(screenTop, 0);
  EXPECT_EQ(actualW, 1280);
  EXPECT_EQ(screenRight, 1120);
  EXPECT_EQ(screenBottom, 640);
  EXPECT_EQ(orientation, "landscape");
  EXPECT_TRUE(onSimulator);
  EXPECT_EQ(consoleLinesWith("-- deviceScreenData()"), 1);
  EXPECT_EQ(consoleLinesWith("screenRight\t\t= 1120"), 1);
}

// Each stored file damaged in turn, the others whole: the app starts and touches none of the others.
struct Damage {
  // Becomes part of the test's name, in which GoogleTest allows no spaces or dashes.
  const char* name;
  // Written as it stands, except that "cut" and "folder" are orders to the test: halve the file's
  // own content, or put a folder in its place.
  std::string bytes;
};

class DamagedFileTest : public AppTest, public ::testing::WithParamInterface<Damage> {};

const std::pair<std::string_view, std::string_view> kWholeFiles[] = {
    {"languageCode", "cn"},     {"firstStartTime", "1650000000"},
    {"parentPassword", "2468"}, {"p1_gold_inTheGame", "40"},
    {"p1_gold_total", "70"},    {"recordWordEnglish_v1", R"({"verNum": 2, "cat": {"sound": 1, "write": 1}})"}};

TEST_P(DamagedFileTest, LeavesTheOtherFilesAloneAndTheAppStarts) {
  for (const auto& [file, bytes] : kWholeFiles) {
    const std::string damaged = std::string(file) + '_' + GetParam().name;
    for (const auto& [name, whole] : kWholeFiles) {
      // remove_all also clears the folder that the round before may have left, which put() could
      // not write over.
      std::filesystem::remove_all(document(name));
      put(name, whole);
    }
    if (GetParam().bytes == "folder") {
      std::filesystem::remove(document(file));
      std::filesystem::create_directory(document(file));
    } else {
      // Half of "1650000000" is "16500", still a number but the wrong one; half of "cn" is "c".
      put(file, GetParam().bytes == "cut" ? bytes.substr(0, bytes.size() / 2) : GetParam().bytes);
    }
    start();
    EXPECT_EQ(consoleLinesWith("Toast:\tWelcome"), 1) << damaged;
    // Which of the two depends on the file damaged: "cn" is what is stored, and "en" is what a
    // first start chooses.
    EXPECT_TRUE(gV.languageCode == "en" || gV.languageCode == "cn") << damaged;
    for (const auto& [name, whole] : kWholeFiles) {
      if (name == file) continue;
      EXPECT_EQ(contents(name), whole) << damaged << " changed " << name;
    }
    // Each round expects exactly one welcome, so the lines of this one must go before the next
    // start.
    fake.console.clear();
  }
}

// Five kinds of damage on six files make thirty starts. The s suffix keeps the garbage whole,
// since a plain literal would end at its zero byte.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Values(Damage{"Empty", ""}, Damage{"CutShort", "cut"},
                                           Damage{"Garbage", "\xff\xfe\x00 garbage"s}, Damage{"WrongType", "[1, 2]"},
                                           Damage{"Unreadable", "folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AFirstStartTimeThatIsNoNumberIsWrittenAnewButAnUnreadableOneIsLeft) {
  put("firstStartTime", "yesterday");
  start();
  EXPECT_EQ(contents("firstStartTime"), "1700000000");

  std::filesystem::remove(document("firstStartTime"));
  std::filesystem::create_directory(document("firstStartTime"));
  start();
  // The time comes from the clock and is used in memory, while the folder in the file's place is
  // neither replaced nor removed.
  EXPECT_EQ(gV.FIRST_START_TIME, 1700000000);
  EXPECT_TRUE(std::filesystem::is_directory(document("firstStartTime")));
}

}  // namespace
}  // namespace app
