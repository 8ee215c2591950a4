// The app killed at any write of its progress: each kill lands at another write, and afterwards gold and words are
// at least what they were before, and the stickers and monsters are untouched. Then the whole app, killed as it plays
// the shop's chest, buys stickers and throws at a monster: nothing on file is lost but a price paid, nothing is set
// aside as damaged, and a move between the gold counters cut short is completed at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "drive/session.hpp"
#include "endurance/child_process.hpp"
#include "endurance/stored_progress.hpp"
#include "engine/core/json.hpp"
#include "engine/engine.hpp"
#include "qox/load_qox.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "support/fake_platform.hpp"
#include "tests/play/shop_steps.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStickers = R"({"stickers":[{"id":"zeus","x":120,"y":80}]})";
constexpr const char* kMonsters = R"({"monsters":[{"id":"m1","level":3}]})";

std::string bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// What a lesson writes as a child plays, over and over: gold earned, gold banked, a word heard.
[[noreturn]] void earnForever(testing_support::FakePlatform& fake) {
  engine::Engine engine{fake.platform(), {}};
  qox::loadQOX();
  for (int lesson = 0; lesson < 100000; ++lesson) {
    qox::fst_addLocalNumData(qox::kGoldInTheGame, 1);
    qox::fst_addLocalNumData(qox::kGoldTotal, 1);
    qox::fst_setEnglishWordRecord(qox::kWordRecordFile, "cat", qox::RecordKind::Sound);
  }
  ::_exit(0);  // The parent's folder is not the child's to remove.
}

// Kills the child at the `count`th change to the documents folder: a temporary made, or one renamed into place.
void killAtChange(pid_t child, const fs::path& folder, int count, std::uint32_t change) {
  const int watcher = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watcher, folder.c_str(), change);
  alignas(inotify_event) char buffer[4096];
  for (int seen = 0; seen < count;) {
    const ssize_t got = ::read(watcher, buffer, sizeof buffer);
    if (got <= 0) break;
    for (char* at = buffer; at < buffer + got;
         at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len) {
      ++seen;
    }
  }
  ::kill(child, SIGKILL);
  ::close(watcher);
}

struct Progress {
  double pending = 0, banked = 0;
  long long heard = 0;
};

Progress progressIn(const fs::path& documents) {
  const auto json = engine::parseJson(bytesOf(documents / "recordWordEnglish_v1"));
  Progress progress{.pending = std::stod(bytesOf(documents / "p1_gold_inTheGame")),
                    .banked = std::stod(bytesOf(documents / "p1_gold_total"))};
  if (json && json->contains("cat")) progress.heard = (*json)["cat"].value("sound", 0LL);
  return progress;
}

TEST(KilledWrite, EarlierGoldWordsStickersAndMonstersAreKept) {
  testing_support::FakePlatform fake;
  const fs::path documents = fake.folder / "documents";
  std::ofstream(documents / "p1_gold_inTheGame") << "5";
  std::ofstream(documents / "p1_gold_total") << "40";
  std::ofstream(documents / "recordWordEnglish_v1") << R"({"verNum":2,"cat":{"sound":2}})";
  std::ofstream(documents / "p1_sticker_data") << kStickers;
  std::ofstream(documents / "p1_monster_data") << kMonsters;

  Progress before = progressIn(documents);
  for (int kill = 1; kill <= 16; ++kill) {
    const std::uint32_t change = kill % 2 ? IN_CREATE : IN_MOVED_TO;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) earnForever(fake);
    killAtChange(child, documents, kill, change);
    int status = 0;
    ::waitpid(child, &status, 0);

    const Progress after = progressIn(documents);
    EXPECT_GE(after.pending, before.pending) << "kill " << kill;
    EXPECT_GE(after.banked, before.banked) << "kill " << kill;
    EXPECT_GE(after.heard, before.heard) << "kill " << kill;
    before = after;
  }
  EXPECT_GT(before.banked, 40) << "the kills should have let some writes through";
  EXPECT_EQ(bytesOf(documents / "p1_sticker_data"), kStickers);
  EXPECT_EQ(bytesOf(documents / "p1_monster_data"), kMonsters);
  EXPECT_FALSE(fs::exists(documents / "recordWordEnglish_v1.damaged")) << "a kill left a word record half written";
}

// Stickers not yet bought among the first of the sticker page, by id and picture.
constexpr std::pair<const char*, const char*> kToBuy[] = {
    {"alien", "alien_12.png"},     {"alligator", "alligator_1.png"}, {"ape", "ape_.png"},
    {"apricot", "apricot_1.png"},  {"astronaut", "astronaut_1.png"}, {"ball", "ball_26.png"},
    {"balloon", "balloon_70.png"}, {"baseball", "baseball_1.png"},   {"basketball", "basketball_1.png"},
};

