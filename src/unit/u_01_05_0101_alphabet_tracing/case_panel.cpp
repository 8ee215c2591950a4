/*
 * Holds all 52 letter pictures, capitals and small ones, hidden and stacked in one panel, so that
 * a change of letter or case only hides and shows.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/case_panel.hpp"

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"

namespace app::unit::alphabet_tracing {

CasePanel::CasePanel() {
  const Shape backdrop = newRoundedRect(view(), 1, 1, 30).tinted({0, 0, 0, 0.3});
  for (int n = 1; n <= 26; ++n) {
    for (auto [letters, kind] : {std::pair{&upper_, "u"}, std::pair{&lower_, "l"}}) {
      const Shape letter =
          newImage(view(), std::string(qoxImgPath) + "az_" + kind + "_3_" + std::to_string(n) + ".png").hidden();
      f_objScaleToPixelSize(letter, 90);
      (*letters)[n - 1] = letter;
    }
  }
  arrow_ = newImage(view(), std::string(imagesPath) + "arrow_19.png").scaled(2);
  // Measured after the pictures and the arrow are in, because the backdrop begins as a mere 1 by 1
  // and takes its size from here.
  const Vec2 size = view().size();
  backdrop.setSize(size.x, size.y);
  view().at(screenLeft + 0.6 * size.x, screenBottom - 0.6 * size.x - 60);
}

void CasePanel::fun_arrowRotation() { tween::to(arrow_, {.time = 300ms, .rotation = arrow_.rotation() + 90}); }

void CasePanel::fun_inVisible() {
  for (std::size_t i = 0; i < upper_.size(); ++i) {
    upper_[i].hide();
    lower_[i].hide();
  }
}

void CasePanel::fun_showAlphabet(int letter, bool upper) {
  // Clears both cases first, so one letter at most is up whatever was shown before.
  fun_inVisible();
  (upper ? upper_ : lower_)[static_cast<std::size_t>(letter - 1)].show();
}

}  // namespace app::unit::alphabet_tracing
