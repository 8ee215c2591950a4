// The app killed at any write of its progress: each kill lands at another write, and afterwards gold and words are
// at least what they were before, and the stickers and monsters are untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/json.hpp"
#include "engine/engine.hpp"
#include "qox/load_qox.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "support/fake_platform.hpp"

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

}  // namespace
