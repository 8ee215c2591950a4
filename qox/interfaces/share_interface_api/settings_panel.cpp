/*
 * Shows a lesson's settings on a modal panel: a strip of titles above and a strip of pages below,
 * one page of choice tiles for each title. The constructor loads the data set and builds titles
 * and pages in one pass, so that a title's place in its strip leads to its page. Tapping a title
 * scrolls both strips; tapping a choice changes only dataSet_ in memory and moves the outline.
 * Nothing reaches the file until OK is tapped, which saves and then closes the panel.
 */
#include "qox/interfaces/share_interface_api/settings_panel.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace qox {
namespace {

constexpr double kTileW = 210, kTileH = 150;

std::string lower(std::string text) {
  // The character goes in as unsigned because std::tolower is undefined for negative values, which
  // bytes of non-ASCII text can be.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string spaced(std::string text) {
  std::ranges::replace(text, '_', ' ');
  return text;
}

// The setting a title tile stands for.
struct SettingKey {
  std::string key;
};

}  // namespace

std::vector<std::string> settingOrder(const SettingDataSet& dataSet) {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : dataSet.settings) keys.push_back(key);
  // Ignores case, so "apple" comes before "Banana", where a plain comparison would put the capital
  // first. Keys that differ only in case fall back to the plain comparison, which keeps the order
  // fixed.
  std::ranges::sort(keys, [](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
  });
  return keys;
}

// Gives the centre of a choice's tile, measured from the middle of its page. The layouts start at
// two choices, so five choices use row 3; the third of them is {0, 0} there and comes out as {0,
// -40}, since every layout is raised by 40.
std::optional<Vec2> choicePlace(int count, int index) {
  static const std::array<std::vector<Vec2>, 7> kLayouts = {{
      {{-240, 0}, {240, 0}},
      {{-300, 0}, {0, 0}, {300, 0}},
      {{-240, -100}, {240, -100}, {-240, 100}, {240, 100}},
      {{-300, -100}, {300, -100}, {0, 0}, {-300, 100}, {300, 100}},
      {{-300, -100}, {0, -100}, {300, -100}, {-300, 100}, {0, 100}, {300, 100}},
      {{-360, -100}, {-120, -100}, {120, -100}, {360, -100}, {-300, 100}, {0, 100}, {300, 100}},
      {{-360, -100}, {-120, -100}, {120, -100}, {360, -100}, {-360, 100}, {-120, 100}, {120, 100}, {360, 100}},
  }};
  // Must stay ahead of the lookup, which has no bounds check of its own.
  if (count < 2 || count > 8 || index < 1 || index > count) return std::nullopt;
  const Vec2 place = kLayouts[static_cast<std::size_t>(count - 2)][static_cast<std::size_t>(index - 1)];
  return Vec2{place.x, place.y - 40};
}

