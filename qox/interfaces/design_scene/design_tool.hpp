#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "qox/display/text.hpp"
#include "qox/globals/fun_simple_tool/scene_image_layout.hpp"
#include "qox/interfaces/design_scene/layout_files.hpp"
#include "qox/qox.hpp"

namespace qox::design {

// Where the earlier form of the tool differs; the defaults are the design tool's.
struct DesignToolOptions {
  bool isFlat = false;       // Saves one flat list of records, and never sorts without a direction.
  double zoomFloor = 0.5;    // Zooming out below it returns to full size.
  double frameShare = 0.99;  // Of the selected picture's size that its frame covers.
  double frameWidth = 6;
  bool lightsCells = true;    // Layer squares and keypad cells light when pressed.
  double keypadAlpha = 0.53;  // Of the keypad's backing.
};

// A scene composer laid over every screen: pictures of the shared image folder on eighteen layers, each carried by a
// handle that a finger drags, saved in both forms of the layout files and loaded again from them. It takes every
// touch, hears every key without consuming it, and stays for the rest of the run.
class DesignTool : public Widget {
 public:
  static constexpr int kLayers = 18;
  static constexpr int kNewImageLayer = 9;

  explicit DesignTool(DesignToolOptions options = {});

  // The commands the keys and the keypad give.
  void fun_saveLayout(std::optional<std::string> direction = std::nullopt);
  void fun_toggleLayoutList();
  void fun_openImagePicker();
  void fun_closeImagePicker();
  bool isImagePickerOpen() const { return static_cast<bool>(kindRow_); }
  void fun_toggleLayerPanel();
  void fun_xyScale();
  void fun_showSelectionFrame();
  // Rebuilds the canvas from a layout in either form; a value that is neither changes nothing.
  bool fun_loadLayout(const Json& value);
  bool loadLayoutFile(const std::string& name);  // In the layout folder.

  // What a developer and the tests look at.
  int handleCount() const { return handles_.size(); }
  Group layerGroup(int number) const { return layers_.at(static_cast<std::size_t>(number - 1)); }
  Group canvas() const { return canvas_; }
  Object selectedImage() const;
  std::string lastSaveStamp() const { return lastStamp_; }
  std::vector<std::string> layoutFiles() const;
  std::string keyOrientation() const { return keyOrientation_; }
  Group infoText() const { return info_; }

 private:
  struct LayoutImage {
    Group view;
    std::string name, kindName;
    double initW = 0, initH = 0;
    int insertMomIndex = kNewImageLayer;
  };
  struct Handle {
    Group view;
    Shape disc, dot;
    std::optional<LayoutImage> image;
    bool isTouched = false;
  };
  // The handles on the canvas and the roles they play. The set owns them and keeps the roles in step: removing a
  // handle, or clearing the set, ends every role it played.
  class Handles {
   public:
    enum Role : std::uint8_t {
      Touched,   // Touched last.
      Selected,  // Whose picture is the selected one.
      Released,  // Released last with a picture.
    };

    Handle& add(std::unique_ptr<Handle> handle);
    void remove(const Handle& handle);
    void clear();
    Handle* get(Role role) const { return roles_[role]; }  // Or null.
    void set(Role role, Handle* handle) { roles_[role] = handle; }
    LayoutImage* image(Role role) const {
      return roles_[role] && roles_[role]->image ? &*roles_[role]->image : nullptr;
    }

    int size() const { return static_cast<int>(all_.size()); }
    auto begin() const { return all_.begin(); }
    auto end() const { return all_.end(); }
    template <class Key>
    void sortBy(Key key) {
      std::ranges::stable_sort(all_, {}, [&](const std::unique_ptr<Handle>& handle) { return key(*handle); });
    }

   private:
    std::vector<std::unique_ptr<Handle>> all_;
    std::array<Handle*, 3> roles_{};
  };
  struct Cell {
    std::string text;
    Group view;
    Shape light;
    Timer touchDown, repeat;
  };

  // Building.
  void buildCanvas();
  void makeImageKindList();
  void makeCatcher();
  void onFrame();

  // Handles and pictures.
  Handle& newHandle(Vec2 canvasPoint);
  void onHandleTouched(Handle& handle, const TouchEvent& touch);
  void deleteHandle(Handle& handle);
  std::optional<LayoutImage> newLayoutImage(const ImageRecord* record = nullptr);
  void giveImage(Handle& handle, LayoutImage image);
  void moveHandle(Handle& handle, Vec2 canvasPoint);
  void moveToLayer(LayoutImage& image, int layer);
  LayoutImage* current_gImg();
  void clearCanvas();
  Vec2 toCanvas(Vec2 screen) const { return inner_.contentToLocal(screen); }
  void sortHandles(const std::string& direction);
  ImageRecord recordOf(const LayoutImage& image) const;

  // The picker, panel and list.
  void buildImageRow();
  void onImageChosen(const std::string& name, Vec2 screenPoint);
  void buildLayerPanel();
  void setPanelPoint(int number);
  void movePanelAway();

  // Keys and keypad.
  bool onKey(const KeyEvent& key);
  void onKeyDown(const std::string& name);
  void runHeldKey();
  void stepImage(const std::string& name);
  void setAnchorByKey(const std::string& name);
  void buildKeypad();
  void onKeypadButtonTouched(const TouchEvent& touch);
  void setButtonPoint(int number);
  void onCellTouched(Cell& cell, const TouchEvent& touch);
  void lightCell(Cell& cell);
  void setArrowLight(const std::string& direction);

  DesignToolOptions options_;
  Group canvas_, inner_, handlesLayer_, pickerLayer_;
  std::vector<Group> layers_;
  Object catcher_;
  Shape selectionFrame_;
  Ref<AfterglowText> info_;
  Handles handles_;
  std::string currentImageName_;
  bool tapMark_ = false;

  struct Kind {
    std::string k;
    std::vector<std::string> v;
  };
  std::vector<Kind> kinds_;
  int currentKind_ = -1;
  Group kindRow_, imageRow_, layoutList_;

  Group layerPanel_;
  int panelPoint_ = 0;

  std::string heldKey_;
  Millis heldAt_{};
  bool shift_ = false;
  std::string arrowKey_;
  std::string keyOrientation_;

  Group keypadButton_, keypad_;
  int buttonPoint_ = 1;
  bool isButtonDragged_ = false;
  Vec2 buttonGrab_;
  std::vector<std::unique_ptr<Cell>> cells_;
  bool isKeypadBuilt_ = false;

  std::string lastStamp_;
};

// Starts the tool over whatever shows; it lives for the rest of the run.
Ref<DesignTool> interface_designScene(DesignToolOptions options = {});
// The earlier form of the tool, with its flat saves.
Ref<DesignTool> interface_newScenesImagePoint();

}  // namespace qox::design
