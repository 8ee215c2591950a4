/*
 * Stacks the tile's parts in the order they are added: backing, picture, optional title, then the
 * frame over them all.
 */
#include "qox/interfaces/share_interface_api/tile_button.hpp"

#include "qox/globals/fun/print.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"

namespace qox {

std::optional<Group> sia_make_btnStyle_1(const TileButtonOptions& options) {
  const auto size = imageSize(options.imgPathName);
  // Leaving here, before the group exists, means a missing picture puts nothing on the stage.
  if (!size) {
    f_print("fun_make_btnUnit >>> img is nil!");
    return std::nullopt;
  }
  // These size the backing, the title and the frame; the picture keeps its own size.
  const double w = options.w.value_or(size->x), h = options.h.value_or(size->y);
  const Group tile = newGroup(stage());
  newRect(tile, w, h).setFill(ImageFill{options.bg_fillImgPathName});
  newImage(tile, options.imgPathName);

  if (options.title) {
    const Group title = newAnchoredGroup(tile);
    const GlyphWord word = sia_make_words(*options.title);
    f_objScaleToPixelSize(word, 0.85 * w);
    word.setFillColor(options.titleColor);
    const Vec2 wordSize = word.size() * word.xScale();
    // Measured after the word is scaled: a word drawn 200 wide gets a plate of 230 and an inner
    // one of 220, which leaves a rim of 5 on each side.
    const Shape plate = newRoundedRect(title, wordSize.x * 1.15, wordSize.y * 1.15, 30);
    newRoundedRect(title, wordSize.x * 1.1, wordSize.y * 1.1, 30)
        .faded(0.5)
        .setFill(ImageFill{options.title_bg_fillImgPathName});
    title.insert(static_cast<Group>(word));
    // Brings the plate flush with the tile's edge: 400 high with a plate of 100 gives 150 from the
    // centre.
    const double edge = (h - plate.height()) / 2;
    if (const auto* place = std::get_if<TitlePlace>(&options.titlePoint)) {
      title.setPosition(0, *place == TitlePlace::Bottom ? edge : -edge);
    } else {
      title.setPosition(std::get<Vec2>(options.titlePoint));
    }
  }

  const auto frame = fst_border(
      w, h,
      {.borderSize = options.borderSize, .color = _LAVENDER_, .t_totemImagePathName = options.t_totemImagePathName});
  tile.insert(frame);
  frame->setGradientFill();
  return tile;
}

}  // namespace qox
