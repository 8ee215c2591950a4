#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"

namespace app::unit::word_explorer {

// The colours as a strip of paint blobs. A tap on a blob speaks its colour, writes it above the strip, turns the
// blob and centres it; a tap on the written word spells it; the trace button traces the chosen colour.
class ColourView final : public ExplorerView {
 public:
  // `walkedIndex` is the place of the blob chosen last, kept by the scene from one opening of the view to the next.
  ColourView(ViewHost host, std::optional<int>& walkedIndex);

  // The colour walk: one blob every 2 s from the one chosen last, round the strip without end.
  void startWalk() override;

 private:
  struct Blob {
    Object blob;
    std::string word;
  };

  void fun_touchTarget();
  void showTitle(const std::string& word);
  void walkStep();
  int indexOf(Object blob) const;  // From 1; 0 when it is no blob.

  Ref<qox::ScrollView> strip_;
  std::vector<Object> t_children_;
  std::vector<Blob> blobs_;
  Object currentColorTouchTarget_;
  std::optional<int>& currentColorTouchItemIndex_;
  qox::GlyphWord title_;
};

}  // namespace app::unit::word_explorer
