// Each stored file damaged in each way a device can leave it: the app still starts, every scene opens, nothing goes
// missing, and the other stored files stay as they were. Then, for the files of a child's progress, the child earns
// and buys on the damaged file: its bytes are kept aside whole, the new file parses and holds what was earned.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "drive/look.hpp"
#include "drive/session.hpp"
#include "endurance/stored_progress.hpp"
#include "src/scene_table.hpp"
#include "support/natural_finger.hpp"
#include "tests/play/shop_steps.hpp"

namespace {

namespace fs = std::filesystem;

struct StoredFile {
  const char* name;
  const char* folder;  // "documents" or "support".
  const char* whole;   // A sound form, to cut short; stored before the start when not damaged.
};

const StoredFile kFiles[] = {
    {"p1_gold_inTheGame", "documents", "12"},
    {"p1_gold_total", "documents", "34"},
    {"recordWordEnglish_v1", "documents", R"({"verNum":3,"cat":{"sound":2,"write":1},"b":{"write":4}})"},
    {"languageCode", "documents", "en"},
    {"firstStartTime", "documents", "1690000000"},
    {"parentPassword", "documents", nullptr},
    {"eyeCare", "documents", nullptr},
    {"dataSet_u_01_05_0010", "documents", nullptr},
    {"p1_sticker_data", "documents", nullptr},
    {"p1_monster_data", "documents", nullptr},
    {"privacyPolicy", "support", nullptr},
};

enum class Damage { Empty, CutShort, Garbage, WrongType, Huge, Folder };

std::string garbage() {
  std::mt19937 random(11);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The damaged bytes, or nothing when a folder takes the file's place.
std::optional<std::string> damaged(const StoredFile& file, Damage damage) {
  const std::string whole = file.whole ? file.whole : R"({"version":1,"items":[1,2,3]})";
  switch (damage) {
    case Damage::Empty: return "";
    case Damage::CutShort: return whole.substr(0, whole.size() / 2);
    case Damage::Garbage: return garbage();
    case Damage::WrongType: return whole.front() == '{' ? R"(["a",1,null])" : R"({"count":12})";
    case Damage::Huge: return std::string(50 << 20, '9');  // A number too long for any type, and 50 MB to read.
    case Damage::Folder: return std::nullopt;
  }
  return "";
}

std::string bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

class StoredFiles : public ::testing::TestWithParam<std::tuple<int, Damage>> {};

TEST_P(StoredFiles, TheAppStartsAndEveryOtherFileIsKept) {
  const StoredFile& file = kFiles[std::get<0>(GetParam())];
  const Damage damage = std::get<1>(GetParam());
  const fs::path data = fs::temp_directory_path() / fmt::format("fablewick-stored-{}", ::getpid());
  fs::remove_all(data);
  fs::create_directories(data / "documents");
  fs::create_directories(data / "support");

  std::map<fs::path, std::string> kept;
  for (const StoredFile& other : kFiles) {
    if (&other == &file || !other.whole) continue;
    const fs::path path = data / other.folder / other.name;
    std::ofstream(path, std::ios::binary) << other.whole;
    kept[path] = other.whole;
  }
  const fs::path target = data / file.folder / file.name;
  if (const auto bytes = damaged(file, damage)) {
    std::ofstream(target, std::ios::binary) << *bytes;
  } else {
    fs::create_directories(target / "inside");  // So that nothing can simply remove it.
  }

  auto opened =
      drive::Session::open({.dataFolder = data.string(), .resourceFolder = std::getenv("FABLEWICK_RESOURCES")});
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(opened)) << std::get<std::string>(opened);
  drive::Session& app = *std::get<std::unique_ptr<drive::Session>>(opened);
  const auto run = [&](const std::string& command) {
    nlohmann::json answer = nlohmann::json::parse(app.run(command));
    EXPECT_TRUE(answer["missing"].empty()) << command << ": " << answer["missing"];
    return answer;
  };
  run("wait 3000");
  for (const std::string& scene : app::sceneNames()) {
    EXPECT_EQ(run("goto " + scene)["scene"], scene);
    run("wait 1500");
  }
  for (const auto& [path, bytes] : kept) EXPECT_EQ(bytesOf(path), bytes) << path.filename() << " was changed";
  fs::remove_all(data);
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<int, Damage>>& info) {
  static const char* const damages[] = {"Empty", "CutShort", "Garbage", "WrongType", "Huge", "Folder"};
  return fmt::format("{}_{}", kFiles[std::get<0>(info.param)].name, damages[int(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(EachFileEachDamage, StoredFiles,
                         ::testing::Combine(::testing::Range(0, int(std::size(kFiles))),
                                            ::testing::Values(Damage::Empty, Damage::CutShort, Damage::Garbage,
                                                              Damage::WrongType, Damage::Huge, Damage::Folder)),
                         nameOf);

// What the app makes of a damaged file of progress once it is next written.
enum class Kept {
  Aside,   // Its bytes are moved to "<name>.damaged" whole, and it starts again from nothing.
  Folder,  // A folder in its place can be neither read nor replaced: it stays, and the gold it would hold stays out.
};

struct DamagedProgress {
  const char* name;
  Damage damage;
  Kept kept;
};

// Even an empty file is set aside, so that a file read as nothing is never one emptied by a fault of the app's own.
// A counter cut short is left out: "12" cut short is "1", a number still, which no reader can tell from a sound one.
const DamagedProgress kDamagedProgress[] = {
    {"p1_gold_inTheGame", Damage::Empty, Kept::Aside},      {"p1_gold_inTheGame", Damage::WrongType, Kept::Aside},
    {"p1_gold_inTheGame", Damage::Garbage, Kept::Aside},    {"p1_gold_inTheGame", Damage::Huge, Kept::Aside},
    {"p1_gold_inTheGame", Damage::Folder, Kept::Folder},    {"p1_gold_total", Damage::Empty, Kept::Aside},
    {"p1_gold_total", Damage::WrongType, Kept::Aside},      {"p1_gold_total", Damage::Garbage, Kept::Aside},
    {"p1_gold_total", Damage::Huge, Kept::Aside},           {"p1_gold_total", Damage::Folder, Kept::Folder},
    {"recordWordEnglish_v1", Damage::Empty, Kept::Aside},   {"recordWordEnglish_v1", Damage::CutShort, Kept::Aside},
    {"recordWordEnglish_v1", Damage::Garbage, Kept::Aside}, {"recordWordEnglish_v1", Damage::WrongType, Kept::Aside},
    {"p1_sticker_data", Damage::Empty, Kept::Aside},        {"p1_sticker_data", Damage::CutShort, Kept::Aside},
    {"p1_sticker_data", Damage::Garbage, Kept::Aside},      {"p1_sticker_data", Damage::WrongType, Kept::Aside},
};

class StoredFilesPlayed : public ::testing::TestWithParam<DamagedProgress> {};

// Traces the first letter of the alphabet board, stroke by stroke, with a wobbly finger of that seed.
void traceTheFirstLetter(drive::Session& app, unsigned seed) {
  std::mt19937 random(seed);
  const auto run = [&](const std::string& command) { return nlohmann::json::parse(app.run(command)); };
  ASSERT_TRUE(shop_steps::tap(app, "image", "qox/qox_images/az_u_6_1.png", 3500)) << "the tile of A";
  for (int stroke = 1; stroke <= 4; ++stroke) {
    const std::string start = std::to_string(2 * stroke - 1);
    bool shown = false;
    for (int tries = 0; tries < 40 && !(shown = shop_steps::find(app, "text", start).has_value()); ++tries) {
      run("wait 250");
    }
    if (!shown) return;
    std::vector<engine::Vec2> points;  // The current stroke's touch circles, which the look lists from its end.
    for (const nlohmann::json& object : drive::touchableIn(run("look"))) {
      if (object.value("shape", "") == "circle" && object["alpha"] == 0.0 && object["tint"][2] == 0.75) {
        points.push_back({shop_steps::midX(object["box"]), shop_steps::midY(object["box"])});
      }
    }
    std::ranges::reverse(points);
    if (points.size() < 2) return;
    const double reach = 75 * (points[1] - points[0]).length() / 13;
    for (const testing_support::FingerStep& step : testing_support::naturalTrace(
             points, {.marker = reach, .reach = reach}, testing_support::FingerStyle::draw(random), random)) {
      const std::string at = fmt::format("{} {}", step.at.x, step.at.y);
      switch (step.kind) {
        case testing_support::FingerStep::Down: run("down " + at); break;
        case testing_support::FingerStep::Move: run("move " + at); break;
        case testing_support::FingerStep::Up: run("up " + at); break;
        case testing_support::FingerStep::Wait: run(fmt::format("wait {}", step.ms)); break;
      }
    }
  }
}

TEST_P(StoredFilesPlayed, TheChildEarnsAndBuysAndTheDamagedBytesAreKept) {
  const DamagedProgress& row = GetParam();
  const StoredFile& file =
      *std::ranges::find_if(kFiles, [&](const StoredFile& f) { return f.name == std::string(row.name); });
  const fs::path data = fs::temp_directory_path() / fmt::format("fablewick-stored-played-{}", ::getpid());
  const fs::path documents = data / "documents";
  fs::remove_all(data);
  endurance::storeWeeksOfProgress(documents);
  fs::create_directories(data / "support");
  std::ofstream(data / "support" / "privacyPolicy") << "agree";
  fs::remove(documents / row.name);
  const endurance::Progress before = endurance::readProgress(documents).progress;  // The damaged file as nothing.
  const std::optional<std::string> bytes = damaged(file, row.damage);
  if (bytes) {
    std::ofstream(documents / row.name, std::ios::binary) << *bytes;
  } else {
    fs::create_directories(documents / row.name / "inside");
  }

  std::vector<std::string> heard;
  {
    auto app = shop_steps::openShop(data);
    ASSERT_TRUE(app);
    shop_steps::run(*app, "goto src.unit.u_01_05_0101");
    shop_steps::run(*app, "wait 2500");
    traceTheFirstLetter(*app, 20260101u + static_cast<unsigned>(row.damage));
    shop_steps::run(*app, "wait 4000");
    shop_steps::run(*app, "goto src.scene_other.scene_gift_shop");
    shop_steps::run(*app, "wait 1500");
    ASSERT_TRUE(shop_steps::tap(*app, "image", "images/share/treasure_chest_11.png", 5000));
    ASSERT_TRUE(shop_steps::buySticker(*app, "images/share/alien_12.png", &heard)) << "a sticker not yet bought";
  }

  endurance::StoredProgress after = endurance::readProgress(documents);
  const fs::path aside = documents / (std::string(row.name) + ".damaged");
  if (row.kept == Kept::Aside) {
    ASSERT_TRUE(fs::is_regular_file(aside)) << "the damaged bytes were lost";
    EXPECT_TRUE(bytesOf(aside) == *bytes) << "the bytes set aside are not those that were damaged";
    std::erase(after.faults, std::string(row.name) + ".damaged was set aside");
  } else {
    EXPECT_FALSE(fs::exists(aside)) << "a folder was set aside";
    std::erase(after.faults, std::string(row.name) + " is no number: ");  // The folder, as this reads it.
  }
  EXPECT_FALSE(fs::exists(documents / (std::string(row.name) + ".damaged2"))) << "set aside more than once";
  EXPECT_EQ(after.faults, std::vector<std::string>{}) << "a file does not parse";

  const bool isBought = after.progress.stickersBought.contains("alien");
  EXPECT_EQ(std::ranges::count(heard, "sounds/se/checkout_counter_.mp3") > 0, isBought)
      << "the till rings exactly when the sticker is on file";
  EXPECT_EQ(endurance::whatFell(before, after.progress, isBought ? 100 : 0), std::vector<std::string>{});
  const auto count = [](const endurance::Progress& progress, const std::string& word) {
    const auto found = progress.wordCounts.find(word);
    return found == progress.wordCounts.end() ? 0 : found->second;
  };
  EXPECT_EQ(count(after.progress, "A/write"), count(before, "A/write") + 1) << "the letter traced is on file";
  if (row.kept == Kept::Aside) {
    EXPECT_EQ(after.progress.gold(), before.gold() + 1 - (isBought ? 100 : 0)) << "the letter's gold is on file";
    EXPECT_EQ(isBought, before.spendableGold + before.pendingGold + 1 >= 100) << "a sticker the gold pays for";
  } else {
    EXPECT_TRUE(fs::is_directory(documents / row.name / "inside")) << "the folder was touched";
  }
  fs::remove_all(data);
}

std::string playedName(const ::testing::TestParamInfo<DamagedProgress>& info) {
  static const char* const damages[] = {"Empty", "CutShort", "Garbage", "WrongType", "Huge", "Folder"};
  return fmt::format("{}_{}", info.param.name, damages[int(info.param.damage)]);
}

INSTANTIATE_TEST_SUITE_P(EarnAndBuy, StoredFilesPlayed, ::testing::ValuesIn(kDamagedProgress), playedName);

}  // namespace
