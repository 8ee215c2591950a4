#pragma once

#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"

namespace app::unit::word_explorer {

// A category's words as a strip of large pictures on the teal panel. A tap on a picture speaks it, writes it above
// the strip and centres it; a tap on the written word spells it; the trace button traces the chosen word.
class PictureView final : public ExplorerView {
 public:
  PictureView(std::string key, const std::vector<std::string>& words, ViewHost host);

  // The picture walk of autoplay: one picture every 2 s from the one chosen last, round the list without end.
  void startWalk() override;

 private:
  void fun_touchTarget();
  void showTitle(const std::string& word);
  void spellTitle();
  void walkStep();
  int indexOf(Object picture) const;  // Its place in the list, from 1; 0 when it is no picture.

  Ref<qox::ScrollView> strip_;
  std::vector<Object> t_children_;
  Object current_tWbSv_TouchTarget_;
  int current_tWbSv_TouchItemIndex_ = 1;
  std::vector<std::string> words_;
  qox::GlyphWord title_;
};

}  // namespace app::unit::word_explorer
