/*
 * Builds a frame of four bars and, on request, a totem row over each. barLayouts is the one source
 * of the geometry: layOut applies it to the bars, and the constructor places the rows by it. The
 * order top, bottom, left, right is shared by the layouts, `bars_` and `kGradientWays`, which are
 * matched by index, so a change of order has to be made in all three.
 */
#include "qox/globals/fun_simple_tool/border_frame.hpp"

#include "qox/globals/fun/fills.hpp"
#include "qox/globals/fun_simple_tool/border_totem.hpp"

namespace qox {
namespace {

// Measured from the frame's origin, which is the middle of the framed area.
struct BarLayout {
  Vec2 center;
  Vec2 size;
};

// Top, bottom, left and right, for an area `w` by `h` and bars `s` thick.
std::array<BarLayout, 4> barLayouts(double w, double h, double s) {
  // For an area of 400 by 200 and bars of 45 the top bar is 490 by 45, centred at y -122.5, so its
  // lower edge lies at -100, the area's top.
  return {{{{0, -(h + s) / 2}, {w + 2 * s, s}},
           {{0, (h + s) / 2}, {w + 2 * s, s}},
           {{-(w + s) / 2, 0}, {s, h + 2 * s}},
           {{(w + s) / 2, 0}, {s, h + 2 * s}}}};
}

constexpr std::array<Direction, 4> kGradientWays{Direction::Left, Direction::Right, Direction::Up, Direction::Down};

}  // namespace

BorderFrame::BorderFrame(double w, double h, const BorderOptions& options)
    : w_(w), h_(h), borderSize_(options.borderSize) {
  view().setAnchorChildren(true);
  // The bars start without a size; layOut gives them their real one.
  for (Shape& bar : bars_) bar = newRoundedRect(view(), 0, 0, borderSize_).tinted(options.color);
  layOut();
  if (options.t_totemImagePathName.empty()) return;
  for (const BarLayout& bar : barLayouts(w_, h_, borderSize_)) {
    view().insert(fst_setBorderTotem({.w = bar.size.x,
                                      .h = bar.size.y,
                                      .x = bar.center.x,
                                      .y = bar.center.y,
                                      .rotation = options.rotation,
                                      .sameRotation = options.sameRotation,
                                      .totemSize = borderSize_,
                                      .totemGap = options.borderGap,
                                      .t_totemImagePathName = options.t_totemImagePathName}));
  }
}

void BorderFrame::layOut() {
  const std::array<BarLayout, 4> layouts = barLayouts(w_, h_, borderSize_);
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    bars_[i].setPosition(layouts[i].center);
    bars_[i].setSize(layouts[i].size.x, layouts[i].size.y);
    // The radius follows the thickness, so it has to be set again whenever setSize changes that.
    bars_[i].setCornerRadius(borderSize_);
  }
}

void BorderFrame::applyFillColor(const Color& color) {
  for (const Shape& bar : bars_) {
    bar.setFill(SolidFill{});  // A colour takes the place of a picture or a gradient.
    bar.setFillColor(color);
  }
}

void BorderFrame::setImgFill(const std::string& path) {
  for (const Shape& bar : bars_) f_fillShapeImg(bar, path);
}

void BorderFrame::setGradientFill(const Color& from, const Color& to) {
  for (std::size_t i = 0; i < bars_.size(); ++i) f_fillShpaeGradient(bars_[i], from, to, kGradientWays[i]);
}

void BorderFrame::setSize(double borderSize) {
  // `w_` and `h_` stay as they are, so thicker bars grow outwards and leave the framed area free.
  borderSize_ = borderSize;
  layOut();
}

Ref<BorderFrame> fst_border(double w, double h, const BorderOptions& options) {
  return make<BorderFrame>(stage(), w, h, options);
}

}  // namespace qox