SettingsPanel::SettingsPanel(SettingsPanelOptions options) : ModalPanel(_W_), options_(std::move(options)) {
  // With only one coordinate given, the other falls back to the screen's centre; with neither, the
  // panel stays where ModalPanel put it.
  if (options_.x || options_.y) view().setPosition(options_.x.value_or(centerX), options_.y.value_or(centerY));
  auto loaded = loadDataSet(options_.fileNameDataSet);
  // A stored file wins over the settings passed in. With neither, the data set is empty and the
  // panel opens without titles.
  dataSet_ = loaded ? std::move(*loaded) : options_.tt_settingData.value_or(SettingDataSet{});
  const Group panel = view();
  const double gearScale = std::max(2.0, actualH / 320);  // Covers a tall screen too.
  panel.insert(static_cast<Group>(sia_make_landscapeBg(
      {.imgName = "bg_gear_1.png", .imagesPath = std::string(imagesPath), .xScale = gearScale, .yScale = gearScale})));

  std::vector<Object> titles, pages;
  for (const std::string& key : settingOrder(dataSet_)) {
    SettingEntry& entry = dataSet_.settings.at(key);
    if (!entry.isVisible) entry.isVisible = true;
    // A hidden setting gets no title or page but stays in dataSet_, so OK writes it back with the
    // rest.
    if (!*entry.isVisible) continue;
    // The key, the title and the page are added together; skipping one of them would make a title
    // open another setting's page.
    shownKeys_.push_back(key);
    titles.push_back(newTitle(key, entry));
    pages.push_back(newPage(key, entry));
  }
  if (!shownKeys_.empty()) {
    currentKey_ = shownKeys_.front();
    // Spacers let the first and the last title be scrolled to the middle.
    titles.insert(titles.begin(), fst_newHideRect(std::max(actualW / 2 - (titles.front().width() + 120) / 2, 1.0)));
    // Half the screen less half the title and one gap of 60, which is where the 120 comes from. On
    // a screen 1280 wide, a title width of 200 gives 640 - 160 = 480. A very wide title would make
    // this negative, hence the floor of 1.
    titles.push_back(fst_newHideRect(std::max(actualW / 2 - (titles.back().width() + 120) / 2, 1.0)));
  }
  titles_ = panel.insert(mScrollView({.x = 0,
                                      .y = -240,
                                      .svW = actualW,
                                      .svH = 160,
                                      .t_children = titles,
                                      .gapPixel_children = 60,
                                      .isOrientation = Orientation::Horizontal,
                                      .backgroundColor = _xw_2_3.withAlpha(0.6),
                                      .isBounceEnabled = true,
                                      .fun_touchTarget = [this](const TouchEvent&) { onTitleTapped(); }}));
  pages_ = panel.insert(mScrollView({.x = 0,
                                     .y = 80,
                                     .svW = actualW,
                                     .svH = 480,
                                     .t_children = pages,
                                     .gapPixel_children = 15,
                                     .isOrientation = Orientation::Horizontal,
                                     .hideBackground = true,
                                     .isBounceEnabled = true}));

  const Plate ok =
      fst_newTextImg({.imgPathName = std::string(qoxImgPath) + "btn_212.png", .text = "OK", .textColor = _W_});
  f_objScaleToPixelSize(ok, 192);
  // Panel coordinates count from the centre, so the screen's edge is first turned into an offset
  // from there. Half the button's scaled size and a margin of 10 then bring it wholly inside the
  // corner.
  panel.insert(ok).setPosition(screenLeft - centerX + ok.width() * ok.xScale() / 2 + 10,
                               screenTop - centerY + ok.height() * ok.yScale() / 2 + 10);
  ok.onTouch([this, ok](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    // Choices that could not be stored are refused as a wrong tap is, and the panel stays for another try.
    if (!saveDataSet(dataSet_, options_.fileNameDataSet)) {
      f_audioPlay(std::string(sePath) + "blip01.mp3");
      shake(ok);
      return kConsume;
    }
    f_audioPlay();
    close();
    return kConsume;
  });
}

Object SettingsPanel::newTitle(const std::string& key, const SettingEntry& entry) const {
  const Group tile = newAnchoredGroup(stage());
  // Dark on the pale plate: the sky blue of the plate's own family would not read.
  const Text title = newText(tile, spaced(entry.title), {.size = 99, .font = Font::Bold}).tinted(_xw_b1_3);
  newRoundedRect(tile, title.width() * 1.1, title.height() * 1.2, 15).tinted(_xw_5_1).toBack();
  f_objScaleToHeightSize(tile, 111);
  // Checked after the height is set, because only then is the final width known. On a screen 1280
  // wide, a title wider than 1024 is shrunk again and ends up lower than 111.
  if (tile.width() * tile.xScale() > actualW * 0.8) f_objScaleToWidthSize(tile, actualW * 0.8);
  // onTitleTapped reads this key back from the tapped tile.
  tile.extra<SettingKey>().key = key;
  return tile;
}

Object SettingsPanel::newPage(const std::string& key, const SettingEntry& entry) {
  const Group page = newAnchoredGroup(stage());
  // The page takes every touch itself, so the strip moves only when a title is tapped.
  newRect(page, actualW, 480).faded(0.01).swallowTouches();
  const int count = static_cast<int>(entry.t_itemStr.size());
  // The default is only outlined here, not recorded; recordItemIndex changes when a choice is
  // tapped.
  const int chosen = entry.recordItemIndex.value_or(entry.defaultItemIndex);
  // Outlines are added in choice order, so onChoice finds the one for a choice at index - 1.
  std::vector<Shape>& outlines = outlines_[key];
  for (int index = 1; index <= count; ++index) {
    const auto place = choicePlace(count, index);
    // One choice, or more than eight, has no layout: the loop ends at its first step and the page
    // stays without tiles.
    if (!place) break;
    const auto [tile, outline] = newChoice(entry, index);
    page.insert(tile).setPosition(*place);
    outline.setStrokeColor(index == chosen ? _G_ : _G_.withAlpha(0));
    outlines.push_back(outline);
    // The key and the index are captured by value, since both are gone by the time a touch comes.
    tile.onTouch([this, key, index](const TouchEvent& touch) {
      if (touch.began()) onChoice(key, index);
      return kConsume;
    });
  }
  return page;
}

