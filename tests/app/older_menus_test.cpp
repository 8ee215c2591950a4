// The older space home's sky and buttons, the topic menu's stay in memory, and the two scene templates' back buttons,
// played by touches on the fake platform with the baked pictures' real sizes.
#include <fmt/core.h>

#include "app/app_fixture.hpp"
#include "engine/widgets/alert.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/prototypes/older_menus/english_theme.hpp"
#include "src/prototypes/older_menus/space_home.hpp"
#include "src/prototypes/older_menus/subject_english.hpp"
#include "src/prototypes/scene_templates/scene_template.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"
#include "support/baked_pictures.hpp"

namespace app {
namespace {

// A screen made from the template that draws the background the template prepares.
class SeaScene final : public SceneTemplate {
 public:
  explicit SeaScene(const SceneParams& params) : SceneTemplate(params) { fun_makeSeaBackground(); }
};

class OlderMenusTest : public AppTest {
 protected:
  OlderMenusTest() { testing_support::declareBakedPictures(fake.graphics); }

  void startAt(std::string_view scene) {
    start();
    wait(1s);
    goToScene(scene);
    wait(1s);
  }

  // The shown pictures of that path in the current scene, bottom first.
  static std::vector<Shape> pictures(const std::string& path, Object object = scenes::currentView()) {
    std::vector<Shape> found;
    if (!object.isVisible()) return found;
    if (const Group group = asGroup(object)) {
      for (const Object& child : group.children()) {
        for (const Shape& shape : pictures(path, child)) found.push_back(shape);
      }
    } else if (const Shape shape(*object.node()); shape.imagePath() == path) {
      found.push_back(shape);
    }
    return found;
  }
  static Vec2 middleOf(const Shape& shape) {
    const Bounds box = shape.contentBounds();
    return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  }
  static Vec2 pictureAt(const std::string& path) {
    const std::vector<Shape> found = pictures(path);
    return found.empty() ? Vec2{-1000, -1000} : middleOf(found.back());
  }
  void tapAt(Vec2 at) {
    engine().touch(TouchPhase::Began, at);
    engine().touch(TouchPhase::Ended, at);
  }
  // A finger from `from` through each x of `xs`, one frame apart, lifted at the last.
  void dragAt(Vec2 from, const std::vector<double>& xs) {
    engine().touch(TouchPhase::Began, from);
    for (const double x : xs) {
      engine().touch(TouchPhase::Moved, {x, from.y});
      frames(1);
    }
    engine().touch(TouchPhase::Ended, {xs.empty() ? from.x : xs.back(), from.y});
  }
  // The slide back button dragged from where it stands onto its target in the middle.
  void slideBack() {
    const Vec2 from = gCurrentBackBtn.localToContent();
    engine().touch(TouchPhase::Began, from);
    for (double x = from.x + 20; x <= centerX; x += 20) engine().touch(TouchPhase::Moved, {x, from.y});
    engine().touch(TouchPhase::Ended, {centerX, from.y});
  }
  double skyPanned() const { return pictureAt("images/share/sun_3.png").x - (screenLeft - 156); }
  bool isLit(const std::string& path) const {
    for (const Shape& shape : pictures(path)) {
      if (shape.fillColor() == _GOLD_) return true;
    }
    return false;
  }
  int linesOf(std::string_view scene, std::string_view phase) const {
    return consoleLinesWith(fmt::format("| {} | {} --", scene, phase));
  }
};

TEST_F(OlderMenusTest, EachMovePastTheThresholdPansTheSkyOneStepTowardTheFinger) {
  startAt(SpaceHome::kName);
  const Vec2 sky{480, 200};
  const struct {
    double x;
    double panned;
  } moves[] = {
      {500, 0},   // Within 30 of the start.
      {510, 30},  // Past it, right of where the touch began.
      {515, 60},  // Right of the last move, however little.
      {515, 60},  // Where it was: no step.
      {400, 30},  // Left of the last move, however far.
      {470, 30},  // Back within 30 of the start.
      {520, 60},  // Right of 400, the last move that counted.
  };
  engine().touch(TouchPhase::Began, sky);
  for (const auto& move : moves) {
    engine().touch(TouchPhase::Moved, {move.x, sky.y});
    EXPECT_DOUBLE_EQ(skyPanned(), move.panned) << move.x;
  }
  engine().touch(TouchPhase::Ended, {520, sky.y});

  std::vector<double> far(100);
  for (std::size_t i = 0; i < far.size(); ++i) far[i] = sky.x + 40 + static_cast<double>(i);
  dragAt(sky, far);
  EXPECT_DOUBLE_EQ(skyPanned(), SpaceHome::kPanLimit);
  for (double& x : far) x = sky.x - (x - sky.x);
  dragAt(sky, far);
  EXPECT_DOUBLE_EQ(skyPanned(), -SpaceHome::kPanLimit);
}

TEST_F(OlderMenusTest, TheSaucerOpensTheEnglishMenuUnlessTheFingerDraggedTheSky) {
  const struct {
    double wobble;
    std::string_view after;
  } cases[] = {{20, SubjectEnglish::kName}, {40, SpaceHome::kName}};
  for (const auto& each : cases) {
    startAt(SpaceHome::kName);
    const Vec2 saucer = pictureAt("images/share/ufo_3.png");
    dragAt(saucer, {saucer.x + each.wobble});
    wait(500ms);
    EXPECT_EQ(scenes::currentName(), each.after) << each.wobble;
  }
}

TEST_F(OlderMenusTest, TheCameraOnlyLightsFor300MsAndHoldsOffOtherPressesMeanwhile) {
  startAt(SpaceHome::kName);
  const std::string camera = "images/share/camera_1.png";
  tapAt(pictureAt(camera));
  EXPECT_TRUE(isLit(camera));
  tapAt(pictureAt("images/share/ufo_3.png"));
  wait(250ms);
  EXPECT_TRUE(isLit(camera));
  wait(100ms);
  EXPECT_FALSE(isLit(camera));
  wait(500ms);
  EXPECT_EQ(scenes::currentName(), SpaceHome::kName) << "the saucer was pressed while the camera was lit";
  EXPECT_EQ(pictures(camera).size(), 2U) << "the picture and its white frame";
}

TEST_F(OlderMenusTest, TheTopicMenuGoesFromMemoryOnlyWhenLeftForTheEnglishMenu) {
  startAt(EnglishTheme::kName);
  goToScene(FrameAlone::kName);
  wait(1s);
  EXPECT_EQ(linesOf(EnglishTheme::kName, "destroy"), 0);
  goToScene(EnglishTheme::kName);
  wait(1s);
  EXPECT_EQ(linesOf(EnglishTheme::kName, "create"), 1) << "shown again as it was";
  tapAt(pictureAt(std::string(qoxImgPath) + "btn_back_3.png"));
  wait(1s);
  EXPECT_EQ(scenes::currentName(), SubjectEnglish::kName);
  EXPECT_EQ(linesOf(EnglishTheme::kName, "destroy"), 1);
}

TEST_F(OlderMenusTest, TheTemplateAfterTheStartFlowOffersToQuitOnceA600MsMoment) {
  start();  // No consent: the start flow ends on the policy.
  wait(6s);
  ASSERT_EQ(scenes::currentName(), kConsentScene);
  goToScene(SceneTemplate::kName);
  wait(1s);
  slideBack();
  ASSERT_NE(openAlert(), nullptr);
  EXPECT_EQ(openAlert()->title, "Title");
  EXPECT_EQ(openAlert()->message, "Exit App!?");
  answerAlert("NO");
  wait(100ms);
  slideBack();
  EXPECT_EQ(openAlert(), nullptr) << "a second confirm within 600 ms does nothing";
  wait(700ms);
  slideBack();
  EXPECT_NE(openAlert(), nullptr);
  EXPECT_EQ(scenes::currentName(), SceneTemplate::kName);
}

TEST_F(OlderMenusTest, TheTemplatesSeaShowsOnlyInAScreenThatDrawsIt) {
  const std::string sea = std::string(imagesPath) + "bg_sea_2.png";
  startAt(SceneTemplate::kName);
  EXPECT_TRUE(pictures(sea).empty());
  scenes::go({.name = "test.sea", .create = [] { return make<SeaScene>(stage(), SceneParams{}); }});
  wait(1s);
  EXPECT_EQ(pictures(sea).size(), 3U) << "the sea and a mirrored copy each side";
}

TEST_F(OlderMenusTest, TheOldTemplateAlwaysLeadsToTheSpaceHome) {
  startAt(FrameAlone::kName);
  goToScene(SceneTemplateOld::kName);
  wait(1s);
  EXPECT_FALSE(gCurrentBackBtn) << "nothing is published for the key";
  tapAt(pictureAt(std::string(qoxImgPath) + "btn_back_3.png"));
  wait(1s);
  EXPECT_EQ(scenes::currentName(), SpaceHome::kName);
  EXPECT_EQ(linesOf(SceneTemplateOld::kName, "destroy"), 1);
}

}  // namespace
}  // namespace app
