/*
 * Works the layout tool by touches and keys, then reads back what it saved and rebuilds it with
 * the same readers the app uses. One save writes the handle points and the picture layout under a
 * common time stamp, which the tool keeps so that a test can find the files. Pictures live in
 * layers numbered from 1, while the saved layout is a list indexed from 0. Loading must reject a
 * bad file without touching the present work, and must keep a record whose picture is unknown. The
 * older tool is tested here too; its flat files hold one list of records, each naming its own
 * layer.
 */
#include "qox/interfaces/design_scene/design_tool.hpp"

#include "qox/extensions/lfs.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/sort_out_scenes_image_point.hpp"
#include "qox/globals/fun_simple_tool/time_str.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox::design {
namespace {

// The tool over the real shared pictures, each made known to the fake screen at one size.
class DesignToolTest : public QoxTest {
 protected:
  // The picture sizes are registered before the tool is made, since the tool shows these pictures
  // and the fake knows only what is listed here.
  DesignToolTest() {
    for (const std::string& name : listFolderPng(imagesPath, Folder::Resources))
      fake.graphics.images[std::string(imagesPath) + name] = {100, 80};
    tool = interface_designScene();
    frames(1);
  }

  void tap(Vec2 at) {
    engine.touch(TouchPhase::Began, at);
    engine.touch(TouchPhase::Ended, at);
  }
  void press(const std::string& key) {
    engine.key({.phase = KeyPhase::Down, .keyName = key});
    engine.key({.phase = KeyPhase::Up, .keyName = key});
  }
  // The centre of layer square `number` of the panel as it opens, in landscape.
  static Vec2 layerSquare(int number) {
    // The smaller bound wins: round(71.1) * 0.9 is 63.9 and floor(50.5) is 50, so a side is 50.
    // The 18 squares are centred on x 480, which puts square 3 at 480 - 6.5 * 50 = 155.
    const double side = std::min(std::round(640.0 / 9) * 0.9, std::floor(960.0 / 19));
    return {480 + (number - 1 - 8.5) * side, 320};
  }
  Json savedJson(const std::string& suffix) {
    const table::JsonFile file = table::load(std::string(kLayoutFolder) + "/ds_" + tool->lastSaveStamp() + suffix);
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // reported here and the test goes on with whatever value came back.
    EXPECT_TRUE(file.ok()) << suffix;
    return file.value;
  }
  // Puts the first picture of the first kind on a new handle where the image row's first cell lies.
  void placePictureByTouch() {
    press("i");
    tap({280, 320});
    // A failure here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(tool->selectedImage());
  }

