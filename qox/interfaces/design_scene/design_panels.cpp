// The design tool's image picker, layer panel and layout list: what lies above the canvas, in screen units.
#include <algorithm>
#include <cmath>

#include "qox/display/mScrollView.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/design_scene/design_tool.hpp"

namespace qox::design {
namespace {

// A name on a dark box with a coloured outline, `extra` units wider than the name.
Group nameCell(const std::string& name, const Color& outline, double extra) {
  Group cell = newAnchoredGroup(stage());
  Text text = newText(cell, name, {.size = 66});
  // The box takes its size from the finished text, so it is drawn after the name and then sent
  // behind it.
  newRect(cell, text.width() + extra, text.height()).tinted(Color::grey(0, 0.6)).stroked(6, outline).toBack();
  return cell;
}

}  // namespace

// Takes down whatever other panel is up, then shows a row of kinds near the top of the screen and
// that kind's pictures at its centre.
void DesignTool::fun_openImagePicker() {
  setButtonPoint(3);
  keypad_.hide();
  layerPanel_.hide();
  // Called only with a list up, because the same toggle would open one otherwise.
  if (layoutList_) fun_toggleLayoutList();
  if (kinds_.empty()) {
    print("tt_imagesName fun_make_scrollView_kindImg >>> 0");
    print("tt_imagesName fun_make_scrollView_image >>> 0");
    return;
  }
  // The kind is -1 at the start and after clearCanvas; otherwise the picker opens again on the
  // kind last shown.
  if (currentKind_ < 0) currentKind_ = 0;
  std::vector<Object> cells;
  for (const Kind& kind : kinds_) cells.push_back(nameCell(kind.k, _Y_, 12));
  kindRow_ = pickerLayer_.insert(mScrollView({.x = centerX,
                                              .y = screenTop + 60,
                                              .svW = actualW,
                                              .svH = 120,
                                              .t_children = cells,
                                              .gapPixel_children = 0,
                                              .isOrientation = Orientation::Horizontal,
                                              .fun_touchTarget = [this](const TouchEvent&) {
                                                const auto& row = widgetOf<ScrollView>(kindRow_)->t_children();
                                                const auto hit = std::ranges::find(
                                                    row, widgetOf<ScrollView>(kindRow_)->touchTarget());
                                                if (hit == row.end()) return;
                                                currentKind_ = static_cast<int>(hit - row.begin());
                                                buildImageRow();
                                              }}));
  buildImageRow();
}

// Replaces the picture row with one for currentKind_, which must already be a valid index: at()
// throws for -1, since the cast turns it into a huge number.
void DesignTool::buildImageRow() {
  imageRow_.remove();
  const Kind& kind = kinds_.at(static_cast<std::size_t>(currentKind_));
  std::vector<Object> cells;
  for (const std::string& name : kind.v) {
    Group cell = newAnchoredGroup(stage());
    newRect(cell, 200, 200).tinted(Color::grey(0, 0.6));
    Shape picture = newImage(cell, std::string(imagesPath) + name);
    const double larger = std::max(picture.width(), picture.height());
    // Shrinks to fit the square and never enlarges: a 400 by 100 picture is scaled by 0.5 to 200
    // by 50, while one of 150 by 80 keeps its size.
    if (larger > 200) picture.setScale(200 / larger);
    cells.push_back(cell);
  }
  imageRow_ = pickerLayer_.insert(mScrollView({.x = centerX,
                                               .y = centerY,
                                               .svW = 600,
                                               .svH = 200,
                                               .t_children = cells,
                                               .gapPixel_children = 0,
                                               .isOrientation = Orientation::Horizontal,
                                               .hideBackground = true,
                                               .fun_touchTarget = [this](const TouchEvent& touch) {
                                                 const auto& row = widgetOf<ScrollView>(imageRow_)->t_children();
                                                 const auto hit = std::ranges::find(
                                                     row, widgetOf<ScrollView>(imageRow_)->touchTarget());
                                                 // clearCanvas puts currentKind_ back to -1 without
                                                 // taking the rows down, so a row can outlive its
                                                 // kind; the check keeps kinds_ from being indexed
                                                 // with -1.
                                                 if (hit == row.end() || currentKind_ < 0) return;
                                                 const auto& names = kinds_[currentKind_].v;
                                                 // The name is a reference into kinds_, not into the
                                                 // row, so it holds while onImageChosen removes the
                                                 // row it came from.
                                                 onImageChosen(names[hit - row.begin()], touch.position);
                                               }}));
}

// Puts the chosen picture on the handle with the Touched role, or on a new handle under the finger
// when there is none. onHandleTouched leaves that role in place on release while the picker is
// open, so a handle tapped meanwhile still receives the picture.
void DesignTool::onImageChosen(const std::string& name, Vec2 screenPoint) {
  if (handles_.get(Handles::Released)) selectionFrame_.remove();
  currentImageName_ = name;
  std::optional<LayoutImage> image = newLayoutImage();
  // Closed before the result is looked at, so the picker goes away even when no picture could be
  // made.
  fun_closeImagePicker();
  if (!image) return;
  Handle* const touched = handles_.get(Handles::Touched);
  Handle& handle = touched ? *touched : newHandle(toCanvas(screenPoint));
  giveImage(handle, std::move(*image));
  fun_showSelectionFrame();
}

void DesignTool::fun_closeImagePicker() {
  // Removed once this touch is over, since the rows' own listeners are running.
  kindRow_.remove();
  imageRow_.remove();
  kindRow_ = {};
  imageRow_ = {};
}

void DesignTool::fun_toggleLayerPanel() {
  keypad_.hide();
  if (isImagePickerOpen()) fun_closeImagePicker();
  if (layoutList_) fun_toggleLayoutList();
  layerPanel_.setVisible(!layerPanel_.isVisible());
}

void DesignTool::buildLayerPanel() {
  // Squares start as a ninth of the shorter side of the screen. At 1080 by 1920 that is 120, with
  // two rows of nine; at 1920 by 1080 it is cut to floor(1920 / 19) = 101, so the backing of 19
  // squares is 1919 wide.
  double side = std::round(std::min(actualW, actualH) / 9);
  const bool isWide = !isPortrait;
  if (isWide && actualW <= 1139) side *= 0.9;
  if (isWide) side = std::min(side, std::floor(actualW / 19));  // The whole row stays on a landscape screen.
  layerPanel_ = newAnchoredGroup(view()).at(centerX, centerY);
  const int perRow = isWide ? 18 : 9;
  newRect(layerPanel_, side * (perRow + 1), side * (isWide ? 2 : 3)).tinted(_W_).faded(0.3);
  for (int layer = 1; layer <= kLayers; ++layer) {
    // Counted from 0 and centred on the panel: in portrait, layer 12 has column 2 and row 1, so it
    // sits at x = (2 - 4) * side and y = (1 - 0.5) * side.
    const int column = (layer - 1) % perRow, row = (layer - 1) / perRow;
    const double rows = isWide ? 1 : 2;
    Group square =
        newAnchoredGroup(layerPanel_).at((column - (perRow - 1) / 2.0) * side, (row - (rows - 1) / 2.0) * side);
    Shape box = newRect(square, side, side).tinted(Color::grey(0.5, 0.6)).stroked(3, _W_);
    newText(square, std::to_string(layer), {.size = side * 0.93 * 0.6}).tinted(_Y_);
    square.onTouch([this, box, layer](const TouchEvent& touch) {
      if (!touch.began()) return kConsume;
      if (options_.lightsCells) {
        box.setFillColor(_B_);
        box.after(200ms, [box] { box.setFillColor(Color::grey(0.5, 0.6)); });
      }
      if (LayoutImage* image = current_gImg()) {
        moveToLayer(*image, layer);
        fun_showSelectionFrame();
      }
      return kConsume;
    });
  }
}

void DesignTool::setPanelPoint(int number) {
  // How far the panel's centre stays from the edge. In landscape 0.25 of a height of two squares
  // is half a square, which brings the single row flush with the edge; in portrait 0.4 of three is
  // 1.2 squares, leaving 0.2 beyond the two rows. The backing itself runs past the edge.
  const double rest = layerPanel_.height() * (isPortrait ? 0.4 : 0.25);
  const double y = number == 1 ? screenBottom - rest : number == 2 ? screenTop + rest : centerY;
  layerPanel_.setPosition({centerX, y});
  panelPoint_ = number;
}

// Out of a dragged handle's way: bottom to centre, top to bottom, centre to top.
void DesignTool::movePanelAway() {
  setPanelPoint(panelPoint_ == 1 ? 3 : panelPoint_ == 2 ? 1 : panelPoint_ == 3 ? 2 : 3);
}

// Closes the list when one is up, else builds one from the folder as it is now, even when that
// gives no rows.
void DesignTool::fun_toggleLayoutList() {
  if (layoutList_) {
    layoutList_.remove();
    layoutList_ = {};
    return;
  }
  keypad_.hide();
  const std::vector<std::string> names = layoutFiles();
  std::vector<Object> rows;
  for (const std::string& name : names) {
    Group row = nameCell(name, _B_, 0);
    row.anchored(0, 0.5);
    rows.push_back(row);
  }
  if (rows.empty()) print("No layouts in {} yet.", kLayoutFolder);
  layoutList_ = pickerLayer_.insert(mScrollView({.x = centerX,
                                                 .y = centerY,
                                                 .svW = actualW,
                                                 .svH = 600,
                                                 .t_children = rows,
                                                 .gapPixel_children = 100 - 66 * 1.2,
                                                 .isOrientation = Orientation::Vertical,
                                                 .backgroundColor = Color{0.1, 0.2, 0.3, 0.4},
                                                 .fun_touchTarget = [this, names](const TouchEvent&) {
                                                   // The listener holds its own copy of the names, in
                                                   // the order of the rows, so the index stays right
                                                   // even if files are saved while the list is up.
                                                   const auto& list = widgetOf<ScrollView>(layoutList_)->t_children();
                                                   const auto hit = std::ranges::find(
                                                       list, widgetOf<ScrollView>(layoutList_)->touchTarget());
                                                   if (hit == list.end()) return;
                                                   // Copied out before the list is closed, because
                                                   // `names` belongs to the listener of the view being
                                                   // removed.
                                                   const std::string name = names[hit - list.begin()];
                                                   fun_toggleLayoutList();
                                                   loadLayoutFile(name);
                                                 }}));
}

}  // namespace qox::design
