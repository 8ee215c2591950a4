#include "qox/interfaces/share_interface_api/multi_select_panel.hpp"

#include <algorithm>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/effects/click.hpp"

namespace qox {
namespace {

void play(const std::string& sound) { f_audioPlay(sound); }

constexpr double kCard = 300, kGap = 15;

// The cards' side: at rest the list shows whole cards from its leading spacer to the screen's right edge, the last
// stopping half a gap short of it, so that no part of the next (its check box jutting past its edge included) shows.
// They are as many as keeps each no more than a fiftieth larger than its own size, so that a wide screen holds one
// more, each a little smaller.
double cardSide(double leading) {
  const double room = actualW - leading;
  const double cards = std::ceil((room - kGap / 2) / (kCard * 1.02 + kGap));
  return (room - kGap * cards - kGap / 2) / cards;
}

}  // namespace

MultiSelectPanel::MultiSelectPanel(MultiSelectOptions options)
    : ModalPanel(_K_.withAlpha(0.6), /*swallows=*/false), options_(std::move(options)) {
  const double leading = std::max(-screenLeft, 1.0);
  std::vector<Object> children{fst_newHideRect(leading)};
  const std::size_t colours = std::max<std::size_t>(options_.itemBgColor.size(), 1);
  for (std::size_t i = 0; i < options_.tt_children_data.size(); ++i) {
    const MultiSelectItem& item = options_.tt_children_data[i];
    const Ref<CheckBox> card = mCheckBoxImgText(
        {.pixelSize = cardSide(leading),
         .checkBoxPixelSize = 64,
         .bgColor = options_.itemBgColor.empty() ? _M_NAVAJO_WHITE_ : options_.itemBgColor[i % colours],
         .imgPathName = item.imgPathName,
         .text = item.label,
         .textColor = options_.labelTextColor,
         .onComplete = [this] { play(options_.se_touchItem); }});
    // A drag over a card must not tick it: the list's tap does, or a press on the box itself.
    card->setCardToggle(false);
    cards_.push_back(card);
    children.push_back(card);
  }
  children.push_back(fst_newHideRect(std::max(screenRight - 960, 1.0)));

  list_ = view().insert(mScrollView({.x = 0,
                                     .y = 0,
                                     .svW = actualW,
                                     .svH = 300,
                                     .t_children = children,
                                     .gapPixel_children = kGap,
                                     .isOrientation = Orientation::Horizontal,
                                     .hideBackground = true,
                                     .isBounceEnabled = true,
                                     .fun_touchTarget =
                                         [this](const TouchEvent&) {
                                           const auto card = widgetOf<CheckBox>(list_->touchTarget());
                                           if (!card) return;
                                           play(options_.se_touchItem);
                                           card->setState(!card->isOn());
                                         },
                                     .fun_endedSv = [this](const TouchEvent&) { play(options_.se_scrollItem); }}));

  selectAll_ = fst_newTextRoundRect({.objColor = _xw_b2_1,
                                     .objColor2 = _xw_b2_3,
                                     .strokeWidth = 0,
                                     .strokeColor = _xw_1_3,
                                     .text = "Select All",
                                     .textColor = _xw_b1_3});  // Sand on the pale plate would not read.
  view()
      .insert(selectAll_)
      .setPosition(screenRight - centerX - selectAll_.width() * 0.6, screenTop - centerY + selectAll_.height() * 0.6);
  selectAll_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onSelectAll();
    return kConsume;
  });

  ok_ = fst_newTextImg({.imgPathName = std::string(imagesPath) + "btn_155.png", .text = "OK", .textColor = _G_});
  f_objScaleToPixelSize(ok_, 150);
  view().insert(ok_).setPosition(screenRight - centerX - 128, screenBottom - centerY - 128);
  ok_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onOk();
    return kConsume;
  });
}

void MultiSelectPanel::onSelectAll() {
  play(options_.se_selectAll);
  isAllSelected_ = !isAllSelected_;
  selectAll_.obj_.setStrokeWidth(isAllSelected_ ? 6 : 0);
  click_effect_1(selectAll_);
  for (const Ref<CheckBox>& card : cards_) card->setState(isAllSelected_);
}

void MultiSelectPanel::onOk() {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    if (cards_[i]->isOn()) labels.push_back(options_.tt_children_data[i].label);
  }
  if (labels.empty()) {
    if (options_.onSelectNO) options_.onSelectNO();
    return;
  }
  if (options_.onSelectOK) options_.onSelectOK(labels);
  close();
}

Ref<MultiSelectPanel> sia_show_sv_checkBox(MultiSelectOptions options) {
  return make<MultiSelectPanel>(stage(), std::move(options));
}

}  // namespace qox
