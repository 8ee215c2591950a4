/*
 * Describes the tracing-level setting, brings its stored file up to the current version and reads
 * the level back. prepareDataSet() loads the file, lets upgradedDataSet() decide whether anything
 * has to be written, and saves the result; traceLevel() asks for the setting anew on each call and
 * falls back to the default.
 */
#include "src/unit/u_01_05_0010_word_explorer/trace_level.hpp"

#include <string>

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kVersion = 1;
constexpr int kDefaultLevel = 3;

// Item indices count from 1, so 0 is out and 5 is the last of five.
bool inRange(const qox::SettingEntry& entry, int index) {
  return index >= 1 && index <= static_cast<int>(entry.t_itemValue.size());
}

}  // namespace

qox::SettingDataSet defaultDataSet() {
  qox::SettingEntry level{.title = "Word Trace Level",
                          .isVisible = true,
                          .t_itemStr = {"E", "D", "C", "B", "A"},
                          .t_itemValue = {1, 2, 3, 4, 5},
                          .defaultItemIndex = kDefaultLevel};
  std::vector<std::string> pictures;
  for (const char* name : {"rabbit_c3_1.png", "cat_c3_2.png", "dog_shiba_inu_c3_1.png", "horse_c3_1.png",
                           "tiger_c3_1.png", "lion_c3_1.png", "hippo_c3_1.png", "elephant_c3_1.png"}) {
    pictures.push_back(std::string(qox::qoxImgPath) + name);
  }
  level.t_itemImagePath = pictures;
  return {.verNum = kVersion, .settings = {{std::string(kLevelKey), level}}};
}

std::optional<qox::SettingDataSet> upgradedDataSet(const std::optional<engine::Json>& stored) {
  qox::SettingDataSet fresh = defaultDataSet();
  if (!stored || !stored->is_object()) return fresh;
  const qox::SettingDataSet old = qox::SettingDataSet::read(*stored);
  // A set of this version or a newer one is left alone, so a changed default set reaches stored
  // files only if kVersion is raised too.
  if (old.verNum >= kVersion) return std::nullopt;
  for (auto& [key, entry] : fresh.settings) {
    const auto found = old.settings.find(key);
    if (found == old.settings.end()) continue;
    const auto& kept = found->second;
    if (kept.recordItemIndex && inRange(entry, *kept.recordItemIndex)) {
      entry.recordItemIndex = kept.recordItemIndex;
      // The value comes from the fresh list, not the stored one, so a kept index takes on whatever
      // the new version gives it.
      entry.setValue = entry.valueAt(*kept.recordItemIndex);
    }
  }
  return fresh;
}

void prepareDataSet() {
  const qox::table::JsonFile file = qox::table::load(kDataSetFile);
  // A file that is there but cannot be read may be whole: leave it, and trace at the default level.
  if (file.status == qox::table::JsonFile::Status::Unreadable) return;
  const auto upgraded = upgradedDataSet(file.ok() ? std::optional(file.value) : std::nullopt);
  if (!upgraded) return;
  // Unstored, the lesson traces at the level the next ask finds, and the upgrade is tried again next time.
  (void)qox::saveDataSet(*upgraded, kDataSetFile);
  qox::sia_get_setting({.fileNameDataSet = std::string(kDataSetFile), .key = std::string(kLevelKey)});
}

int traceLevel() {
  const auto value =
      qox::sia_get_setting({.fileNameDataSet = std::string(kDataSetFile), .key = std::string(kLevelKey)});
  // Only a whole number counts: a missing value, the text "4" or the number 6 all give 3.
  const int level = value && value->is_number_integer() ? value->get<int>() : kDefaultLevel;
  return level >= 1 && level <= 5 ? level : kDefaultLevel;
}

}  // namespace app::unit::word_explorer
