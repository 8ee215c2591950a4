// The screens no road of a normal run leads to, each opened by its name: their scenery's rules and their motions.
#include <cmath>
#include <functional>
#include <regex>

#include "app/app_fixture.hpp"
#include "engine/display/node.hpp"
#include "qox/globals/var.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"
#include "src/prototypes/u_12_34_5678_monkey/monkey_letters.hpp"
#include "support/baked_pictures.hpp"

namespace app::prototypes {
namespace {

// Bands are 120 deep from 600 on, and a limit belongs to the nearer band: 599.9 still gives 10,
// 600 gives 11. The last step breaks the pattern, as 1048 is in 14 and 1049 already in 15; 2000
// shows that the slots stop there.
TEST(GrassSlot, NearerBandsLieInHigherSlots) {
  const std::vector<std::pair<double, int>> cases = {{530, 10}, {599.9, 10}, {600, 11},  {719, 11},  {720, 12},
                                                     {840, 13}, {960, 14},   {1048, 14}, {1049, 15}, {2000, 15}};
  for (const auto& [y, slot] : cases) EXPECT_EQ(grassSlot(y), slot) << y;
}

TEST(GrassScatter, KeepsEveryFootLowAndTheBoardCornerClear) {
  // A fixed seed gives the same scatter on each run, so the counts below do not fail by chance now
  // and then.
  Random random(11);
  const GrassScatter wide{.left = 0, .right = 960, .top = 320, .bottom = 1200, .isMirror = true, .count = 4000};
  int mirrored = 0;
  for (const GrassSprite& sprite : scatterGrass(wide, 70, random)) {
    EXPECT_GE(sprite.y, 530);
    if (sprite.x <= 400 && sprite.y >= 840 && sprite.y <= 960) {
      // The 70 given to scatterGrass is taken off the foot to get the sprite's upper end. Within
      // 400 of the left, a foot at 900 would reach up to 830 and fail, so feet from 840 to just
      // under 910 must be absent.
      EXPECT_GE(sprite.y - 70, 840) << sprite.x;
    }
    mirrored += sprite.xScale < 0;
  }
  // An even chance for each of 4000 sprites gives 2000 with a standard deviation of about 32, so a
  // margin of 200 passes a fair choice and catches a lopsided one.
  EXPECT_NEAR(mirrored, 2000, 200);

  // A screen whose bottom is at 640 keeps all of it in the two farthest bands.
  const GrassScatter short_{.left = 0, .right = 960, .top = 320, .bottom = 640, .count = 500};
  for (const GrassSprite& sprite : scatterGrass(short_, 70, random)) {
    EXPECT_LE(sprite.y, 640);
    // A foot at 640, the lowest allowed, is already in slot 11, which runs from 600 up to 720.
    EXPECT_LE(grassSlot(sprite.y), 11);
    EXPECT_EQ(sprite.xScale, 1);  // Mirroring is off unless asked for.
  }
}

TEST(NumberPicker, ComesToRestOnTheEntryNearestItsMiddle) {
  std::vector<double> initY;
  for (int i = 1; i <= 100; ++i) initY.push_back(300 + 375 * (i - 1));
  const std::vector<std::pair<double, int>> cases = {{0, 1},        {-800, 3},     {-187.5, 1}, {-187.6, 2},
                                                     {-37125, 100}, {-90000, 100}, {40, 1}};
  // The offset shifts all entries together. At -800 entry 3 lies at 250, 50 from the middle at
  // 300, while entry 4 lies at 625. At -187.5 entries 1 and 2 are equally far and the first wins;
  // -187.6 tips it to 2. Offsets past the ends, 40 and -90000, stay on 1 and 100.
  for (const auto& [offset, entry] : cases) EXPECT_EQ(pickerEntryAt(initY, offset, 300), entry) << offset;
}

// The constructor brings the app past its splash, so a test body can call open() at once. A test
// that needs another screen size sets it and calls start() again.
class PrototypeTest : public AppTest {
 protected:
  PrototypeTest() {
    testing_support::declareBakedPictures(fake.graphics);
    start();
    wait(5000ms);  // Past the splash.
  }
  template <class Prototype>
  Ref<Prototype> open() {
    goToScene(Prototype::kName);
    wait(1000ms);
    Ref<Prototype> scene = widgetOf<Prototype>(scenes::currentView());
    // ASSERT cannot be used in a function that returns a value, so a scene that did not appear is
    // reported here by name and the caller still gets the empty Ref.
    EXPECT_TRUE(scene) << Prototype::kName;
    return scene;
  }
};

// Every leaf under the scene's view that matches, bottom first.
std::vector<Object> leaves(const std::function<bool(const engine::Node&)>& matches,
                           Object object = scenes::currentView()) {
  std::vector<Object> found;
  // A group is walked but not itself given to matches, so a matching group is not in the result.
  // Children are visited in their order, which keeps the list bottom first.
  if (const Group group = asGroup(object)) {
    for (const Object& child : group.children()) std::ranges::move(leaves(matches, child), std::back_inserter(found));
  } else if (matches(*object.node())) {
    found.push_back(object);
  }
  return found;
}

// The view to search is leaves' default argument, looked up anew at each call, so the result
// belongs to the scene that is current then. Nodes with another kind of fill make get_if return
// null and are passed over.
std::vector<Object> pictures(const std::string& path) {
  return leaves([&path](const engine::Node& node) {
    const auto* image = std::get_if<engine::ImageFill>(&node.fill);
    return image && image->path == "images/share/" + path;
  });
}

TEST_F(PrototypeTest, BoardsAndButtonsKeepTheirPicturesProportions) {
  const auto city = [this] { open<SubjectCity>(); };
  const auto park = [this] { open<SubjectPark>(); };
  const auto fairground = [this] { open<SubjectFairground>(); };
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {city, "blackboard_1.png"}, {city, "btn_38.png"}, {park, "btn_board_1.png"}, {fairground, "btn_36.png"}};
  for (const auto& [openScene, path] : cases) {
    openScene();
    const std::vector<Object> shown = pictures(path);
    // Without this check a picture that is missing altogether would pass, as the loop below would
    // have nothing to compare.
    EXPECT_FALSE(shown.empty()) << path;
    for (const Object& picture : shown) {
      const engine::Transform drawn = picture.node()->toStage();
      // The lengths of the transform's two columns are the horizontal and vertical scales up to
      // the stage, whatever the rotation. Equal lengths mean the picture is not stretched: 1.5 by
      // 1.5 passes, 1.5 by 1.4 does not.
      EXPECT_NEAR(std::hypot(drawn.a, drawn.b), std::hypot(drawn.c, drawn.d), 1e-9) << path;
    }
  }
}

// The roads run below the shore, and a short screen shows several of them whole, not only the farthest.
TEST_F(PrototypeTest, TheCityShowsTheLanesItsScreenHolds) {
  for (const platform::Extent size : {platform::Extent{960, 640}, {1386, 640}, {960, 720}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    // The size has to be set before start(), since the app that the constructor started already
    // has its measures.
    screenPixels = size;
    start();
    wait(5000ms);
    open<SubjectCity>();
    // Roads have no name to look up, so they are recognised by shape: rectangles as wide as the
    // screen and 40 high. Another rectangle of that size would be counted too and upset the six.
    const std::vector<Object> roads = leaves([](const engine::Node& node) {
      return node.kind == engine::NodeKind::Rect && node.size == Vec2{actualW, 40};
    });
    ASSERT_EQ(roads.size(), 6u);
    const std::vector<Object> sea = pictures("sea_840.png");
    ASSERT_FALSE(sea.empty());
    const double shore = sea.back().contentBounds().yMin;  // The nearest band's top.
    int whole = 0;
    for (const Object& road : roads) {
      const Bounds box = road.contentBounds();
      EXPECT_GE(box.yMin, shore);
      // Adds one for a road whose lower edge is still on the screen; one cut off by the bottom
      // adds nothing.
      whole += box.yMax <= screenBottom;
    }
    EXPECT_GE(whole, 3);
  }
}

TEST_F(PrototypeTest, ACarGroupShowsOneCarWhileItDrivesAndNoneBetweenPasses) {
  Ref<SubjectCity> city = open<SubjectCity>();
  ASSERT_EQ(city->carGroups().size(), 12u);
  Ref<CarGroup> cars = city->carGroups().front();
  EXPECT_EQ(cars->shownCount(), 1);
  wait(1500ms);
  EXPECT_EQ(cars->shownCount(), 1);
  int passes = 0;
  double lastX = cars.x();
  // The loop ends after six passes or 3600 frames, whichever comes first. Pauses between passes
  // vary from 1 to 10 seconds, so the test asks for three passes at the end, not six.
  for (int frame = 0; frame < 60 * 60 && passes < 6; ++frame) {
    frames(1);
    // Driving moves the group a little each frame, so a jump of more than 500 can only be the
    // return to its start. The frame run inside this branch comes before lastX is stored, so one
    // return is not counted twice.
    if (std::abs(cars.x() - lastX) > 500) {  // Back at its start: a new pass.
      ++passes;
      EXPECT_EQ(cars->shownCount(), 0) << "pass " << passes;  // None in the instant between two passes.
      frames(1);
      EXPECT_EQ(cars->shownCount(), 1) << "pass " << passes;
      EXPECT_GE(cars->nextPass(), 1000ms);
      EXPECT_LE(cars->nextPass(), 10000ms);
    }
    lastX = cars.x();
  }
  EXPECT_GE(passes, 3);
}

TEST_F(PrototypeTest, TheFerrisWheelsCabinsStayUpright) {
  Ref<SubjectFairground> fairground = open<SubjectFairground>();
  for (int check = 0; check < 4; ++check) {
    wait(7000ms);
    EXPECT_GT(fairground->wheel().rotation(), 0);
    // A cabin's own turn has to cancel the wheel's: with the wheel at 30 and the cabin at -30 the
    // sum with the added 360 is a full turn, and the remainder is 0.
    for (const Shape& cabin : fairground->cabins())
      EXPECT_NEAR(std::fmod(fairground->wheel().rotation() + cabin.rotation() + 360, 360), 0, 0.01);
  }
}

TEST_F(PrototypeTest, TheSunCrossesToTheRightEdgeAndStays) {
  Ref<SubjectCity> city = open<SubjectCity>();
  EXPECT_LT(city->sun().x(), screenLeft + 50);
  wait(60000ms);
  const Vec2 end{screenRight, centerY - 300};
  const double chord = screenRight - screenLeft;
  // The sun may stop short of the end point by less than the chord times the sine of 10 degrees,
  // about 0.174 of it: some 167 on a screen 960 wide.
  EXPECT_LT((city->sun().position() - end).length(), chord * std::sin(10 * std::numbers::pi / 180));
  const Vec2 rested = city->sun().position();
  wait(3000ms);
  // Exact equality is meant: even a slow drift during the three seconds would fail.
  EXPECT_EQ(city->sun().position(), rested);
}

TEST_F(PrototypeTest, TheNumberPickerMagnifiesNearItsMiddleAndSettlesOnOneEntry) {
  Ref<SubjectSpace> space = open<SubjectSpace>();
  EXPECT_DOUBLE_EQ(space->entry(1).xScale(), 1);
  EXPECT_DOUBLE_EQ(space->entry(2).xScale(), 0.1);
  EXPECT_DOUBLE_EQ(space->entry(100).xScale(), 0.1);

  const Vec2 at = space->picker().localToContent();
  engine().touch(TouchPhase::Began, at);
  // Positions are measured from the first touch, so the twenty moves add up to 200 upwards, ten a
  // frame. The frame after each move gives the picker its chance to rescale the entries on the
  // way.
  for (int step = 1; step <= 20; ++step) {
    engine().touch(TouchPhase::Moved, at - Vec2{0, 10.0 * step});
    frames(1);
  }
  EXPECT_LT(space->entry(2).xScale(), 0.99);  // Rescaled as it passed.
  EXPECT_GT(space->entry(2).xScale(), 0.1);
  frames(30);  // Still, so that it does not fly on.
  engine().touch(TouchPhase::Ended, at - Vec2{0, 200});
  wait(3000ms);
  const double offset = space->picker()->contentPosition().y;
  // Turns the resting offset back into an entry number: minus two steps gives 3. The next check
  // reverses this exactly, so a picker that stops between two entries fails there, whichever entry
  // it was near.
  const int settled = static_cast<int>(std::lround(-offset / SubjectSpace::kSettleStep)) + 1;
  EXPECT_DOUBLE_EQ(offset, -SubjectSpace::kSettleStep * (settled - 1));
  EXPECT_DOUBLE_EQ(space->entry(settled).xScale(), 1);
}

TEST_F(PrototypeTest, ThePickerDumpsTheEndItReachesAsWellAsItsTouches) {
  Ref<SubjectSpace> space = open<SubjectSpace>();
  const Vec2 at = space->picker().localToContent();
  engine().touch(TouchPhase::Began, at);
  // No frame runs between this move and the checks, so the lines must be written while the touch
  // itself is handled. One move is sent, hence one line of each.
  engine().touch(TouchPhase::Moved, at + Vec2{0, 40});  // Down past the first entry: the top end.
  EXPECT_EQ(consoleLinesWith("\tphase\tmoved"), 1);
  EXPECT_EQ(consoleLinesWith("\tlimitReached\ttrue"), 1);
  EXPECT_EQ(consoleLinesWith("\tdirection\tdown"), 1);
}

TEST_F(PrototypeTest, TheBackButtonActsOnReleaseAndAMissingTargetKeepsThePrototype) {
  open<SubjectMeadow>();
  const Vec2 button{screenLeft + 99, screenTop + 66};
  engine().touch(TouchPhase::Began, button);
  // Holding the button for 600ms must do nothing yet: the scene and the console are checked before
  // the finger lifts.
  wait(600ms);
  EXPECT_EQ(scenes::currentName(), SubjectMeadow::kName);
  EXPECT_EQ(consoleLinesWith("Temporary closed!"), 0);
  engine().touch(TouchPhase::Ended, button);
  wait(1000ms);
  EXPECT_EQ(scenes::currentName(), SubjectMeadow::kName);
  EXPECT_GE(consoleLinesWith("Temporary closed!"), 1);
}

TEST_F(PrototypeTest, ScreensNotWrittenYetAreTemporarilyClosed) {
  open<SubjectPark>();
  int toasts = 0;
  for (const char* name : {"src.scene_theme_learn_paradise", "src.unit.u_01_05_0001", "src.unit.u_01_05_0009"}) {
    goToScene(name);
    wait(1500ms);
    // The console keeps the earlier lines, so the expected count grows by one with each name; a
    // name that opened silently or reported twice would fail.
    EXPECT_EQ(consoleLinesWith("Temporary closed!"), ++toasts) << name;
    EXPECT_EQ(scenes::currentName(), SubjectPark::kName) << name;
  }
}

TEST_F(PrototypeTest, ADriftingCloudCrossesUnmirroredFromItsSecondCrossingOn) {
  Ref<SubjectMeadow> meadow = open<SubjectMeadow>();
  ASSERT_EQ(meadow->clouds().size(), 3u);
  wait(31000ms);  // Every cloud has crossed once.
  // A positive scale means not mirrored. The first crossing's direction is left unchecked, and the
  // height must stay in the upper half of the screen.
  for (const Shape& cloud : meadow->clouds()) {
    EXPECT_GT(cloud.xScale(), 0);
    EXPECT_GE(cloud.y(), screenTop);
    EXPECT_LE(cloud.y(), centerY);
  }
}

class MonkeyTest : public PrototypeTest {
 protected:
  void press(Vec2 at, int finger) { engine().touch(TouchPhase::Began, at, finger); }
  void lift(Vec2 at, int finger) { engine().touch(TouchPhase::Ended, at, finger); }
  // Gives the place of an arrow key as measured from the screen's edges; any name but the three
  // tested means down. On a screen 960 by 640 that starts at 0, left is at 60, right at 175, up at
  // 785 and down at 900, all 490 from the top. The string_view makes the comparison go by
  // characters, not by pointer.
  static Vec2 arrow(const char* key) {
    const double y = screenBottom - 150;
    if (std::string_view(key) == "left") return {screenLeft + 60, y};
    if (std::string_view(key) == "right") return {screenLeft + 175, y};
    if (std::string_view(key) == "up") return {screenRight - 175, y};
    return {screenRight - 60, y};
  }
};

TEST_F(MonkeyTest, LettersComeInTheirSequenceWithoutEnd) {
  Ref<MonkeyLetters> game = open<MonkeyLetters>();
  wait(22100ms);
  EXPECT_EQ(game->lettersMade(), 11);     // The eleventh is "G" again.
  EXPECT_LE(game->letters().size(), 4u);  // Each is gone when it has crossed.
  EXPECT_EQ(game->letters().count("letter G 11"), 1u);
  // The one body beyond the letters is the monkey's; a letter that left its body behind after
  // crossing would raise the count.
  EXPECT_EQ(game->bodyCount(), game->letters().size() + 1);
}

TEST_F(MonkeyTest, ALetterCrossesAtAnEvenPace) {
  Ref<MonkeyLetters> game = open<MonkeyLetters>();
  // Stops at the frame the first letter appears, so that the three seconds are measured from its
  // start; the limit of 1000 frames keeps a game without letters from hanging the test.
  for (int frame = 0; frame < 1000 && game->letters().empty(); ++frame) frames(1);
  ASSERT_EQ(game->letters().size(), 1u);
  const Group letter = game->letters().begin()->second;
  wait(3000ms);  // Half its crossing, from 150 beyond one edge to 150 beyond the other.
  // On a 960 wide screen the way is 1260 in six seconds, or 210 a second, so the margin of 20 is
  // about a tenth of a second.
  EXPECT_NEAR(letter.x(), centerX, 20);
}

TEST_F(MonkeyTest, TheMonkeyWalksWithinTheScreenAndAnyReleaseStopsIt) {
  Ref<MonkeyLetters> game = open<MonkeyLetters>();
  const double start = game->monkey().x();
  press(arrow("left"), 1);
  wait(5000ms);
  const double half = game->monkey().width() / 2;
  EXPECT_NEAR(game->monkey().x(), screenLeft + half, 0.01);  // Held at its edge.
  press(arrow("up"), 2);
  EXPECT_TRUE(game->isJumping());
  press(arrow("up"), 3);  // No second jump while one runs.
  // Finger 1 still holds the left arrow and finger 3 the up arrow, yet lifting finger 2 has to end
  // the walk.
  lift(arrow("up"), 2);
  const double stopped = game->monkey().x();
  // Pressed and lifted with no frame between, the right arrow must not move the monkey or leave a
  // direction set.
  press(arrow("right"), 4);
  lift(arrow("right"), 4);
  wait(500ms);
  EXPECT_EQ(game->monkey().x(), stopped);
  EXPECT_FALSE(game->orientationKey());
  EXPECT_LT(stopped, start);
  wait(1000ms);
  EXPECT_FALSE(game->isJumping());
  EXPECT_NEAR(game->monkey().y(), centerY + 210, 0.01);
}

TEST_F(MonkeyTest, HeldDownTheMonkeyLiesOnOneSideUntilReleased) {
  Ref<MonkeyLetters> game = open<MonkeyLetters>();
  press(arrow("down"), 1);
  frames(2);
  const double side = game->monkey().rotation();
  // Either side is allowed, so the test keeps the one it finds and checks that it does not change
  // while the finger stays down.
  EXPECT_TRUE(side == 90 || side == -90) << side;
  wait(2000ms);
  EXPECT_EQ(game->monkey().rotation(), side);
  lift(arrow("down"), 1);
  frames(2);
  EXPECT_EQ(game->monkey().rotation(), 0);
}

TEST_F(MonkeyTest, ALetterCrossingTheMonkeyIsReportedOnTheConsole) {
  open<MonkeyLetters>();
  // The letters cross at 480, 240 or 80 down; the monkey stands about 530 and reaches 150 up from there.
  wait(60000ms);
  // Either body may be named first, so both orders are accepted. The monkey's name is followed by
  // an empty place where a letter has its character, hence the two spaces in one form and the
  // space at the end of the other.
  const std::regex contact(R"(contact: (monkey  letter [A-Za-z]|letter [A-Za-z] monkey ))");
  int contacts = 0;
  for (const std::string& line : fake.console) {
    if (line.find("contact: ") == std::string::npos) continue;
    ++contacts;
    EXPECT_TRUE(std::regex_search(line, contact)) << line;  // Always the monkey and a letter, with its character.
  }
  EXPECT_GT(contacts, 0);
  EXPECT_LE(contacts, 30);  // Once a crossing at most, not every frame of it.
}

}  // namespace
}  // namespace app::prototypes
