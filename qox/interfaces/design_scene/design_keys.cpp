// The design tool's commands: the simulator's keys with their held repeat, and the keypad that gives them by touch.
#include <array>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/design_scene/design_tool.hpp"

namespace qox::design {
namespace {

// Shared by held keys and held cells, so both begin to repeat after the same wait.
constexpr Millis kHoldDelay = 500ms;
// The fourth row is blank: its cells are built and can light up, but onCellTouched returns before
// any command for them.
constexpr std::array<std::array<std::string_view, 5>, 5> kCells = {{{"q", "w", "e", "r", "i"},
                                                                    {"a", "s", "d", "g", "en"},
                                                                    {"sh", "z", "x", "c", "v"},
                                                                    {"", "", "", "", ""},
                                                                    {"↑", "↓", "←", "→", "o"}}};

// Keys name their directions in words and cells show them as signs; arrowOf turns the sign into
// the word, so both sides use the same four directions.
bool isArrow(std::string_view name) { return name == "up" || name == "down" || name == "left" || name == "right"; }

std::string arrowOf(std::string_view cell) {
  if (cell == "↑") return "up";
  if (cell == "↓") return "down";
  if (cell == "←") return "left";
  if (cell == "→") return "right";
  return {};
}

}  // namespace

bool DesignTool::onKey(const KeyEvent& key) {
  if (key.phase == KeyPhase::Down) {
    // One key is remembered, the latest pressed. Holding shift and then an arrow therefore leaves
    // the arrow here, while shift_ keeps the shift.
    heldKey_ = key.keyName;
    heldAt_ = now();
    onKeyDown(key.keyName);
  } else {
    // The release of any key ends the repeat, even if another key is still down.
    heldKey_.clear();
    if (key.keyName == "leftShift") shift_ = false;
    if (isArrow(key.keyName)) arrowKey_.clear();
  }
  if (current_gImg()) fun_showSelectionFrame();
  return kPassOn;  // The app's own listeners hear every key too.
}

void DesignTool::onKeyDown(const std::string& name) {
  // Enter saves with the arrow held at that moment; without one it passes an empty optional and
  // leaves the direction to fun_saveLayout.
  if (name == "enter") return fun_saveLayout(arrowKey_.empty() ? std::optional<std::string>() : arrowKey_);
  if (name == "r") return fun_toggleLayoutList();
  if (name == "i") return isImagePickerOpen() ? fun_closeImagePicker() : fun_openImagePicker();
  if (name == "o") return fun_xyScale();
  if (name == "g") return fun_toggleLayerPanel();
  if (name == "leftShift") {
    shift_ = true;
    return;
  }
  if (isArrow(name)) {
    arrowKey_ = name;
    if (layerPanel_.isVisible()) {
      const double y = layerPanel_.y();
      // Any arrow picks the point from where the panel is now, not from the arrow's direction.
      // With centerY at 240, a panel at 240.5 gives 1, one at 400 gives 2 and one at 100 gives 3.
      setPanelPoint(std::abs(y - centerY) < 1 ? 1 : y > centerY ? 2 : 3);
    }
    return;
  }
  // The commands above work without a selected image; those below change one and stop here if
  // there is none.
  LayoutImage* image = current_gImg();
  if (!image) return;
  const Group view = image->view;
  // Without shift these four letters do nothing on the press itself; their resizing comes from
  // runHeldKey once the key has been held long enough.
  if (shift_ && (name == "w" || name == "s" || name == "a" || name == "d")) return setAnchorByKey(name);
  if (name == "q" || name == "e") return stepImage(name);
  if (name == "x") return view.setRotation(0);
  // Negating the scale mirrors the image, so a second press restores it.
  if (name == "c") return view.setYScale(-view.yScale());
  if (name == "v") return view.setXScale(-view.xScale());
  if (name == "z") return shift_ ? view.setAnchor(0.5, 0.5) : view.setScale(1);
}

// Needs a selected image, which onKeyDown has checked. Each letter sets one coordinate and keeps
// the other: from (0.5, 0.5), "w" gives (0.5, 1) and then "a" gives (1, 1).
void DesignTool::setAnchorByKey(const std::string& name) {
  const Group view = current_gImg()->view;
  const Vec2 anchor = view.anchor();
  if (name == "w") view.setAnchor(anchor.x, 1);
  if (name == "s") view.setAnchor(anchor.x, 0);
  if (name == "a") view.setAnchor(1, anchor.y);
  if (name == "d") view.setAnchor(0, anchor.y);
}

// One step of a held key or cell: 1 % of size, or a degree of turn.
void DesignTool::stepImage(const std::string& name) {
  // Looked up at every step, because a repeat can still be running when the selection changes or
  // goes away.
  LayoutImage* image = current_gImg();
  if (!image) return;
  const Group view = image->view;
  // Steps multiply, so one "w" and one "s" leave 0.9999 of the height, not 1.
  if (name == "w") view.setYScale(view.yScale() * 0.99);
  if (name == "s") view.setYScale(view.yScale() * 1.01);
  if (name == "a") view.setXScale(view.xScale() * 0.99);
  if (name == "d") view.setXScale(view.xScale() * 1.01);
  if (name == "q") view.setRotation(view.rotation() - 1);
  if (name == "e") view.setRotation(view.rotation() + 1);
  fun_showSelectionFrame();
}

// Makes at most one step a call, so the speed of the repeat is the rate at which it is called.
void DesignTool::runHeldKey() {
  if (heldKey_.empty() || now() - heldAt_ <= kHoldDelay) return;
  // The search also accepts pieces such as "ad", so the length test keeps it to single letters.
  if (current_gImg() && std::string_view("wsadqe").find(heldKey_) != std::string_view::npos && heldKey_.size() == 1)
    stepImage(heldKey_);
  if (Handle* const touched = handles_.get(Handles::Touched); touched && isArrow(heldKey_)) {
    const double step = shift_ ? 10 : 1;
    // Y grows downwards, so "up" is negative. The last branch can only be "right", since isArrow
    // has passed.
    const Vec2 move = heldKey_ == "up"     ? Vec2{0, -step}
                      : heldKey_ == "down" ? Vec2{0, step}
                      : heldKey_ == "left" ? Vec2{-step, 0}
                                           : Vec2{step, 0};
    moveHandle(*touched, touched->view.position() + move);
  }
}

void DesignTool::buildKeypad() {
  isKeypadBuilt_ = true;
  keypadButton_ = newAnchoredGroup(view());
  newCircle(keypadButton_, 60).tinted(_K_).faded(options_.keypadAlpha == 0.3 ? 0.5 : 0.53);
  newCircle(keypadButton_, 30).tinted(_T_).stroked(6, _W_.withAlpha(0.6));
  keypadButton_.onTouch([this](const TouchEvent& touch) {
    onKeypadButtonTouched(touch);
    return kConsume;
  });
  keypad_ = newAnchoredGroup(view()).hidden();
  newRect(keypad_, 400, 400).tinted(Color::grey(options_.keypadAlpha == 0.3 ? 1 : 0, options_.keypadAlpha));
  for (std::size_t row = 0; row < kCells.size(); ++row) {
    for (std::size_t column = 0; column < kCells[row].size(); ++column) {
      auto cell = std::make_unique<Cell>();
      cell->text = std::string(kCells[row][column]);
      // Cells are 80 units wide and centred on the keypad: columns 0 to 4 lie at -160 to 160 and
      // fill the 400-unit plate exactly, and the rows do the same.
      cell->view =
          newAnchoredGroup(keypad_).at((static_cast<double>(column) - 2) * 80, (static_cast<double>(row) - 2) * 80);
      newRect(cell->view, 80, 80).tinted(_W_).faded(0.3).stroked(1, _K_.withAlpha(0.5));
      // An arrow sign takes several bytes in UTF-8, so length alone would give it the small size
      // meant for "en" and "sh".
      newText(cell->view, cell->text, {.size = cell->text.size() > 1 && arrowOf(cell->text).empty() ? 44.0 : 66.0});
      cell->light = newCircle(cell->view, 40).tinted(_Y_).faded(0.3).hidden();
      // The cell is held by a unique_ptr, so this address stays good when cells_ grows and moves
      // its elements.
      Cell* made = cell.get();
      cell->view.onTouch([this, made](const TouchEvent& touch) {
        onCellTouched(*made, touch);
        return kConsume;
      });
      cells_.push_back(std::move(cell));
    }
  }
  // Comes last because it places both the button and the keypad.
  setButtonPoint(1);
}

// The button rests half its width in from a side and 100 units below the top of the screen, or above its bottom:
// 100 in portrait, 200 in landscape, where the screen is short and the info text at the bottom left would lie under
// it. Either way it stays on the screen.
void DesignTool::setButtonPoint(int number) {
  if (!keypadButton_) return;
  buttonPoint_ = number;
  const double half = keypadButton_.width() / 2;
  // The corners are numbered 1 top left, 2 top right, 3 bottom left and 4 bottom right.
  const bool isLeft = number == 1 || number == 3, isTop = number <= 2;
  const double lowerY = screenBottom - (isPortrait ? 100 : 200);
  keypadButton_.setPosition({isLeft ? screenLeft + half : screenRight - half, isTop ? screenTop + 100 : lowerY});
  // The keypad's centre goes 320 units in from both edges of the corner, so its 400-unit plate
  // begins 120 units in.
  const double dx = 0.8 * 400, dy = 0.8 * 400;
  keypad_.setPosition({isLeft ? screenLeft + dx : screenRight - dx, isTop ? screenTop + dy : screenBottom - dy});
}

void DesignTool::onKeypadButtonTouched(const TouchEvent& touch) {
  if (touch.began()) {
    keypadButton_.takeFocus(touch.id);
    isButtonDragged_ = false;
    // Remembers where on the button the finger landed, so the button does not jump to centre
    // itself under it.
    buttonGrab_ = keypadButton_.position() - touch.position;
    return;
  }
  if (touch.moved()) {
    keypadButton_.setPosition(touch.position + buttonGrab_);
    const Vec2 gone = touch.position - touch.start;
    // Thirty units along either axis make a drag; a move of (25, 25) is still a tap. The flag
    // stays set if the finger returns to its start.
    if (std::abs(gone.x) >= 30 || std::abs(gone.y) >= 30) isButtonDragged_ = true;
    return;
  }
  if (isButtonDragged_) {
    keypad_.hide();
  } else {
    // A tap clears away the picker, the layer panel and the layout list before it toggles the
    // keypad.
    if (isImagePickerOpen()) fun_closeImagePicker();
    layerPanel_.hide();
    if (layoutList_) fun_toggleLayoutList();
    keypad_.setVisible(!keypad_.isVisible());
    if (keypad_.isVisible()) setArrowLight(keyOrientation_);
  }
  const Vec2 at = keypadButton_.position();
  // Runs after taps too, so a slightly moved button goes back to the corner of the quarter it is
  // in. A button exactly at the centre goes to corner 4.
  setButtonPoint(at.y < centerY ? (at.x < centerX ? 1 : 2) : (at.x < centerX ? 3 : 4));
  keypadButton_.releaseFocus();
}

void DesignTool::lightCell(Cell& cell) {
  if (!options_.lightsCells) return;
  cell.light.show();
  cell.view.after(200ms, [&cell] { cell.light.hide(); });
}

// Showing the keypad lights the direction that "en" will use, so the light never disagrees with the save.
void DesignTool::setArrowLight(const std::string& direction) {
  for (const auto& cell : cells_)
    if (!arrowOf(cell->text).empty()) cell->light.setVisible(arrowOf(cell->text) == direction);
}

void DesignTool::onCellTouched(Cell& cell, const TouchEvent& touch) {
  if (touch.isOver()) {
    // Both timers need cancelling: a lift before the delay must stop the repeat from starting, a
    // later one must stop it running.
    cell.touchDown.cancel();
    cell.repeat.cancel();
    return;
  }
  if (!touch.began()) return;
  const std::string& name = cell.text;
  // An arrow cell only chooses the direction for "en". It leaves before lightCell, whose timer
  // would put out the lasting light after 200 ms.
  if (const std::string arrow = arrowOf(name); !arrow.empty()) {
    keyOrientation_ = arrow;
    return setArrowLight(arrow);
  }
  // The light of "sh" shows whether shift is on, so the brief flash must not switch it off.
  if (name != "sh") lightCell(cell);
  if (name == "o") return fun_xyScale();
  if (name == "r") return fun_toggleLayoutList();
  if (name == "i") return isImagePickerOpen() ? fun_closeImagePicker() : fun_openImagePicker();
  if (name == "g") return fun_toggleLayerPanel();
  if (name == "en") return fun_saveLayout(keyOrientation_.empty() ? "down" : keyOrientation_);
  LayoutImage* image = current_gImg();
  if (!image || name.empty()) return;
  if (name == "sh") {
    // A touch toggles shift and it stays on after the lift, unlike the key, which counts only
    // while held. The image test above means it toggles only with an image selected.
    shift_ = !shift_;
    cell.light.setVisible(shift_);
    return;
  }
  // With shift on, the four sizing letters are not steps and go on to onKeyDown, which sets the
  // anchor; "q" and "e" turn the image either way.
  const bool isStep =
      name == "q" || name == "e" || (!shift_ && (name == "w" || name == "s" || name == "a" || name == "d"));
  if (isStep) {
    stepImage(name);
    // The first step is made at once, the repeat after the delay. The name is captured by value,
    // and the repeat timer is kept in the cell so that the end of the touch can cancel it.
    cell.touchDown = cell.view.after(
        kHoldDelay, [this, &cell, name] { cell.repeat = cell.view.every(1ms, [this, name] { stepImage(name); }); });
    return;
  }
  onKeyDown(name);  // The anchors with shift, "x", "z", "c" and "v" act as their keys do.
  fun_showSelectionFrame();
}

}  // namespace qox::design
