#pragma once

#include <optional>
#include <string>

#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

namespace qox {

struct AutoplayButtonOptions {
  std::string bg_img = std::string(qoxImgPath) + "btn_30.png";
  std::string bg_img_2 = std::string(qoxImgPath) + "btn_23.png";  // While on.
  std::string img = std::string(qoxImgPath) + "btn_re_3.png";
  double bg_xScale = 0.5;
  double bg_yScale = 0.5;
  std::optional<double> x;  // Near the top-right corner without them.
  std::optional<double> y;
};

// The toggle with which a lesson turns its automatic play on and off. It only shows the state; the lesson listens
// for touches and decides what automatic play does.
class AutoplayButton : public Widget {
 public:
  explicit AutoplayButton(const AutoplayButtonOptions& options);

  bool isAutoplay() const { return isAutoplay_; }
  void fun_autoplayOn();   // The active face shows and the icon turns, a full turn every 3 s.
  void fun_autoplayOff();  // Still, upright, on the plain face.

 private:
  Shape active_;
  Shape icon_;
  bool isAutoplay_ = false;
};

Ref<AutoplayButton> sia_make_btn_autoplay(const AutoplayButtonOptions& options = {});

}  // namespace qox
