/*
 * Reads a documents folder into a Progress, names what went down between two of them, and writes a
 * sample folder to start from. A missing file reads as nothing earned yet, while one that is there
 * but malformed becomes a fault, and reading goes on with the rest. Counters are bare numbers and
 * records are JSON objects, so each kind has its own reader over the same raw bytes. The file
 * names are shared by reading and writing, which keeps the sample readable here.
 */
#include "endurance/stored_progress.hpp"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace endurance {
namespace {

namespace fs = std::filesystem;

// Nothing when the file cannot be opened, so that callers can tell a missing file from an empty
// one.
std::optional<std::string> bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// Three outcomes: a missing file is 0, a number is its value, and anything else is nothing. The
// number must fill the whole file, so "37" reads as 37, while "37x", "37" with a line break after
// it, and an empty file are all refused.
std::optional<double> counterIn(const fs::path& file) {
  const auto bytes = bytesOf(file);
  if (!bytes) return 0.0;
  double value = 0;
  const auto [end, error] = std::from_chars(bytes->data(), bytes->data() + bytes->size(), value);
  if (error != std::errc() || end != bytes->data() + bytes->size()) return std::nullopt;
  return value;
}

// The record as an object; nothing when it is there and is none.
std::optional<nlohmann::json> recordIn(const fs::path& file) {
  const auto bytes = bytesOf(file);
  if (!bytes) return nlohmann::json::object();
  // With exceptions off, broken JSON comes back as a discarded value. That is no object either, so
  // it leaves by the same return as an array or a bare number.
  nlohmann::json json = nlohmann::json::parse(*bytes, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  return json;
}

constexpr const char* kPending = "p1_gold_inTheGame";
constexpr const char* kSpendable = "p1_gold_total";
constexpr const char* kWords = "recordWordEnglish_v1";
constexpr const char* kStickers = "p1_sticker_data";
constexpr const char* kMonsters = "p1_monster_data";

}  // namespace

// A malformed counter weighs 0 here without a fault, so a caller that compares two readings sees
// it as a fall in gold.
double goldIn(const fs::path& documents) {
  return counterIn(documents / kPending).value_or(0) + counterIn(documents / kSpendable).value_or(0);
}

StoredProgress readProgress(const fs::path& documents) {
  StoredProgress stored;
  Progress& progress = stored.progress;
  // On a fault the total keeps its default of 0, and the message quotes the bytes found.
  const auto counter = [&](const char* name, double& into) {
    if (const auto value = counterIn(documents / name))
      into = *value;
    else
      stored.faults.push_back(fmt::format("{} is no number: {}", name, bytesOf(documents / name).value_or("")));
  };
  counter(kPending, progress.pendingGold);
  counter(kSpendable, progress.spendableGold);
  const auto record = [&](const char* name) {
    auto json = recordIn(documents / name);
    if (!json) stored.faults.push_back(fmt::format("{} does not parse as a record", name));
    return json.value_or(nlohmann::json::object());
  };
  // Held in named values because items() only refers to its object, which must outlive the loops
  // below. A record at fault is empty here, so its loop adds nothing.
  const nlohmann::json words = record(kWords), stickers = record(kStickers), monsters = record(kMonsters);
  for (const auto& [word, counts] : words.items()) {
    // The record also holds plain values beside its words, such as "verNum":41 in the sample. An
    // entry "cat":{"sound":12,"write":5} becomes "cat/sound" 12 and "cat/write" 5.
    if (!counts.is_object()) continue;
    for (const auto& [kind, count] : counts.items()) {
      if (count.is_number()) progress.wordCounts[word + "/" + kind] = count.get<long long>();
    }
  }
  for (const auto& [id, sticker] : stickers.items()) {
    if (sticker.is_object() && sticker.value("isBuy", false) == true) progress.stickersBought.insert(id);
  }
  for (const auto& [key, monster] : monsters.items()) {
    if (monster.is_object() && monster.contains("captureQuantity") && monster["captureQuantity"].is_number()) {
      progress.captures[key] = monster["captureQuantity"].get<long long>();
    }
  }
  std::error_code error;
  // The error code replaces exceptions: a folder that cannot be opened gives no entries and no
  // fault.
  for (fs::directory_iterator entry(documents, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.find(".damaged") != std::string::npos) stored.faults.push_back(name + " was set aside");
    if (name == "p1_gold_move") stored.faults.push_back("a move between the gold counters was left unfinished");
  }
  return stored;
}

// Compares the sum of both counters, so gold moved from pending to spendable is no fall. From 37 +
// 4260 = 4297 with 200 spent, 4097 passes and 4096 is reported. Entries found only in the later
// progress are not looked at.
std::vector<std::string> whatFell(const Progress& before, const Progress& after, double spent) {
  std::vector<std::string> fell;
  if (after.gold() < before.gold() - spent) {
    fell.push_back(
        fmt::format("gold fell from {} (pending {}, spendable {}) to {} (pending {}, spendable {}), "
                    "{} of it spent",
                    before.gold(), before.pendingGold, before.spendableGold, after.gold(), after.pendingGold,
                    after.spendableGold, spent));
  }
  for (const auto& [word, count] : before.wordCounts) {
    const auto found = after.wordCounts.find(word);
    // An entry that has gone counts as 0, so losing a word with count 9 is reported, but losing
    // one with count 0 is not.
    const long long now = found == after.wordCounts.end() ? 0 : found->second;
    if (now < count) fell.push_back(fmt::format("the word count {} fell from {} to {}", word, count, now));
  }
  for (const std::string& id : before.stickersBought) {
    if (!after.stickersBought.contains(id)) fell.push_back(fmt::format("the sticker {} is no longer bought", id));
  }
  for (const auto& [key, count] : before.captures) {
    const auto found = after.captures.find(key);
    const long long now = found == after.captures.end() ? 0 : found->second;
    if (now < count) fell.push_back(fmt::format("the catches of {} fell from {} to {}", key, count, now));
  }
  return fell;
}

void storeWeeksOfProgress(const fs::path& documents) {
  fs::create_directories(documents);
  const auto put = [&](const char* name, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the file can be read back
    // as soon as this returns.
    std::ofstream(documents / name, std::ios::binary) << bytes;
  };
  // No line break follows the number, since counterIn refuses trailing bytes.
  put(kPending, "37");
  put(kSpendable, "4260");
  put(kWords, R"({"verNum":41,"apple":{"sound":9,"write":3},"ball":{"sound":4},"cat":{"sound":12,"write":5},)"
              R"("dog":{"write":2},"egg":{"sound":1}})");
  put(kStickers, R"({"airplane":{"isBuy":true,"imgName":"airplane_.png"},"ant":{"isBuy":true,"imgName":"ant_.png"},)"
                 R"("apple":{"isBuy":true,"imgName":"apple_2.png"},"alien":{"isBuy":false,"imgName":"alien_12.png"}})");
  put(kMonsters, R"({"monster_1_1":{"key":"monster_1_1","imagesPathName":"images/share/monster_1_1.png","price":200,)"
                 R"("captureQuantity":2,"t_property":{"earth":0,"water":0,"fire":7,"wind":3}},)"
                 R"("monster_1_2":{"key":"monster_1_2","imagesPathName":"images/share/monster_1_2.png","price":200,)"
                 R"("captureQuantity":1,"t_property":{"earth":3,"water":7,"fire":0,"wind":0}}})");
}

}  // namespace endurance
