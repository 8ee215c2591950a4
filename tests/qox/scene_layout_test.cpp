/*
 * Turns layered picture layouts into display objects and reads such layouts from JSON and from
 * data module text. A layout is a list of layers, each a list of picture records; building one
 * yields the layer groups and an index from kind name to the placed pictures. The fixture
 * registers only two of the three pictures its layout names, so the handling of a missing picture
 * is exercised too. Layer indexes in the records count from 1, positions in the vectors from 0.
 */
#include "qox/globals/fun_simple_tool/scene_image_layout.hpp"
#include "qox/globals/fun_simple_tool/sort_out_scenes_image_point.hpp"
#include "qox_fixture.hpp"

namespace qox {
namespace {

class SceneLayoutTest : public QoxTest {
 protected:
  SceneLayoutTest() {
    fake.graphics.images["images/share/grass_3.png"] = {200, 80};
    fake.graphics.images["images/share/fish_1.png"] = {60, 40};
  }

  static SceneImageLayout twoLayers() {
    SceneImageLayout layout(kLayoutLayers);
    layout[0] = {{.kindName = "grass",
                  .imgName = "grass_3.png",
                  .x = 120,
                  .y = 600,
                  .xScale = -0.5,
                  .yScale = 0.5,
                  .rotation = 15,
                  .anchorX = 0.5,
                  .anchorY = 1,
                  .initW = 200,
                  .initH = 80}};
    // Position 3 in the vector is layer 4, matching g_momIndex. The image grass_9.png is not
    // registered, so its initW and initH are the only source of its size.
    layout[3] = {{.kindName = "fish", .imgName = "fish_1.png", .g_momIndex = 4, .x = 300, .y = 200},
                 {.kindName = "grass", .imgName = "grass_9.png", .g_momIndex = 4, .x = 10, .initW = 90, .initH = 30}};
    return layout;
  }
};

TEST_F(SceneLayoutTest, BuildsEachPictureInItsLayerAndIndexesThemByKind) {
  const Group root = newGroup(stage());
  const auto scene = fst_sortOut_scenesImagePoint({.ttt_imgData = twoLayers(), .g_main = root});
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->layers.size(), 18u);
  EXPECT_EQ(scene->layers[0].parent(), root);
  EXPECT_EQ(scene->layers[0].numChildren(), 1);
  EXPECT_EQ(scene->layers[3].numChildren(), 2);

  // The index gathers a kind across layers in layer order, so the blade from the first layer comes
  // before the one from the fourth.
  const auto& grass = scene->tt_keyImgData.at("grass");
  ASSERT_EQ(grass.size(), 2u);
  const Object blade = grass[0].object;
  EXPECT_EQ(blade.parent(), scene->layers[0]);
  EXPECT_EQ(blade.position(), (Vec2{120, 600}));
  EXPECT_EQ(blade.scale(), (Vec2{-0.5, 0.5}));
  EXPECT_EQ(blade.rotation(), 15);
  EXPECT_EQ(blade.anchor(), (Vec2{0.5, 1}));
  EXPECT_EQ(grass[0].imgName, "grass_3.png");

