// A seeded random toddler over every scene of the table: nothing crashes, nothing is missing, no screen traps it.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "endurance/child_process.hpp"
#include "endurance/leave_check.hpp"
#include "endurance/toddler_run.hpp"
#include "qox/globals/var.hpp"

namespace {

namespace fs = std::filesystem;

fs::path scratch(std::string_view name) {
  return fs::temp_directory_path() / fmt::format("fablewick-{}-{}", name, ::getpid());
}

std::vector<std::string> stream(std::uint64_t seed, int count) {
  endurance::Toddler toddler(seed, {"src.a", "src.b"});
  std::vector<std::string> commands;
  commands.reserve(static_cast<std::size_t>(count));
  for (int command = 0; command < count; ++command) commands.push_back(toddler.next());
  return commands;
}

TEST(Toddler, TheSameSeedGivesTheSameStream) {
  EXPECT_EQ(stream(5, 2000), stream(5, 2000));
  EXPECT_NE(stream(5, 2000), stream(6, 2000));
}

// Screens where this seed's toddler still gets stuck, each awaiting its mend; tools/toddler, which knows of none,
// replays them.
const std::set<std::string, std::less<>> kKnownTraps = {};

TEST(Toddler, TwentyThousandEventsBreakNothing) {
  const fs::path folder = scratch("toddler");
  const auto fault = endurance::playToddler({.seed = 20261229,
                                             .events = 20000,
                                             .folder = folder,
                                             .resources = std::getenv("FABLEWICK_RESOURCES"),
                                             .knownTraps = kKnownTraps,
                                             .progress = [](std::string_view line) { fmt::print("{}\n", line); }});
  EXPECT_FALSE(fault) << fault->what << "\nreplay: " << fault->replay << "\n" << fault->script;
  if (!fault) fs::remove_all(folder);
}

// A data folder that refuses every write from the start, over lives that begin in every scene: the toddler plays on,
// no stored byte changes and the till never rings for a purchase that cannot be on file.
TEST(Toddler, AReadOnlyFolderKeepsEveryByteOverWholeLives) {
  const fs::path folder = scratch("read-only");
  const auto fault = endurance::playToddler({.seed = 20260417,
                                             .events = 3000,
                                             .eventsPerLife = 500,
                                             .folder = folder,
                                             .resources = std::getenv("FABLEWICK_RESOURCES"),
                                             .knownTraps = kKnownTraps,
                                             .failWrite = "1+:refused"});
  EXPECT_FALSE(fault) << fault->what << "\nreplay: " << fault->replay << "\n" << fault->script;
  if (!fault) fs::remove_all(folder);
}

// A published back button that does nothing: the check must call that a trap, and say how to get there again.
TEST(Toddler, ABackButtonThatLeadsNowhereIsATrap) {
  const fs::path folder = scratch("trap");
  auto opened = endurance::RecordedSession::open({.folder = folder, .resources = std::getenv("FABLEWICK_RESOURCES")});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<endurance::RecordedSession>>(opened));
  endurance::RecordedSession& app = *std::get<std::unique_ptr<endurance::RecordedSession>>(opened);
  app.run("wait 3000");
  const qox::Shape button = qox::newRect(qox::stage(), 80, 80);
  button.onTouch([](const qox::TouchEvent&) { return qox::kConsume; });
  qox::gCurrentBackBtn = button;

  const endurance::LeaveCheck check = endurance::checkLeavable(app);
  ASSERT_TRUE(check.fault);
  EXPECT_NE(check.fault->find("cannot be left"), std::string::npos) << *check.fault;
  EXPECT_NE(app.replay().find(app.script().string()), std::string::npos);
  fs::remove_all(folder);
}

// What a device could do to the files behind the app's back: each must be told as lost, by what was lost.
TEST(Toddler, WhatALifeLosesFromTheStoredFilesIsAFault) {
  struct Case {
    const char* file;
    const char* bytes;
    const char* told;
  };
  const Case cases[] = {
      {"p1_gold_total", "0", "the gold fell by 4260"},
      {"p1_gold_inTheGame", "5000x", "the gold fell by 37"},
      {"recordWordEnglish_v1", R"({"verNum":41,"cat":{"sound":12}})", "the word count apple/sound fell from 9 to 0"},
      {"p1_sticker_data", R"({"airplane":{"isBuy":false,"imgName":"airplane_.png"}})", "airplane is no longer bought"},
      {"p1_monster_data", "{", "p1_monster_data does not parse"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file);
    const fs::path folder = scratch("meddled");
    const auto fault = endurance::playToddler({.seed = 3,
                                               .events = 60,
                                               .folder = folder,
                                               .resources = std::getenv("FABLEWICK_RESOURCES"),
                                               .meddle = [&](const fs::path& documents, long event) {
                                                 if (event == 20)
                                                   std::ofstream(documents / test.file, std::ios::binary) << test.bytes;
                                               }});
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->what.find(test.told), std::string::npos) << fault->what;
    EXPECT_NE(fault->replay.find("cp -r"), std::string::npos) << "a replay must start on the same stored files";
    fs::remove_all(folder);
  }
}

TEST(Toddler, ALifeThatDiesApartIsToldHow) {
  const endurance::ChildEnd lived = endurance::inChildProcess([] { return std::string("42 events"); });
  EXPECT_EQ(lived.output, "42 events");
  const endurance::ChildEnd died = endurance::inChildProcess([]() -> std::string {
    std::raise(SIGKILL);
    return "";
  });
  EXPECT_FALSE(died.output);
  EXPECT_NE(died.death.find("signal 9"), std::string::npos) << died.death;
}

}  // namespace
