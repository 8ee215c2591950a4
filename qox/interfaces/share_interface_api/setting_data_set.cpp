/*
 * Turns a lesson's settings file into structs and back, and answers which value is in force for a
 * key. Keys the structs have no field for travel along in `others`, so a load followed by a save
 * keeps them. sia_get_setting loads the file, fills in missing values, saves if it filled any, and
 * only then looks up the key. No data set is held between calls, so each ask loads the file again.
 */
#include "qox/interfaces/share_interface_api/setting_data_set.hpp"

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

using engine::Json;
using engine::jsonField;

// A new field of SettingEntry belongs here as well as in readEntry and writeEntry. Left out here,
// it would stay in `others` too, and an optional cleared in memory would be written back with its
// old value.
constexpr const char* kEntryFields[] = {"title",       "isVisible",        "t_itemStr",
                                        "t_itemValue", "defaultItemIndex", "recordItemIndex",
                                        "setValue",    "t_itemImagePath"};

std::vector<std::string> texts(const Json& json, std::string_view key) {
  std::vector<std::string> list;
  const auto found = json.find(key);
  if (found == json.end() || !found->is_array()) return list;
  // An item that is no string becomes an empty text and is not skipped, so later choices keep
  // their index: ["A", 5, "C"] gives "A", "", "C".
  for (const Json& item : *found) list.push_back(item.is_string() ? item.get<std::string>() : std::string());
  return list;
}

// Only a value that is no object is refused; an object with no fields still gives an entry, with
// an empty title and default choice 1.
std::optional<SettingEntry> readEntry(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  SettingEntry entry;
  entry.title = jsonField<std::string>(json, "title").value_or("");
  entry.isVisible = jsonField<bool>(json, "isVisible");
  entry.t_itemStr = texts(json, "t_itemStr");
  if (const auto values = json.find("t_itemValue"); values != json.end() && values->is_array()) {
    entry.t_itemValue.assign(values->begin(), values->end());
  }
  entry.defaultItemIndex = jsonField<int>(json, "defaultItemIndex").value_or(1);
  entry.recordItemIndex = jsonField<int>(json, "recordItemIndex");
  if (const auto value = json.find("setValue"); value != json.end()) entry.setValue = *value;
  if (json.contains("t_itemImagePath")) entry.t_itemImagePath = texts(json, "t_itemImagePath");
  entry.others = json;
  for (const char* field : kEntryFields) entry.others.erase(field);
  return entry;
}

Json writeEntry(const SettingEntry& entry) {
  // Starts from the unknown keys and lays the known ones over them. Optional fields are written
  // only when set, so an absent one stays absent in the file.
  Json json = entry.others;
  json["title"] = entry.title;
  if (entry.isVisible) json["isVisible"] = *entry.isVisible;
  json["t_itemStr"] = entry.t_itemStr;
  json["t_itemValue"] = entry.t_itemValue;
  json["defaultItemIndex"] = entry.defaultItemIndex;
  if (entry.recordItemIndex) json["recordItemIndex"] = *entry.recordItemIndex;
  if (entry.setValue) json["setValue"] = *entry.setValue;
  if (entry.t_itemImagePath) json["t_itemImagePath"] = *entry.t_itemImagePath;
  return json;
}

}  // namespace

std::optional<Json> SettingEntry::valueAt(int index) const {
  // With three values, indexes 1 to 3 reach elements 0 to 2, while 0 and 4 give nothing.
  if (index < 1 || index > static_cast<int>(t_itemValue.size())) return std::nullopt;
  return t_itemValue[static_cast<std::size_t>(index - 1)];
}

SettingDataSet SettingDataSet::read(const Json& json) {
  SettingDataSet dataSet;
  if (!json.is_object()) return dataSet;
  dataSet.verNum = jsonField<double>(json, "verNum").value_or(0);
  for (const auto& [key, value] : json.items()) {
    if (key == "verNum") continue;
    if (auto entry = readEntry(value)) {
      dataSet.settings.emplace(key, std::move(*entry));
    } else {
      dataSet.others[key] = value;
    }
  }
  return dataSet;
}

Json SettingDataSet::write() const {
  Json json = others;
  json["verNum"] = verNum;
  for (const auto& [key, entry] : settings) json[key] = writeEntry(entry);
  return json;
}

const std::vector<std::string>& defaultChoicePictures() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> kPictures = [] {
    std::vector<std::string> paths;
    for (const char* name : {"rabbit_c3_1.png", "cat_c3_2.png", "dog_shiba_inu_c3_1.png", "horse_c3_1.png",
                             "tiger_c3_1.png", "lion_c3_1.png", "hippo_c3_1.png", "elephant_c3_1.png"}) {
      paths.push_back(std::string(qoxImgPath) + name);
    }
    return paths;
  }();
  return kPictures;
}

std::optional<SettingDataSet> loadDataSet(std::string_view fileName) {
  const table::JsonFile file = table::load(fileName);
  if (!file.ok()) return std::nullopt;
  return SettingDataSet::read(file.value);
}

bool saveDataSet(const SettingDataSet& dataSet, std::string_view fileName) {
  return table::save(dataSet.write(), fileName);
}

std::optional<Json> sia_get_setting(const GetSettingOptions& options) {
  auto dataSet = loadDataSet(options.fileNameDataSet);
  if (!dataSet) return std::nullopt;
  bool isFilled = false;
  // Every setting is filled in, not just the one asked for, so one save covers them all.
  for (auto& [key, entry] : dataSet->settings) {
    if (entry.setValue) continue;
    // With nothing recorded, a default of 2 and the values 5, 10, 15, index 2 is recorded and 10
    // comes into force.
    const int index = entry.recordItemIndex.value_or(entry.defaultItemIndex);
    const auto value = entry.valueAt(index);
    if (!value) continue;  // A choice that is not there: nothing to put in force.
    entry.recordItemIndex = index;
    entry.setValue = *value;
    isFilled = true;
  }
  // The defaults are in force either way; unstored, they are filled in again at the next ask.
  if (isFilled) (void)saveDataSet(*dataSet, options.fileNameDataSet);
  const auto found = dataSet->settings.find(options.key);
  // Checked after the fill, so a call with an empty key returns nothing but still stores the
  // defaults.
  if (options.key.empty() || found == dataSet->settings.end()) return std::nullopt;
  return found->second.setValue;
}

}  // namespace qox
