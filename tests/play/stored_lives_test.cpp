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

// The rest a parent set is never longer than its own length, nor the play before it, however the clock moved.
void expectEyeCareWithinItsLengths(const nlohmann::json& eyeCare, std::int64_t now) {
  const long long rest = eyeCare.value("restRecordOsTime", 0LL), play = eyeCare.value("playRecordOsTime", 0LL);
  if (rest != 0) {
    EXPECT_LE(rest, now + kRestTime) << "the rest ends after more than its own length";
  }
  EXPECT_LE(play, now + kPlayTime) << "the play ends after more than its own length";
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
    wait(5000);  // The splash.
  }

  // Letter O, one stroke, traced by a finger.
  void traceALetter() {
    enter(kBoard);
    if (findImage("qox/qox_images/chicken_rest_.png")) {
      // The play time ran out while the device was off: the child rests, no longer than the rest is.
      expectEyeCareWithinItsLengths(Json::parse(document("eyeCare")), now());
      wait(static_cast<int>(kRestTime) * 1000 + 11000);
      EXPECT_FALSE(findImage("qox/qox_images/chicken_rest_.png")) << "the rest outlasts its length";
      ASSERT_TRUE(tapPicture("qox/qox_images/arrow_43.png"));
      enter(kBoard);
    }
    const auto tile = findImage("qox/qox_images/az_u_6_15.png");
    ASSERT_TRUE(tile) << "the tiles of the board, in " << scene();
    tap(*tile);
    wait(3500);
    traceBoard();
    wait(4000);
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
    wait(1500);
    return true;
  }

  std::int64_t clock_ = 0;
};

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
  wait(500);
  ASSERT_TRUE(tapPicture("images/share/treasure_chest_11.png"));
  wait(5000);
  const Json tabs = run("look");
  for (const Json& object : tabs["objects"]) {
    if (object.value("text", "") != "STICKER") continue;
    tapAt(midX(object), midY(object));
    wait(800);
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
  wait(50);
  const auto shaken = find([](const Json& object) { return object.value("text", "") == "OK"; });
  ASSERT_TRUE(shaken) << "OK stays for another try";
  EXPECT_NE(midX(*shaken), midX(*ok)) << "OK shakes";
  wait(1500);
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
  wait(5000);
  const endurance::StoredProgress after = endurance::readProgress(documents());
  EXPECT_EQ(after.faults, std::vector<std::string>{});
  EXPECT_EQ(endurance::whatFell(before, after.progress), std::vector<std::string>{});
}

}  // namespace
