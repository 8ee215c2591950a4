#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/named_shapes.hpp"
#include "src/unit/u_01_05_0010_word_explorer/explorer_view.hpp"

namespace app::unit::word_explorer {

// A thing of a shape that a card can turn into, with the pictures it may show.
struct ShapeThing {
  std::string_view shape;
  std::string_view thing;  // Spoken as it stands: "warning_sign" is the warning sign's sound.
  std::vector<std::string_view> pictures;
};

std::span<const std::string_view> shapeWords();  // In the chip strip's order.
std::vector<ShapeThing> thingsOf(std::string_view shape);

// The shape words as a strip of rainbow chips and, for the chosen shape, a strip of cards of that shape that turn
// into things of that shape, or fill with a pattern when the shape has none.
class ShapeView final : public ExplorerView {
 public:
  explicit ShapeView(ViewHost host);

  // The shape walk: the chip after the chosen one every 2 s, all its cards shown at once, round the strip.
  void startWalk() override;

 private:
  struct Chip {
    Group chip;
    qox::GlyphWord g_word;
    std::string word;
    const Color* _color_bg;
    Shape fg;
  };
  struct ShapeCard {
    Group card;
    qox::NamedShape shape;
    Shape picture;  // Empty for a bare shape.
    std::string shapeImgWord;
    const Color* outline;
  };

  void chipTapped();
  void fun_touchTarget_sv_shapes_word(std::size_t child);
  void refillCards(const Chip& chip);
  void turnCard(const ShapeCard& card, bool speak);
  void walkStep();
  const Chip* chipAt(std::size_t child) const;  // Of the chip strip's child, from 1.

  Ref<qox::ScrollView> sv_shapes_word_;
  std::vector<Object> sv_shapes_word_t_children_;
  std::vector<Chip> chips_;
  std::size_t chosenChild_ = 2;  // The chip strip's target: the first chip at opening.
  std::optional<std::size_t> current_sv_shapes_word_touchTargetIndex_;
  Ref<qox::ScrollView> sv_shapes_;
  std::vector<Object> sv_shapes_t_children_;
  std::vector<ShapeCard> cards_;
};

}  // namespace app::unit::word_explorer
