// Lives of the app on one child's stored files, as a device may treat them: its clock set back or on between lives,
// or its data folder turned read only. Whatever it does, nothing earned is lost and nothing failed is told as done.
#include <fmt/core.h>

#include <map>

#include "endurance/stored_progress.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBoard = "src.unit.u_01_05_0101";
constexpr const char* kShop = "src.scene_other.scene_gift_shop";
constexpr const char* kEyeCareScene = "src.scene_other.scene_eyeCare";
constexpr const char* kTill = "sounds/se/checkout_counter_.mp3";
constexpr const char* kAsleep = "qox/qox_images/chicken_rest_.png";  // The rest overlay's, before and after its end.
constexpr const char* kAwake = "qox/qox_images/chicken_run_1.png";
constexpr const char* kLeave = "qox/qox_images/arrow_43.png";
constexpr std::int64_t kDay = 86400;
constexpr long long kPlayTime = 1800, kRestTime = 600;

// Every file under the folder, by its path there, with its bytes.
std::map<std::string, std::string> bytesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

// The rest a parent set is never longer than its own length, nor the play before it, however the clock moved. While
// a rest runs the stored play end is left as it was: leaving the rest starts a new play period.
void expectEyeCareWithinItsLengths(const nlohmann::json& eyeCare, std::int64_t now) {
  const long long rest = eyeCare.value("restRecordOsTime", 0LL), play = eyeCare.value("playRecordOsTime", 0LL);
  if (rest != 0) {
    EXPECT_LE(rest, now + kRestTime) << "the rest ends after more than its own length";
  } else {
    EXPECT_LE(play, now + kPlayTime) << "the play ends after more than its own length";
  }
}

class StoredLives : public LessonPlay {
 protected:
  void SetUp() override {
    LessonPlay::SetUp();
    endurance::storeWeeksOfProgress(documents());
    fs::create_directories(documents().parent_path() / "support");
    std::ofstream(documents().parent_path() / "support" / "privacyPolicy") << "agree";
  }

  // The app's calendar now, in whole seconds.
  std::int64_t now() { return clock_ + run("wait 0")["ms"].get<std::int64_t>() / 1000; }

  void start(std::int64_t clock, const std::string& failWrite = "") {
    clock_ = clock;
    restart(clock, failWrite);
  }

  // Letter O, one stroke, traced by a finger.
  void traceALetter() {
    enter(kBoard);
    if (showsImage(kAsleep)) {
      // The play time ran out while the device was off: the child rests, no longer than the rest is.
      expectEyeCareWithinItsLengths(Json::parse(document("eyeCare")), now());
      wait(static_cast<int>(kRestTime) * 1000 + 11000);  // The rest's length: the time is what this tests.
      EXPECT_FALSE(showsImage(kAsleep)) << "the rest outlasts its length";
      ASSERT_TRUE(tapPicture(kLeave));
      enter(kBoard);
    }
    const auto tile = findImage("qox/qox_images/az_u_6_15.png");
    ASSERT_TRUE(tile) << "the tiles of the board, in " << scene();
    tap(*tile);
    settle();
    traceBoard();
    settle();
  }

  // Taps the middle of the topmost picture with that path, a little off as a child's finger is; false when none.
  bool tapPicture(const std::string& path) {
    std::optional<Json> found;
    const Json seen = run("look");
    for (const Json& object : seen["objects"]) {
      if (object.value("image", "") == path) found = object;
    }
    if (!found) return false;
    tapAt(midX(*found) + 6, midY(*found) - 4);
    settle();
    return true;
  }

  std::int64_t clock_ = 0;
};

