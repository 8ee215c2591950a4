#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

// A lesson's own settings, which a grown-up changes on the settings panel: each is a list of 2 to 8 choices, one of
// them in force. A lesson keeps them in one JSON file, "dataSet_" followed by its scene name.
namespace qox {

inline constexpr std::string_view kDefaultDataSetFile = "localAppDataSet";

struct SettingEntry {
  std::string title;              // Each "_" shows as a space.
  std::optional<bool> isVisible;  // Absent counts as shown; the panel writes it in.
  std::vector<std::string> t_itemStr;
  std::vector<engine::Json> t_itemValue;
  int defaultItemIndex = 1;  // Indexes count from 1.
  std::optional<int> recordItemIndex;
  std::optional<engine::Json> setValue;
  std::optional<std::vector<std::string>> t_itemImagePath;  // Absent: the eight default animals.
  engine::Json others = engine::Json::object();             // Keys of another version, kept as they were.

  // The value at a 1-based index, when there is one.
  std::optional<engine::Json> valueAt(int index) const;
};

struct SettingDataSet {
  double verNum = 0;
  std::map<std::string, SettingEntry> settings;  // By key.
  engine::Json others = engine::Json::object();

  // Members that are no setting object are kept as they were, untouched.
  static SettingDataSet read(const engine::Json& json);
  engine::Json write() const;
};

// The default picture of each choice, in choice order.
const std::vector<std::string>& defaultChoicePictures();

struct GetSettingOptions {
  std::string fileNameDataSet = std::string(kDefaultDataSetFile);
  std::string key;
};

// The value in force for `key`, filling in and saving every value still missing from the choice recorded or else the
// default one. Nothing without a file or without such a setting.
std::optional<engine::Json> sia_get_setting(const GetSettingOptions& options);

std::optional<SettingDataSet> loadDataSet(std::string_view fileName);
[[nodiscard]] bool saveDataSet(const SettingDataSet& dataSet, std::string_view fileName);

}  // namespace qox