  Ref<DesignTool> tool;
};

TEST_F(DesignToolTest, ALayoutMadeByTouchAndKeysIsRebuiltByTheAppsReaderFromBothForms) {
  tap({200, 500});  // A double tap on the canvas adds a bare handle.
  // Lets time pass between the two taps while keeping them close enough to count as a double tap.
  wait(100ms);
  tap({200, 500});
  placePictureByTouch();
  press("e");  // A degree of turn,
  press("v");  // mirrored,
  press("g");  // and moved to layer 3 by the panel.
  tap(layerSquare(3));
  press("enter");

  const Json points = savedJson("_.json");
  ASSERT_EQ(points.size(), 2u);
  // The bare handle at y 500 was made first, yet the picture's handle at y 320 leads, so the list
  // is sorted and not in making order.
  EXPECT_EQ(points[0], Json({{"x", 280}, {"y", 320}}));  // Top to bottom by default.

  const auto fromJson = sceneImageLayoutFrom(savedJson("_imgData_.json"));
  // This reader takes a dotted name without the extension: the dots stand for folders, and the
  // stamp is the one the JSON form was saved under.
  const auto fromText =
      fst_read_scenesImagePoint("DS_Data.imgData.ds_" + tool->lastSaveStamp() + "_imgData_", Folder::Documents);
  ASSERT_TRUE(fromJson && fromText);
  // Each of the 18 layers has an entry, empty or not, so layer 3 is always found at index 2.
  ASSERT_EQ(fromJson->size(), 18u);
  ASSERT_EQ((*fromJson)[2].size(), 1u);
  // Both forms must rebuild to the same picture: position from the touch, scale -1 from v, one
  // degree from e and the layer from the panel.
  for (const SceneImageLayout& layout : {*fromJson, *fromText}) {
    const auto built = fst_sortOut_scenesImagePoint({.ttt_imgData = layout, .g_main = newGroup(stage())});
    ASSERT_TRUE(built);
    ASSERT_EQ(built->layers[2].numChildren(), 1);
    const Object picture = built->layers[2].child(0);
    EXPECT_EQ(picture.position(), (Vec2{280, 320}));
    EXPECT_EQ(picture.xScale(), -1);
    EXPECT_EQ(picture.rotation(), 1);
    EXPECT_EQ(picture.anchor(), (Vec2{0.5, 1}));
    EXPECT_EQ(built->tt_keyImgData.size(), 1u);
  }
  EXPECT_EQ((*fromJson)[2][0].imgName, (*fromText)[2][0].imgName);
}

TEST_F(DesignToolTest, ShiftTouchDeletesAHandleAndTheNextSaveListsTheRestOnce) {
  placePictureByTouch();
  tap({700, 100});
  wait(100ms);
  tap({700, 100});
  // Shift stays down across the tap, which turns the touch on the first handle into a deletion,
  // and is released before the save.
  engine.key({.phase = KeyPhase::Down, .keyName = "leftShift"});
  tap({280, 320});
  engine.key({.phase = KeyPhase::Up, .keyName = "leftShift"});
  EXPECT_EQ(tool->handleCount(), 1);
  press("enter");
  EXPECT_EQ(savedJson("_.json"), Json::parse(R"([{"x":700,"y":100}])"));
}

TEST_F(DesignToolTest, TheKeypadSavesInItsChosenDirectionAndItsButtonStaysOnTheLandscapeScreen) {
  tap({100, 600});
  wait(100ms);
  tap({100, 600});
  tap({900, 50});
  wait(100ms);
  tap({900, 50});
  press("i");  // Sends the keypad button to its lower left point.
  press("i");
  Object button;
  // The button has no accessor, so it is recognised among the tool's children by its listener and
  // its width of 120.
  for (const Object& child : tool.children())
    if (child.hasTouchListener() && child.width() == 120) button = child;
  ASSERT_TRUE(button);
  EXPECT_LE(button.contentBounds().yMax, screenBottom);
  EXPECT_LE(button.contentBounds().yMax, tool->infoText().contentBounds().yMin) << "the info text stays readable";
  tap(button.position());  // Opens the keypad at its lower left corner.
  // The keys are found relative to this point, 320 in from the left and bottom edges, so the taps
  // hold for other screen bounds too.
  const Vec2 corner{screenLeft + 320, screenBottom - 320};
  tap(corner + Vec2{0, 160});    // "←"
  tap(corner + Vec2{160, -80});  // "en"
  const Json points = savedJson("_.json");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0]["x"], 900);  // Right to left.
}

TEST_F(DesignToolTest, LoadingKeepsTheWorkWhenTheFileIsNoLayoutAndKeepsAMissingPictureAsAPlaceholder) {
  placePictureByTouch();
  // Valid JSON of the wrong shape must be refused just like an absent file; each refusal prints
  // the same line, hence the count of 2.
  writeDocument("DS_Data/imgData/broken_imgData_.json", R"({"not": "a layout"})");
  EXPECT_FALSE(tool->loadLayoutFile("broken_imgData_.json"));
  EXPECT_FALSE(tool->loadLayoutFile("absent_imgData_.json"));
  EXPECT_EQ(tool->handleCount(), 1);
  EXPECT_EQ(consoleLinesWith(">>> t_old_scenesPoint is nil !!!"), 2);

  SceneImageLayout layout(18);
  // Index 4 is layer 5, so the record's own layer number has to agree with its place in the list.
  layout[4] = {
      {.kindName = "ghost", .imgName = "ghost_99.png", .g_momIndex = 5, .x = 10, .y = 20, .initW = 50, .initH = 60}};
  ASSERT_TRUE(tool->fun_loadLayout(layoutJson(layout)));
  EXPECT_EQ(tool->layerGroup(5).numChildren(), 1);
  press("enter");
  const auto saved = sceneImageLayoutFrom(savedJson("_imgData_.json"));
  ASSERT_TRUE(saved);
  ASSERT_EQ((*saved)[4].size(), 1u);
  // The name and size come from the record, not from a picture, so saving again loses nothing of
  // the entry.
  EXPECT_EQ((*saved)[4][0].imgName, "ghost_99.png");
  EXPECT_EQ((*saved)[4][0].initW, 50);
}

