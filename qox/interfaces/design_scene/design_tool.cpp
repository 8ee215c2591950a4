/*
 * Composes scenes from pictures carried by draggable handles, and writes them to layout files or
 * rebuilds them from such files. The constructor sets up the canvas, kind list, layer panel and
 * touch catcher; after that, touches, keys and a per-frame callback drive the work. Each handle
 * owns its picture, and the roles kept in handles_ decide which one the frame, the layer panel and
 * the picker act on. Saving turns the live views into records, while loading checks the value,
 * clears the canvas and sends each record through the same makers of handles and pictures that
 * touches use.
 */
#include "qox/interfaces/design_scene/design_tool.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/io.hpp"
#include "qox/extensions/lfs.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"

namespace qox::design {
namespace {

// "tree_01.png" gives "tree"; a name without an underscore comes back whole, as substr then runs
// to the end.
std::string kindOf(const std::string& name) { return name.substr(0, name.find('_')); }

}  // namespace

DesignTool::DesignTool(DesignToolOptions options) : options_(options) {
  buildCanvas();
  newFolder("", kLayoutFolder);
  makeImageKindList();
  buildLayerPanel();
  layerPanel_.hide();
  makeCatcher();
  engine::onKey(view(), [this](const KeyEvent& key) { return onKey(key); });
  info_ = inner_.insert(newTextAfterglow({.text = "info...", .font = Font::Regular, .size = 66, .type = 1}));
  info_.anchored(0, 0.5);
  info_.at(screenLeft + 30, screenBottom - info_.height());
  view().eachFrame([this] { onFrame(); });
}

// canvas_ sits at the screen's centre and inner_ is shifted back by the same amount, so at scale 1
// their offsets cancel, and scaling canvas_ zooms about the centre. With centerX 540 and a scale
// of 0.5, x = 0 shows at 270 while x = 540 stays put. The picker layer hangs from the view instead
// and is not zoomed.
void DesignTool::buildCanvas() {
  canvas_ = newGroup(view()).at(centerX, centerY);
  inner_ = newGroup(canvas_).at(-centerX, -centerY);
  newRect(inner_, actualW * 2, actualH * 2).at(centerX, centerY).tinted(_K_).stroked(9, _D_);
  inner_.insert(newScreenReferenceLine());
  for (int layer = 0; layer < kLayers; ++layer) layers_.push_back(newGroup(inner_));
  pickerLayer_ = newGroup(view());
}

void DesignTool::makeImageKindList() {
  std::vector<std::string> names = listFolderPng(imagesPath, Folder::Resources);
  Json list = Json::array();
  for (const std::string& name : names) {
    if (name.find('_') == std::string::npos) continue;  // A picture without a kind has no row to go in.
    const std::string kind = kindOf(name);
    auto found = std::ranges::find(kinds_, kind, &Kind::k);
    // insert may move the whole vector, so `found` is taken anew from its result.
    if (found == kinds_.end()) found = kinds_.insert(kinds_.end(), {.k = kind, .v = {}});
    found->v.push_back(name);
  }
  std::ranges::sort(kinds_, {}, &Kind::k);
  for (const Kind& kind : kinds_) list.push_back({{"k", kind.k}, {"v", kind.v}});
  // The tool works from `kinds_`; the file is only a list for a developer to read, and a failed save has said so.
  (void)table::save(list, "l_img_share");
}

// The catcher is made after the layers and before the handles' group, so it lies above the
// pictures and below the handles. A first tap only sets tapMark_ for 200 ms; a second one within
// that time makes a handle. Taps at 0 and 150 ms make one, taps at 0 and 300 ms do not.
void DesignTool::makeCatcher() {
  catcher_ = newRect(inner_, actualW * 2, actualH * 2).at(centerX, centerY).tinted(_K_).faded(0.01);
  handlesLayer_ = newGroup(inner_);
  catcher_.onTouch([this](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    if (tapMark_) newHandle(toCanvas(touch.position));
    tapMark_ = true;
    catcher_.after(200ms, [this] { tapMark_ = false; });
    return kConsume;
  });
}

void DesignTool::onFrame() {
  runHeldKey();
  // Each call raises its object above the ones before it, so the order here is the stacking order:
  // the tool over other screens, then canvas, layer panel, picker and, once built, the keypad.
  // info_ is a child of inner_ and rises only within the canvas.
  view().toFront();
  canvas_.toFront();
  layerPanel_.toFront();
  pickerLayer_.toFront();
  const LayoutImage* image = handles_.image(Handles::Touched);
  if (!handles_.get(Handles::Touched))
    info_->fun_setText("info...");
  else
    info_->fun_setText(image ? fmt::format("{}\n{}", image->insertMomIndex, image->name) : std::string());
  info_.toFront();
  if (!isKeypadBuilt_) {
    buildKeypad();
  } else {
    keypad_.toFront();
    keypadButton_.toFront();
  }
}

DesignTool::Handle& DesignTool::newHandle(Vec2 canvasPoint) {
  auto handle = std::make_unique<Handle>();
  handle->view = newAnchoredGroup(handlesLayer_).at(canvasPoint);
  handle->disc = newCircle(handle->view, 30).tinted(_K_).faded(0.3);
  handle->dot = newCircle(handle->view, 9).tinted(_W_);
  // The listener below and the roles keep the handle's address. It stays the same while the set
  // grows or is sorted, because the vector holds unique_ptrs and only those move.
  Handle& made = handles_.add(std::move(handle));
  made.view.onTouch([this, &made](const TouchEvent& touch) {
    onHandleTouched(made, touch);
    return kConsume;
  });
  return made;
}

void DesignTool::onHandleTouched(Handle& handle, const TouchEvent& touch) {
  if (touch.began()) {
    // The handle is destroyed by this call, so nothing after it may use `handle`.
    if (shift_) return deleteHandle(handle);
    handle.view.takeFocus(touch.id);
    handle.disc.setFillColor(_B_);
    handle.dot.setFillColor(_B_);
    if (handle.image) handles_.set(Handles::Selected, &handle);
    handles_.set(Handles::Touched, &handle);
    fun_showSelectionFrame();
  } else if (touch.moved()) {
    handle.disc.setFillColor(_R_);
    handle.dot.setFillColor(_R_);
    moveHandle(handle, toCanvas(touch.position));
    // The panel is tested with the screen position, while the handle moves by the canvas position;
    // the two differ once the canvas is zoomed.
    if (layerPanel_.isVisible() && layerPanel_.contentBounds().contains(touch.position)) movePanelAway();
  } else {
    if (handle.image) handles_.set(Handles::Released, &handle);
    if (!isImagePickerOpen()) handles_.set(Handles::Touched, nullptr);
    handle.view.releaseFocus();
    handle.disc.setFillColor(_K_);
    handle.dot.setFillColor(_W_);
  }
}

// Ends the selection even if another handle held it. The views go first, since removing the handle
// from the set destroys it and leaves the reference dangling.
void DesignTool::deleteHandle(Handle& handle) {
  currentImageName_.clear();
  handles_.set(Handles::Selected, nullptr);
  selectionFrame_.remove();
  if (handle.image) handle.image->view.remove();
  handle.view.remove();
  handles_.remove(handle);
}

DesignTool::Handle& DesignTool::Handles::add(std::unique_ptr<Handle> handle) {
  all_.push_back(std::move(handle));
  return *all_.back();
}

void DesignTool::Handles::remove(const Handle& handle) {
  for (Handle*& role : roles_)
    if (role == &handle) role = nullptr;
  std::erase_if(all_, [&](const auto& each) { return each.get() == &handle; });
}

void DesignTool::Handles::clear() {
  roles_.fill(nullptr);
  all_.clear();
}

std::optional<DesignTool::LayoutImage> DesignTool::newLayoutImage(const ImageRecord* record) {
  if (currentImageName_.empty()) return std::nullopt;
  const std::string path = std::string(imagesPath) + currentImageName_;
  LayoutImage image{.view = newAnchoredGroup(layerGroup(kNewImageLayer)),
                    .name = currentImageName_,
                    .kindName = kindOf(currentImageName_)};
  if (const std::optional<Vec2> size = imageSize(path)) {
    newImage(image.view, path);
    image.initW = size->x;
    image.initH = size->y;
  } else {
    print("--vv---------------------------------------");
    print("image not found!!!");
    print("{}", path);
    print("--^^---------------------------------------");
    if (!record) {
      image.view.remove();
      return std::nullopt;
    }
    // Kept as a placeholder of its recorded size, so that the next save still lists it.
    image.kindName = record->kindName;
    image.initW = record->initW;
    image.initH = record->initH;
    // A flat record carries no size; its stand-in still shows where it lies.
    const double shownW = image.initW > 0 ? image.initW : 100, shownH = image.initH > 0 ? image.initH : 100;
    // Only the drawn box falls back to 100; initW and initH keep the recorded values, so a later
    // save does not gain an invented size.
    newRect(image.view, shownW, shownH).tinted(Color::grey(0, 0.6)).stroked(9, {1, 0, 0, 0.6});
    newText(image.view, "loading...", {.size = 33});
  }
  // Anchored at the middle of its bottom edge, so a picture stands on its handle: 200 by 100 at
  // (300, 800) covers x from 200 to 400 and y from 700 to 800. Loading replaces this anchor with
  // the recorded one.
  image.view.anchored(0.5, 1).at(centerX, centerY);
  return image;
}

void DesignTool::giveImage(Handle& handle, LayoutImage image) {
  if (handle.image) handle.image->view.remove();
  image.view.setPosition(handle.view.position());
  handle.image = std::move(image);
  handles_.set(Handles::Selected, &handle);
}

void DesignTool::moveHandle(Handle& handle, Vec2 canvasPoint) {
  handle.view.setPosition(canvasPoint);
  if (handle.image) handle.image->view.setPosition(canvasPoint);
  fun_showSelectionFrame();
}

// The group and the number must change together: a layered save finds the layer from the group, a
// flat one writes the number.
void DesignTool::moveToLayer(LayoutImage& image, int layer) {
  layerGroup(layer).insert(image.view);
  image.insertMomIndex = layer;
}

DesignTool::LayoutImage* DesignTool::current_gImg() { return handles_.image(Handles::Selected); }

Object DesignTool::selectedImage() const {
  const LayoutImage* image = handles_.image(Handles::Selected);
  return image ? Object(image->view) : Object();
}

void DesignTool::fun_showSelectionFrame() {
  selectionFrame_.remove();
  const LayoutImage* image = handles_.image(Handles::Selected);
  if (!image) return;
  const Group picture = image->view;
  // A mirrored picture has a negative scale, hence abs: a width of 200 at xScale -1.5 with a share
  // of 0.99 gives a frame 297 wide. Sharing the picture's anchor and rotation keeps the two
  // aligned.
  selectionFrame_ = newRect(inner_, image->initW * std::abs(picture.xScale()) * options_.frameShare,
                            image->initH * std::abs(picture.yScale()) * options_.frameShare)
                        .tinted(_T_)
                        .stroked(options_.frameWidth, _Y_)
                        .anchored(picture.anchor().x, picture.anchor().y)
                        .rotated(picture.rotation())
                        .at(picture.position());
}

void DesignTool::fun_xyScale() {
  double scale = canvas_.xScale() - 0.05;
  // Repeated steps of 0.05 do not add up exactly, and the 1e-9 keeps a scale a hair under the
  // floor from being skipped. With a floor of 0.5, the step after 0.5 would be 0.45 and goes back
  // to 1.
  if (scale < options_.zoomFloor - 1e-9) scale = 1;
  canvas_.setScale(scale);
}

// Orders the handles along the direction named: y values of 100, 300 and 200 become 300, 200, 100
// for "up". Other words count as "down", and equal keys keep their order.
void DesignTool::sortHandles(const std::string& direction) {
  handles_.sortBy([&](const Handle& handle) {
    const Vec2 at = handle.view.position();
    if (direction == "up") return -at.y;
    if (direction == "right") return at.x;
    if (direction == "left") return -at.x;
    return at.y;
  });
}

ImageRecord DesignTool::recordOf(const LayoutImage& image) const {
  const Group view = image.view;
  return storedRecord({.kindName = image.kindName,
                       .imgName = image.name,
                       .g_momIndex = image.insertMomIndex,
                       .x = view.x(),
                       .y = view.y(),
                       .xScale = view.xScale(),
                       .yScale = view.yScale(),
                       .rotation = view.rotation(),
                       .anchorX = view.anchor().x,
                       .anchorY = view.anchor().y,
                       .initW = image.initW,
                       .initH = image.initH});
}

void DesignTool::fun_saveLayout(std::optional<std::string> direction) {
  canvas_.setScale(1);
  // A flat save without a direction keeps the handles in their present order.
  if (!options_.isFlat && !direction) direction = "down";
  if (direction) sortHandles(*direction);
  std::vector<HandlePoint> points;
  for (const auto& handle : handles_) points.push_back({std::round(handle->view.x()), std::round(handle->view.y())});
  lastStamp_ = fst_getTimeStr();
  const std::string base = std::string(kLayoutFolder) + "/ds_" + lastStamp_ + "_";
  bool ok = true;
  if (options_.isFlat) {
    std::vector<ImageRecord> records;
    for (const auto& handle : handles_)
      if (handle->image) records.push_back(recordOf(*handle->image));
    ok = writeFile(flatPointsText(points), base + ".txt");
    // The write stands before `&& ok`, so it is still tried when the one before it failed.
    ok = writeFile(flatLayoutText(records), base + "imgData_.txt") && ok;
    ok = writeFile(toJson(flatLayoutJson(records)), base + "imgData_.json") && ok;
  } else {
    SceneImageLayout layout(kLayers);
    // Walks the layer groups rather than the handles, so each list keeps the order of the group's
    // children. Layer 1 goes to index 0, and a child that no handle owns is left out. The points
    // still cover handles without a picture.
    for (int layer = 1; layer <= kLayers; ++layer) {
      for (const Object& child : layerGroup(layer).children()) {
        const auto owner = std::ranges::find_if(
            handles_, [&](const auto& each) { return each->image && Object(each->image->view) == child; });
        if (owner != handles_.end()) layout[layer - 1].push_back(recordOf(*(*owner)->image));
      }
    }
    print("{}", pointsText(points));
    ok = saveLayoutFiles(lastStamp_, layout, points);
  }
  if (!ok) print("The layout of {} was not saved whole; the canvas is as it was.", lastStamp_);
}

void DesignTool::clearCanvas() {
  currentImageName_.clear();
  currentKind_ = -1;
  selectionFrame_.remove();
  for (const auto& handle : handles_) handle->view.remove();
  handles_.clear();
  for (Group& layer : layers_) {
    layer.remove();
    layer = newGroup(inner_);
  }
  // The new layer groups were added on top of inner_; without this they would lie over the
  // handles.
  handlesLayer_.toFront();
}

bool DesignTool::fun_loadLayout(const Json& value) {
  // Read whole before anything is cleared: a file that is not a layout leaves the work in hand.
  std::vector<ImageRecord> flat;
  std::optional<SceneImageLayout> layered;
  const bool isLayered = value.is_array() && !value.empty() && value.front().is_array();
  if (isLayered)
    layered = sceneImageLayoutFrom(value);
  else if (auto records = flatLayoutFrom(value))
    flat = std::move(*records);
  // An empty array counts as a valid flat layout and clears the canvas, while a non-empty one that
  // yielded no records is refused.
  if (isLayered ? !layered : !value.is_array() || (flat.empty() && !value.empty())) {
    print(">>> t_old_scenesPoint is nil !!!");
    return false;
  }
  canvas_.setScale(1);
  clearCanvas();
  print(">>>>>>>>>>>>>>>>>>>>");
  const auto place = [this](const ImageRecord& record, int layer) {
    Handle& handle = newHandle({record.x, record.y});
    currentImageName_ = record.imgName;
    std::optional<LayoutImage> image = newLayoutImage(&record);
    if (!image) return;
    image->view.anchored(record.anchorX, record.anchorY).rotated(record.rotation).scaled(record.xScale, record.yScale);
    // Numbers outside the range go to the nearest layer: 0 becomes 1 and 25 becomes 18. This comes
    // before giveImage, which takes the picture over.
    moveToLayer(*image, std::clamp(layer, 1, kLayers));
    giveImage(handle, std::move(*image));
  };
  if (isLayered) {
    for (std::size_t i = 0; i < layered->size() && i < kLayers; ++i)
      for (const ImageRecord& record : (*layered)[i]) place(record, static_cast<int>(i) + 1);
  } else {
    for (const ImageRecord& record : flat) place(record, record.g_momIndex);
  }
  // giveImage selected each picture in turn, so the last one would otherwise stay selected.
  handles_.set(Handles::Selected, nullptr);
  currentImageName_.clear();
  return true;
}

bool DesignTool::loadLayoutFile(const std::string& name) {
  const table::JsonFile file = table::load(std::string(kLayoutFolder) + "/" + name);
  if (!file.ok()) {
    print(">>> t_old_scenesPoint is nil !!!");
    return false;
  }
  return fun_loadLayout(file.value);
}

// Keeps the names containing "imgData", as a flat save's JSON file has.
std::vector<std::string> DesignTool::layoutFiles() const {
  std::vector<std::string> names = listFolderJson(kLayoutFolder);
  std::erase_if(names, [](const std::string& name) { return name.find("imgData") == std::string::npos; });
  return names;
}

Ref<DesignTool> interface_designScene(DesignToolOptions options) { return make<DesignTool>(stage(), options); }

Ref<DesignTool> interface_newScenesImagePoint() {
  return make<DesignTool>(stage(), DesignToolOptions{.isFlat = true,
                                                     .zoomFloor = 0.6,
                                                     .frameShare = 0.93,
                                                     .frameWidth = 9,
                                                     .lightsCells = false,
                                                     .keypadAlpha = 0.3});
}

}  // namespace qox::design
