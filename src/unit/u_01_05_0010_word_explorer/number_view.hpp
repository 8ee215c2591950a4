#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"

namespace app::unit::word_explorer {

// The number words one to twenty, for 1 to 20.
const std::string& numberWord(int number);

// Where the counting pictures of a number stand in the counting area, and how large each is.
struct CountingLayout {
  double pixelSize;
  double badgeOffset;  // The badge's distance left and down from the picture's centre.
  std::vector<Vec2> places;
};
CountingLayout countingLayout(int count);

// Counting from one to twenty: a column of the numbers and, for the chosen one, that many copies of one picture,
// which the child counts by tapping, each badge and the title saying how many so far.
class NumberView final : public ExplorerView {
 public:
  explicit NumberView(ViewHost host);

  // The count walk: each number chosen and its pictures counted one a second, 20 followed by 1.
  void startWalk() override;

 private:
  struct NumberCard {
    Group card;
    Shape rect_bg;
  };
  struct CountingPicture {
    Group picture;
    qox::Plate g_tc_num;
    bool counted = false;
  };

  void fun_sv_leftArea_touchTarget(int number);
  void fun_make_view_rightArea(int count);
  void fun_touchBegan_g_img_textNum(std::size_t index);
  void showTitle(const std::string& word);
  void spellTitle();
  void numberStep();

  Ref<qox::ScrollView> sv_leftArea_;
  std::vector<Object> leftArea_t_children_;
  std::vector<NumberCard> cards_;
  std::optional<int> currentNum_;
  std::string currentTitleWord_;
  Group g_rightArea_view_;
  Group titleGroup_;
  qox::GlyphWord title_;
  std::vector<CountingPicture> t_g_img_textNum_;
  int countSeveral_ = 0;
};

}  // namespace app::unit::word_explorer
