// Each stored file damaged in each way a device can leave it: the app still starts, every scene opens, nothing goes
// missing, and the other stored files stay as they were.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "drive/session.hpp"
#include "src/scene_table.hpp"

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

}  // namespace
