#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/desktop/render/mesh.hpp"
#include "platform/desktop/render/painter.hpp"
#include "platform/desktop/render/textures.hpp"
#include "platform/draw_list.hpp"

namespace platform::render {

// What the opaque items of a list hide of those drawn before them, and so would paint over pixel for pixel: a sky
// under the hills, scenery under a covering panel, a veil under the cards laid on it. An item wholly hidden is left
// out; one mostly hidden is drawn only within the boxes where it shows. Either way no pixel changes, and a software
// rasteriser saves what it spends most on, filling.
//
// What hides is judged in whole pixels: upright rectangles of one opaque colour or an opaque picture, the body of an
// opaque rounded rectangle, and the bands of rows across which a picture is opaque.
class Culling {
 public:
  // Judges the items from `first` on; those before it are taken as not drawn.
  void judge(std::span<const DrawItem> items, std::size_t first, const Frame& frame, Textures& textures);

  bool isHidden(std::size_t item) const { return hidden_[item]; }
  // The boxes to draw the item within, none when it is drawn whole.
  std::span<const PixelBox> partsOf(std::size_t item) const {
    return std::span(parts_).subspan(ranges_[item].first, ranges_[item].second - ranges_[item].first);
  }
  // What shows of the target through all the items judged, none when it is most of it: where the backdrop under
  // them is drawn. Nothing at all may show.
  std::span<const PixelBox> partsUnder() const { return partsUnder_; }
  bool isUnderHidden() const { return isUnderHidden_; }

 private:
  // The parts of the box that show past the covers, or past the largest of them when all would cut it too finely.
  bool showingParts(const PixelBox& box, const Frame& frame, std::vector<PixelBox>& parts);

  std::vector<PixelBox> covers_, largest_;
  std::vector<bool> hidden_;
  std::vector<PixelBox> parts_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges_;  // Of each item's parts in `parts_`.
  std::vector<PixelBox> partsUnder_, scratch_;
  bool isUnderHidden_ = false;
};

// The parts of `box` that no cover holds, as boxes that do not overlap, added to `parts`; false, leaving `parts` as
// it was, when there would be more than `most` of them.
bool uncoveredParts(const PixelBox& box, std::span<const PixelBox> covers, std::vector<PixelBox>& parts,
                    std::size_t most);

}  // namespace platform::render
