#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace endurance {

// What a child has earned, as the stored files in a documents folder hold it.
struct Progress {
  double pendingGold = 0, spendableGold = 0;
  std::map<std::string, long long> wordCounts;  // By "word/kind", as "cat/sound".
  std::set<std::string> stickersBought;
  std::map<std::string, long long> captures;  // By monster.

  double gold() const { return pendingGold + spendableGold; }
};

struct StoredProgress {
  Progress progress;
  std::vector<std::string> faults;  // A file that does not parse, or one set aside.
};

// The progress on file. A counter that is no number, a record that is no JSON object, a set-aside copy or an
// unfinished move between counters is a fault: from sound files, the app must never leave one.
StoredProgress readProgress(const std::filesystem::path& documents);

// The gold alone, 0 for a counter that is missing or no number.
double goldIn(const std::filesystem::path& documents);

// Each total that went down from `before` to `after`. Gold may fall by `spent`, no more.
std::vector<std::string> whatFell(const Progress& before, const Progress& after, double spent = 0);

// Stored files of a child some weeks in: gold banked and pending, words heard and traced, stickers bought, monsters
// caught, in the shapes the app writes them.
void storeWeeksOfProgress(const std::filesystem::path& documents);

}  // namespace endurance