// Each life a minute into a play period of half an hour, or two minutes into its rest; the next life on a clock set
// back or on by an hour or a year. The child plays on and keeps every total. A clock set back shortens nothing that is
// owed, and lengthens nothing either; time gone by with the app closed is no play, and a rest that ran out then
// opens awake.
TEST_F(StoredLives, AClockSetBackOrOnBetweenLivesLosesNothingAndNeverStretchesARest) {
  constexpr std::int64_t kHour = 3600, kYear = 365 * kDay;
  struct Case {
    bool isResting;
    std::int64_t jump;
  };
  const Case cases[] = {{false, -kHour}, {false, -kYear}, {false, kHour}, {false, kYear},
                        {true, -kHour},  {true, -kYear},  {true, kHour},  {true, kYear}};
  std::int64_t clock = 1700000000;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} s on, {}", c.jump, c.isResting ? "resting" : "playing"));
    const long long playEnd = c.isResting ? clock - 120 : clock + kPlayTime - 60;
    const long long restEnd = c.isResting ? clock + kRestTime - 120 : 0;
    writeDocument("eyeCare", fmt::format(R"({{"isOnOrOff": "on", "playTime": {}, "restTime": {},
                                             "playRecordOsTime": {}, "restRecordOsTime": {}}})",
                                         kPlayTime, kRestTime, playEnd, restEnd));
    start(clock);
    ASSERT_EQ(showsImage(kAsleep), c.isResting);
    if (!c.isResting) traceALetter();
    const endurance::Progress before = endurance::readProgress(documents()).progress;

    clock += c.jump;
    start(clock);
    const Json eyeCare = Json::parse(document("eyeCare"));
    expectEyeCareWithinItsLengths(eyeCare, now());
    const bool isAsleep = showsImage(kAsleep), isAwake = showsImage(kAwake);
    if (!c.isResting) {
      EXPECT_FALSE(isAsleep || isAwake) << "a rest for time that was never played";
      EXPECT_EQ(eyeCare.value("restRecordOsTime", -1LL), 0);
      EXPECT_GT(eyeCare.value("playRecordOsTime", 0LL), now()) << "no play time left";
    } else if (c.jump < 0) {
      EXPECT_TRUE(isAsleep) << "the rest goes on";
      wait(static_cast<int>(kRestTime) * 1000 + 11000);  // The rest's length: the time is what this tests.
      EXPECT_FALSE(showsImage(kAsleep)) << "the rest outlasts its length";
    } else {
      EXPECT_TRUE(isAwake) << "the rest ran out while the app was closed";
    }
    if (c.isResting) {
      ASSERT_TRUE(tapPicture(kLeave));
      EXPECT_FALSE(showsImage(kAwake)) << "the arrow lets the child go";
    }
    const double gold = endurance::goldIn(documents());
    traceALetter();
    EXPECT_GT(endurance::goldIn(documents()), gold) << "the letter is paid";
    const endurance::StoredProgress after = endurance::readProgress(documents());
    EXPECT_EQ(after.faults, std::vector<std::string>{});
    EXPECT_EQ(endurance::whatFell(before, after.progress), std::vector<std::string>{});
    clock = now() + kDay;  // The next case on another day.
  }
}

// A data folder that refuses every write from the start: the child plays on, nothing on file changes, and no purchase
// or setting that could not be stored is told as done.
TEST_F(StoredLives, AReadOnlyFolderKeepsEveryFileAndTellsNoFailureAsSuccess) {
  const fs::path data = documents().parent_path();
  start(1700000000);  // A life that writes what a first start writes.
  const std::map<std::string, std::string> kept = bytesUnder(data);
  const endurance::Progress before = endurance::readProgress(documents()).progress;

  start(1700000000 + kDay, "1+:refused");
  traceALetter();
  EXPECT_EQ(scene(), kBoard) << "the lesson goes on";

  enter(kShop);
  ASSERT_TRUE(tapPicture("images/share/treasure_chest_11.png"));
  settle();
  const Json tabs = run("look");
  for (const Json& object : tabs["objects"]) {
    if (object.value("text", "") != "STICKER") continue;
    tapAt(midX(object), midY(object));
    settle();
    break;
  }
  takeSounds();
  ASSERT_TRUE(tapPicture("images/share/alien_12.png")) << "a sticker not yet bought";
  ASSERT_TRUE(tapPicture("qox/qox_images/btn_yes_1.png"));
  EXPECT_EQ(std::ranges::count(takeSounds(), kTill), 0) << "the till rings for a sticker not on file";

  enter(kEyeCareScene);
  const auto off = find([](const Json& object) { return object.value("text", "") == "--"; });
  ASSERT_TRUE(off);
  tap(*off);
  const auto ok = find([](const Json& object) { return object.value("text", "") == "OK"; });
  ASSERT_TRUE(ok);
  takeSounds();
  tap(*ok);
  wait(50);  // Into the shake.
  const auto shaken = find([](const Json& object) { return object.value("text", "") == "OK"; });
  ASSERT_TRUE(shaken) << "OK stays for another try";
  EXPECT_NE(midX(*shaken), midX(*ok)) << "OK shakes";
  settle();
  EXPECT_EQ(std::ranges::count(takeSounds(), "sounds/se/blip01.mp3"), 1);
  EXPECT_EQ(scene(), kEyeCareScene);

  EXPECT_GT(session().files().faultsInjected(), 0) << "nothing tried to write, so the folder was never met";
  const std::map<std::string, std::string> during = bytesUnder(data);
  for (const auto& [path, bytes] : kept) {
    EXPECT_TRUE(during.contains(path)) << path << " was lost";
    if (during.contains(path)) {
      EXPECT_EQ(during.at(path), bytes) << path << " changed";
    }
  }
  EXPECT_EQ(during.size(), kept.size()) << "a file appeared";

  restart(1700000000 + 2 * kDay);  // The folder writable again: the app starts on what was kept.
  const endurance::StoredProgress after = endurance::readProgress(documents());
  EXPECT_EQ(after.faults, std::vector<std::string>{});
  EXPECT_EQ(endurance::whatFell(before, after.progress), std::vector<std::string>{});
}

}  // namespace