// The app plays the shop round after round until it is killed: a video's reward, the chest, a sticker, a throw. A
// life starts its stickers elsewhere in the list. Each price it is about to pay for a throw goes first to `paid`,
// outside the app's folders, one line each.
[[noreturn]] void playTheShopForever(const fs::path& data, const fs::path& paid, int life) {
  using namespace shop_steps;
  auto shop = openShop(data, 20260107u + unsigned(life), {"adTestMode=true"});
  if (!shop) ::_exit(2);
  std::ofstream log(paid, std::ios::app);
  for (int round = 0; round < 1000; ++round) {
    if (tap(*shop, "text", "Get 200P", 300)) {
      run(*shop, "answer OK");
      for (int second = 0; second < 60 && !find(*shop, "text", "Reward earned"); ++second) run(*shop, "wait 1000");
      tap(*shop, "text", "Close", 500);
    }
    tap(*shop, "text", "GOLD");
    tap(*shop, "image", "images/share/treasure_chest_11.png", 4000);
    buySticker(*shop, std::string("images/share/") + kToBuy[std::size_t(life + round) % std::size(kToBuy)].second);
    if (find(*shop, "image", "qox/qox_images/btn_yes_1.png")) tap(*shop, "image", "qox/qox_images/btn_no_1.png");
    // A sticker a life before bought opens its popup with only the way back, which the rest of the round needs shut.
    if (find(*shop, "image", "images/share/arrow_32.png")) tap(*shop, "image", "images/share/arrow_32.png");
    if (openCapture(*shop) && throwAtTheRings(*shop)) {
      if (const auto result = resultOfThrow(*shop)) {
        log << result->price << std::endl;
        tap(*shop, "text", "OK", 1200);
      }
    }
    tap(*shop, "image", "qox/qox_images/x_.png", 500);  // The game's close, when it is still open.
  }
  ::_exit(0);
}

double paidIn(const fs::path& paid) {
  std::ifstream log(paid);
  double sum = 0;
  for (double price = 0; log >> price;) sum += price;
  return sum;
}

TEST(KilledWrite, TheShopKilledAtEachWriteLosesNothingOnFile) {
  const fs::path data = fs::temp_directory_path() / fmt::format("fablewick-killed-shop-{}", ::getpid());
  const fs::path documents = data / "documents", paid = data / "paid";
  fs::remove_all(data);
  endurance::storeWeeksOfProgress(documents);
  fs::create_directories(data / "support");
  std::ofstream(data / "support" / "privacyPolicy") << "agree";

  endurance::Progress before = endurance::readProgress(documents).progress;
  int movesCutShort = 0;
  constexpr int kKills = 16;  // At one change after another of the first rounds.
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    fs::remove(paid);
    const std::uint32_t change = kill % 2 ? IN_CREATE : IN_MOVED_TO;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) playTheShopForever(data, paid, kill);
    killAtChange(child, documents, 2 + kill, change);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the app ended before its kill";

    endurance::StoredProgress killed = endurance::readProgress(documents);
    const auto move = std::ranges::find(killed.faults, "a move between the gold counters was left unfinished");
    if (move != killed.faults.end()) {
      ++movesCutShort;
      killed.faults.erase(move);
    }
    EXPECT_EQ(killed.faults, std::vector<std::string>{}) << "as the kill left the files";

    // The next start, which completes what the kill cut short.
    const endurance::ChildEnd restart = endurance::inChildProcess([&] {
      auto again = shop_steps::openShop(data);
      return std::string(again ? "" : "the app did not start again");
    });
    ASSERT_EQ(restart.output, std::optional<std::string>("")) << restart.death;
    const endurance::StoredProgress after = endurance::readProgress(documents);
    EXPECT_EQ(after.faults, std::vector<std::string>{}) << "after the next start";
    int bought = 0;
    for (const std::string& id : after.progress.stickersBought) bought += before.stickersBought.contains(id) ? 0 : 1;
    EXPECT_EQ(endurance::whatFell(before, after.progress, 100.0 * bought + paidIn(paid)), std::vector<std::string>{});
    before = after.progress;
  }
  std::printf("%d of %d kills cut a move between the gold counters short\n", movesCutShort, kKills);
  EXPECT_GT(before.stickersBought.size(), 4u) << "the kills should have let some purchases through";
  fs::remove_all(data);
}

}  // namespace