  // The missing picture stands as a placeholder of its natural size, still under its kind.
  EXPECT_EQ(grass[1].insertMomIndex, 4);
  EXPECT_EQ(grass[1].object.parent(), scene->layers[3]);
  // The placeholder is a group, so its size is read from the first child inside it.
  EXPECT_EQ(asGroup(grass[1].object).child(0).size(), (Vec2{90, 30}));
  EXPECT_EQ(scene->tt_keyImgData.at("fish").size(), 1u);
  EXPECT_EQ(std::ranges::count(fake.console, "nil images/share/grass_9.png"), 1);
}

TEST_F(SceneLayoutTest, BuildsNothingWithoutALayoutAndLeavesOutLayersWithoutAGroup) {
  const int objects = engine.objectCount();
  EXPECT_FALSE(fst_sortOut_scenesImagePoint({}));
  EXPECT_EQ(engine.objectCount(), objects);

  // Groups are given for the first two layers only. The fish belongs to the fourth, so it is not
  // built and its kind gets no entry in the index.
  const std::vector<Group> layers{newGroup(stage()), newGroup(stage())};
  const auto scene = fst_sortOut_scenesImagePoint({.ttt_imgData = twoLayers(), .t_g_secondary = layers});
  ASSERT_TRUE(scene);
  EXPECT_EQ(layers[0].numChildren(), 1);
  EXPECT_FALSE(scene->tt_keyImgData.contains("fish"));
}

TEST_F(SceneLayoutTest, ReadsTheJsonFormAndRefusesWhatIsNoListOfLists) {
  // The commas before closing brackets are accepted, and the empty list in the middle still counts
  // as a layer, which gives three.
  const std::optional<Json> json = parseJson(R"([[{"kindName": "grass", "imgName": "grass_3.png", "g_momIndex": 1,
      "x": 120, "y": 600, "xScale": -0.5, "rotation": 15}, {"x": 3}], [], [{"imgName": "fish_1.png",},],])");
  const std::optional<SceneImageLayout> layout = sceneImageLayoutFrom(*json);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->size(), 3u);
  ASSERT_EQ((*layout)[0].size(), 1u);  // The record without a picture is left out.
  EXPECT_EQ((*layout)[0][0].xScale, -0.5);
  EXPECT_EQ((*layout)[0][0].yScale, 1);
  // This record has only an image name: its kind is taken from fish_1.png as fish, and its layer
  // index from its place in the third list.
  EXPECT_EQ((*layout)[2][0].kindName, "fish");
  EXPECT_EQ((*layout)[2][0].g_momIndex, 3);

  // Refused in turn: an object at the top, an object where a layer's list should be, and a bare
  // string. One wrong layer is enough to reject the whole layout.
  for (const char* text : {R"({"layers": []})", R"([[], {"x": 1}])", R"("grass")"}) {
    EXPECT_FALSE(sceneImageLayoutFrom(*parseJson(text))) << text;
  }
}

TEST_F(SceneLayoutTest, ReadsTheDataModuleFormByItsModulePath) {
  // The file is written as forest_1.txt but asked for as forest_1, so the reader adds the
  // extension. Its text is a Lua table behind a return, with trailing commas and a semicolon at
  // the end.
  put("forest_1.txt",
      "return\n{\n\t{\n\t\t{\n\t\tkindName = \"fish\",\n\t\timgName = \"fish_1.png\",\n\t\tg_momIndex = 1,\n"
      "\t\tx = 30, y = 40,\n\t\txScale = 1,\n\t\tyScale = 1,\n\t\trotation = 0,\n\t\tanchorX = 0.5,\n"
      "\t\tanchorY = 0.5,\n\t\tinitW = 60,\n\t\tinitH = 40,\n\t\t}, \n\t},\n};");
  put("broken.txt", "return { { kindName = \"fish\" ");
  const auto layout = fst_read_scenesImagePoint("forest_1", platform::Folder::Documents);
  ASSERT_TRUE(layout);
  EXPECT_EQ((*layout)[0][0].x, 30);
  EXPECT_EQ((*layout)[0][0].initH, 40);

  // An empty path is reported on the console; a file that is absent or cut off in the middle of a
  // table gives an empty result as well.
  EXPECT_FALSE(fst_read_scenesImagePoint(""));
  EXPECT_EQ(fake.console.back(), ">>> fst_read_scenesImagePoint not have path... !!!");
  EXPECT_FALSE(fst_read_scenesImagePoint("none", platform::Folder::Documents));
  EXPECT_FALSE(fst_read_scenesImagePoint("broken", platform::Folder::Documents));
}

}  // namespace
}  // namespace qox