// Makes one tile in either of two forms: a plate with the label alone, or a picture with the label
// as a caption. The outline handed back is the shape whose stroke the caller colours to mark the
// choice.
SettingsPanel::Choice SettingsPanel::newChoice(const SettingEntry& entry, int index) const {
  const std::string& label = entry.t_itemStr[static_cast<std::size_t>(index - 1)];
  const std::vector<std::string>& pictures = entry.t_itemImagePath.value_or(defaultChoicePictures());
  // A list with fewer pictures than choices leaves the later ones empty, and they become text
  // plates, as does a picture whose size cannot be had.
  const std::string picture =
      index <= static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(index - 1)] : std::string();
  if (picture.empty() || !imageSize(picture)) {
    const Plate plate = fst_newTextRoundRect({.w = kTileW,
                                              .h = kTileH,
                                              .cornerRadius = 15,
                                              .objColor = _xw_1_1,
                                              .objColor2 = _xw_1_1,
                                              .strokeWidth = 12,
                                              .text = label,
                                              .textColor = _xw_b1_3});  // White would vanish on cream.
    return {plate, plate.obj_};
  }
  const Group tile = newAnchoredGroup(stage());
  const Shape outline = newRoundedRect(tile, kTileW, kTileH, 15).tinted(_xw_1_1).stroked(12, _G_);
  // The picture kept in proportion inside the tile: a fill would stretch a square face to the tile's shape.
  const Shape image = newImage(tile, picture);
  f_objScaleToHeightSize(image, kTileH - 16);
  // The 16 leaves 8 free on each side, so the picture may be 194 by 134. A square one becomes 134
  // by 134; one twice as wide as high would be 268 wide and is shrunk to 194 by 97.
  if (image.width() * image.xScale() > kTileW - 16) f_objScaleToWidthSize(image, kTileW - 16);
  const Group caption = newAnchoredGroup(tile);
  const Text text = newText(caption, label, {.size = 60, .font = Font::Bold});
  newRoundedRect(caption, text.width() + 12, text.height(), 8).tinted(_K_.withAlpha(0.45)).toBack();
  // Scaled once the text and its backing are both in the group, so they shrink as one.
  f_objScaleToHeightSize(caption, 60);
  if (caption.width() * caption.xScale() > kTileW) f_objScaleToWidthSize(caption, kTileW);
  // Rests the caption on the tile's lower edge: at its full height of 60 the centre lies at 75 -
  // 30 = 45. Worked out last, as a long label makes the caption lower.
  caption.setY(kTileH / 2 - caption.height() * caption.yScale() / 2);
  return {tile, outline};
}

void SettingsPanel::onTitleTapped() {
  f_audioPlay();
  const Object title = titles_->touchTarget();
  const int position = title.extra<ScrollItem>().index;  // The spacer is first.
  currentKey_ = title.extra<SettingKey>().key;
  // The strip moves by the title's distance from the middle: at x = 900 on a screen 1280 wide, it
  // scrolls to -260.
  const double middle = title.x() - actualW / 2;
  titles_->scrollToPosition({-middle, 0}, 300ms);
  // The leading spacer has index 1, so the first title has index 2 and opens page 1. The range
  // check below keeps out both spacers, which would give page 0 and one page too many.
  const int page = position - 1;
  if (page >= 1 && page <= static_cast<int>(pages_->t_children().size())) {
    pages_->scrollToPosition({-pages_->t_children()[static_cast<std::size_t>(page - 1)].x() + actualW / 2, 0}, 300ms);
  }
}

void SettingsPanel::onChoice(const std::string& key, int index) {
  f_audioPlay();
  // All outlines are cleared before one is lit, so no earlier choice needs to be remembered.
  for (const Shape& outline : outlines_[key]) outline.setStrokeColor(_G_.withAlpha(0));
  outlines_[key][static_cast<std::size_t>(index - 1)].setStrokeColor(_G_);
  SettingEntry& entry = dataSet_.settings.at(key);
  entry.recordItemIndex = index;
  // Set together with the index, so that the two agree in the saved file. A label without a value
  // of its own clears setValue, and writeEntry then leaves that key out.
  entry.setValue = entry.valueAt(index);
  table::print(dataSet_.write()[key]);
}

Ref<SettingsPanel> sia_show_settingSV(SettingsPanelOptions options) {
  return make<SettingsPanel>(stage(), std::move(options));
}

}  // namespace qox