TEST_F(DesignToolTest, ZoomCyclesBackToFullSizeBelowItsFloor) {
  // Ten presses bring the scale from 1 to 0.5, the lowest value shown; the eleventh starts again
  // at 1.
  for (int step = 0; step < 10; ++step) press("o");
  EXPECT_NEAR(tool->canvas().xScale(), 0.5, 1e-9);
  press("o");
  EXPECT_EQ(tool->canvas().xScale(), 1);
}

TEST_F(DesignToolTest, TheOlderToolKeepsAMissingPictureOfAFlatLayoutAndSaysWhenASaveFails) {
  Ref<DesignTool> older = interface_newScenesImagePoint();
  frames(1);
  // A real file name is needed for the second record, whose kind is the part before the first
  // underscore.
  const std::string real = listFolderPng(imagesPath, Folder::Resources).front();
  const std::vector<ImageRecord> records = {
      {.kindName = "ghost", .imgName = "ghost_99.png", .g_momIndex = 2, .x = 10, .y = 20},
      {.kindName = real.substr(0, real.find('_')), .imgName = real, .g_momIndex = 4, .x = 30, .y = 40}};
  writeDocument(std::string(kLayoutFolder) + "/flat_imgData_.json", toJson(flatLayoutJson(records)));
  writeDocument(std::string(kLayoutFolder) + "/broken_imgData_.json", "[1, 2");
  EXPECT_FALSE(older->loadLayoutFile("broken_imgData_.json"));
  ASSERT_TRUE(older->loadLayoutFile("flat_imgData_.json"));
  EXPECT_EQ(older->handleCount(), 2);
  EXPECT_EQ(older->layerGroup(2).numChildren(), 1);
  EXPECT_GT(older->layerGroup(2).contentBounds().yMax - older->layerGroup(2).contentBounds().yMin,
            80);  // Not the words alone.

  // The folder blocks the name for the current second only. No frame may run before the save, or
  // the stamp could move on and the write would succeed.
  makeUnreadable(std::string(kLayoutFolder) + "/ds_" + fst_getTimeStr() + "_imgData_.json");
  older->fun_saveLayout();
  EXPECT_EQ(consoleLinesWith("was not saved whole"), 1);
  EXPECT_EQ(older->handleCount(), 2);
  frames(70);  // The next second: a save whole again.
  older->fun_saveLayout();
  const table::JsonFile saved =
      table::load(std::string(kLayoutFolder) + "/ds_" + older->lastSaveStamp() + "_imgData_.json");
  ASSERT_TRUE(saved.ok());
  const auto back = flatLayoutFrom(saved.value);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  // The order of the records survives loading and saving, with the unknown picture still first and
  // still on layer 2.
  EXPECT_EQ((*back)[0].imgName, "ghost_99.png");
  EXPECT_EQ((*back)[0].g_momIndex, 2);
  EXPECT_EQ((*back)[1].imgName, real);
}

TEST(FlatLayoutTest, TheOlderToolsFlatFilesKeepTheMakingOrderAndEachLayer) {
  const std::vector<ImageRecord> records = {
      {.kindName = "grass", .imgName = "grass_3.png", .g_momIndex = 3},
      {.kindName = "fish", .imgName = "fish_1.png", .g_momIndex = 1, .xScale = -1}};
  const auto back = flatLayoutFrom(flatLayoutJson(records));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  // Layer 3 stays ahead of layer 1: the list follows the order of making and is not sorted by
  // layer.
  EXPECT_EQ((*back)[0].g_momIndex, 3);
  EXPECT_EQ((*back)[1].xScale, -1);
  EXPECT_EQ(flatPointsText({{1, 2}}), "{\n\t{ x = 1, y = 2 }, \n};");
}

}  // namespace
}  // namespace qox::design
