#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {

struct BorderOptions {
  double borderSize = 45;
  Color color = _S_;
  double borderGap = 6;            // Between the totems.
  std::optional<double> rotation;  // Of the totems, as for a totem row.
  std::optional<double> sameRotation;
  std::vector<std::string> t_totemImagePathName;  // Empty: no totem rows.
};

// Four rounded bars round a `w` by `h` area centred on the frame's origin, each bar's inner edge on the area's edge,
// overlapping in the corners; totem rows, when asked for, lie on top, one a bar. A tint of the frame reaches the bars
// only, so a clear frame keeps its totems.
class BorderFrame : public Widget {
 public:
  BorderFrame(double w, double h, const BorderOptions& options);

  const std::array<Shape, 4>& t_rect() const { return bars_; }  // Top, bottom, left, right.
  double borderSize() const { return borderSize_; }

  void applyFillColor(const Color& color) override;
  void setImgFill(const std::string& path);
  // The colours run round the frame: the top bar leftwards, the bottom rightwards, the left up, the right down.
  void setGradientFill(const Color& from = _O_, const Color& to = _Y_);
  void setSize(double borderSize);  // Lays the bars out again; the totems stay where they are.

 private:
  void layOut();

  double w_;
  double h_;
  double borderSize_;
  std::array<Shape, 4> bars_;
};

// `w` and `h` are the framed area's.
Ref<BorderFrame> fst_border(double w, double h, const BorderOptions& options = {});

}  // namespace qox
