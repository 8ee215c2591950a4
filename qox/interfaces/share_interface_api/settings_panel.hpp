#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/share_interface_api/modal_panel.hpp"
#include "qox/interfaces/share_interface_api/setting_data_set.hpp"

namespace qox {

struct SettingsPanelOptions {
  std::string fileNameDataSet = std::string(kDefaultDataSetFile);
  std::optional<SettingDataSet> tt_settingData;  // Used when the file does not load.
  std::optional<double> x;                       // The panel's centre; the screen's without them.
  std::optional<double> y;
};

// A lesson's settings for a grown-up: a strip of titles to pick a setting, and under it that setting's choices as
// tiles. It works on the data set in memory and saves it when OK is pressed, the only way out.
class SettingsPanel : public ModalPanel {
 public:
  explicit SettingsPanel(SettingsPanelOptions options);

  const SettingDataSet& dataSet() const { return dataSet_; }
  const std::string& currentKey() const { return currentKey_; }

 private:
  Object newTitle(const std::string& key, const SettingEntry& entry) const;
  Object newPage(const std::string& key, const SettingEntry& entry);
  struct Choice {
    Group tile;
    Shape outline;  // Green on the choice in force, clear on the others.
  };
  Choice newChoice(const SettingEntry& entry, int index) const;
  void onTitleTapped();
  void onChoice(const std::string& key, int index);

  SettingsPanelOptions options_;
  SettingDataSet dataSet_;
  std::vector<std::string> shownKeys_;
  std::string currentKey_;
  Ref<ScrollView> titles_;
  Ref<ScrollView> pages_;
  std::map<std::string, std::vector<Shape>> outlines_;  // Each page's tile outlines, by setting.
};

Ref<SettingsPanel> sia_show_settingSV(SettingsPanelOptions options = {});

// Keys by their lower-case forms; two equal but for case by byte order, so upper case first.
std::vector<std::string> settingOrder(const SettingDataSet& dataSet);

// Where choice `index` (from 1) of `count` stands on its page, from the page's centre.
std::optional<Vec2> choicePlace(int count, int index);

}  // namespace qox
