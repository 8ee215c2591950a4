#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qox/display/mCheckBox.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun_simple_tool/plate.hpp"
#include "qox/interfaces/share_interface_api/modal_panel.hpp"

namespace qox {

struct MultiSelectItem {
  std::string label;  // Shown and handed back exactly as given.
  std::string imgPathName;
};

struct MultiSelectOptions {
  std::vector<MultiSelectItem> tt_children_data = {{"ALPHABETS", std::string(imagesPath) + "alphabet_1.png"}};
  std::vector<Color> itemBgColor = {_M_NAVAJO_WHITE_};  // Card i takes colour i, round the list.
  Color labelTextColor = _xw_b1_3;
  std::string se_touchItem;  // Each sound is the tap sound when empty.
  std::string se_scrollItem;
  std::string se_selectAll;
  std::function<void(const std::vector<std::string>& labels)> onSelectOK;
  Callback onSelectNO;  // OK with nothing ticked; the panel stays.
};

// A sideways list of picture cards to tick, "Select All" and OK, which hands the ticked labels over in list order.
// Its dim backdrop lets touches through to what lies behind.
class MultiSelectPanel : public ModalPanel {
 public:
  explicit MultiSelectPanel(MultiSelectOptions options);

  const std::vector<Ref<CheckBox>>& cards() const { return cards_; }
  Ref<ScrollView> sv_() const { return list_; }
  Plate g_trr_select_all() const { return selectAll_; }
  Plate g_tImg_ok() const { return ok_; }

 private:
  void onSelectAll();
  void onOk();

  MultiSelectOptions options_;
  std::vector<Ref<CheckBox>> cards_;
  Ref<ScrollView> list_;
  Plate selectAll_;
  Plate ok_;
  bool isAllSelected_ = false;
};

Ref<MultiSelectPanel> sia_show_sv_checkBox(MultiSelectOptions options = {});

}  // namespace qox
