/*
 * Drives a switch, progress bars and text fields through the engine's own touch, key and text
 * input, then checks their state and what they look like on the stage. Bars are measured by the
 * bounds of their children: child 0 is the track and child 1 the fill. Text fields log their edit
 * events into a list in the fixture, so a test can check the order of events as well as the final
 * text. Typing reaches a field after a tap has given it the keyboard.
 */
#include "engine/widgets/controls.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.hpp"

namespace engine {
namespace {

// Keys go down and up, as a keyboard sends them.
class ControlsTest : public EngineTest {
 protected:
  // Tells whether the key going down was taken; the answer to the key going up is dropped.
  bool press(std::string_view keyName) {
    const bool isTaken = engine.key({.keyName = std::string(keyName)});
    engine.key({.phase = KeyPhase::Up, .keyName = std::string(keyName)});
    return isTaken;
  }
};

TEST_F(ControlsTest, ASwitchFlipsOnATapAndTellsItsNewState) {
  std::vector<bool> told;
  const auto box =
      make<Switch>(stage(), SwitchOptions{.size = 60, .onPress = [&told](bool isOn) { told.push_back(isOn); }})
          .at(200, 200);
  EXPECT_FALSE(box->isOn());
  tap({200, 200});
  // Still on the box, which spans 170 to 230 both ways, so this second tap flips it back.
  tap({210, 190});
  EXPECT_EQ(told, (std::vector{true, false}));

  engine.touch(TouchPhase::Began, {200, 200});  // Slid off before the release.
  // At 400 the finger is well outside the box, so the release there flips nothing and the count
  // stays at two.
  engine.touch(TouchPhase::Moved, {400, 200});
  engine.touch(TouchPhase::Ended, {400, 200});
  box->setState(true);  // From code: nobody is told.
  EXPECT_TRUE(box->isOn());
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(ControlsTest, AProgressBarGrowsFromItsLeftEndAndClamps) {
  const auto bar = make<ProgressBar>(stage(), ProgressBarOptions{.width = 300}).at(480, 320);
  // Pairs of the value asked for and the value kept. NAN has to end as 0, which a plain comparison
  // with the limits doesn't ensure.
  const std::pair<double, double> cases[] = {{0.25, 0.25}, {1.5, 1.0}, {-2.0, 0.0}, {NAN, 0.0}};
  for (const auto& [asked, progress] : cases) {
    bar->setProgress(asked);
    EXPECT_EQ(bar->progress(), progress);
  }
  bar->setProgress(0.5);
  // The bar spans 330 to 630 around its centre at 480, so half progress fills 150 from 330.
  const Bounds filled = bar.child(1).contentBounds();
  EXPECT_DOUBLE_EQ(filled.xMin, 330);
  EXPECT_DOUBLE_EQ(filled.width(), 150);
}

// The left, middle and right of one strip of a skinned bar, as the screen has them.
std::vector<Bounds> piecesOf(Object strip) {
  std::vector<Bounds> pieces;
  for (const Object piece : asGroup(strip).children()) {
    // Hidden pieces are skipped, so an empty fill gives no pieces at all.
    if (piece.isVisible()) pieces.push_back(piece.contentBounds());
  }
  return pieces;
}

TEST_F(ControlsTest, ASkinnedBarShowsEachFrameOfItsSheetAndKeepsItsEndsSquare) {
  // Six frames of 64 by 64 side by side; the fourth begins at 192.
  fake.graphics.images["images/bar.png"] = {384, 64};
  const auto bar =
      make<ProgressBar>(stage(), ProgressBarOptions{.width = 300, .height = 32, .sheet = "images/bar.png"});
  bar.setPosition(480, 320);
  const auto track = piecesOf(bar.child(0));
  ASSERT_EQ(track.size(), 3u);
  // At height 32 the square ends are 32 wide, which leaves 300 - 64 = 236 for the middle: 330 + 32
  // = 362 and 362 + 236 = 598.
  const double lefts[] = {330, 362, 598};
  const double widths[] = {32, 236, 32};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(track[i].xMin, lefts[i], 1e-9) << i;
    EXPECT_NEAR(track[i].width(), widths[i], 1e-9) << i;
    EXPECT_NEAR(track[i].height(), 32, 1e-9) << i;
  }
  // Each window looks at its own frame: the fill starts at the fourth.
  const Object fillLeft = asGroup(bar.child(1)).child(0);
  // The middle of the fourth frame lies 3.5 * 64 = 224 into the sheet, whose own middle is at 192.
  // Shifting the sheet by 192 - 224 = -32 brings that frame to the centre of the window.
  EXPECT_NEAR(asGroup(fillLeft).child(0).x(), 192 - 3.5 * 64, 1e-9);

  EXPECT_TRUE(piecesOf(bar.child(1)).empty());
  // A tenth of 300 is 30, less than the 64 both ends need, so the middle piece is hidden and the
  // ends fill 330 to 360.
  bar->setProgress(0.1);  // Shorter than its two ends: they share what there is.
  const auto fill = piecesOf(bar.child(1));
  ASSERT_EQ(fill.size(), 2u);
  EXPECT_NEAR(fill[0].xMin, 330, 1e-9);
  EXPECT_NEAR(fill[1].xMax, 360, 1e-9);
}

TEST_F(ControlsTest, AnAnimatedBarGlidesToItsNewValue) {
  const auto bar = make<ProgressBar>(stage(), ProgressBarOptions{.width = 300, .isAnimated = true}).at(480, 320);
  bar->setProgress(1);
  // The value is the new one at once; the drawn width is what lags behind.
  EXPECT_EQ(bar->progress(), 1);
  frames(3);
  const double early = bar.child(1).contentBounds().width();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 300);
  wait(1s);
  EXPECT_DOUBLE_EQ(bar.child(1).contentBounds().width(), 300);
}

class TextFieldTest : public ControlsTest {
 protected:
  Ref<TextField> makeField(InputType type = InputType::Text, Vec2 at = {480, 200}) {
    return make<TextField>(stage(),
                           TextFieldOptions{
                               .inputType = type,
                               .onEdit =
                                   [this](EditPhase phase, const std::string& text) {
                                     edits.push_back({phase, text});
                                   },
                           })
        .at(at);
  }
  void type(std::string_view text) { engine.textInput(text); }

  // Shared by the fields a test makes, in the order the events came.
  std::vector<std::pair<EditPhase, std::string>> edits;
};

TEST_F(TextFieldTest, ATouchGivesItTheKeyboardAndEnterSubmits) {
  const auto field = makeField();
  type("ignored");
  tap({480, 200});
  type("Ca");
  type("t");
  press("enter");
  // Enter has put the keyboard away, so this is dropped just like the text typed before the tap.
  type("more");
  EXPECT_EQ(field->text(), "Cat");
  EXPECT_EQ(edits, (decltype(edits){{EditPhase::Began, ""},
                                    {EditPhase::Editing, "Ca"},
                                    {EditPhase::Editing, "Cat"},
                                    {EditPhase::Submitted, "Cat"}}));
}

TEST_F(TextFieldTest, ATouchElsewhereEndsTheEditAndStillReachesWhatItTouched) {
  const auto field = makeField();
  int touches = 0;
  newRect(stage(), 100, 100).at(100, 500).onTouch([&touches](const TouchEvent&) { return ++touches, kConsume; });
  tap({480, 200});
  tap({480, 205});  // On the field itself: it keeps the keyboard.
  tap({100, 500});
  type("x");
  // One tap is two events, Began and Ended, and the listener hears both.
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(edits.back(), (std::pair{EditPhase::Ended, std::string()}));
  EXPECT_EQ(edits.size(), 2u);
}

TEST_F(TextFieldTest, ATouchOnAnotherFieldMovesTheKeyboardThere) {
  const auto first = makeField(InputType::Text, {480, 200});
  const auto second = makeField(InputType::Text, {480, 300});
  tap({480, 200});
  tap({480, 300});
  type("b");
  EXPECT_EQ(first->text(), "");
  EXPECT_EQ(second->text(), "b");
  // The first field's end is told before the second one's beginning; entry 0 is the first field's
  // own Began.
  EXPECT_EQ(edits[1].first, EditPhase::Ended);
  EXPECT_EQ(edits[2].first, EditPhase::Began);
}

TEST_F(TextFieldTest, EachInputTypeTakesItsOwnLetters) {
  // The same typing goes into each type. Number keeps the digits 1, 5, 3 and 2; Decimal also keeps
  // the first point but not the second; Text keeps the line but for its line break.
  const std::pair<InputType, std::string> cases[] = {
      {InputType::Text, "-1.5e3 x.2"}, {InputType::Number, "1532"}, {InputType::Decimal, "1.532"}};
  for (const auto& [inputType, kept] : cases) {
    const auto field = makeField(inputType);
    tap({480, 200});
    type("-1.5e3 x.2\n");
    EXPECT_EQ(field->text(), kept);
    field.remove();
  }
}

TEST_F(TextFieldTest, DeletingTakesAWholeLetter) {
  const auto field = makeField();
  tap({480, 200});
  // The last letter takes more than one byte in UTF-8, and one press has to remove them together.
  type("añ");
  press("deleteBack");
  EXPECT_EQ(field->text(), "a");
  press("deleteBack");
  // One press more than there are letters: an empty field stays empty.
  press("deleteBack");
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldTest, KeysAreTypingWhileItHasTheKeyboard) {
  int heard = 0;
  // Counts keys going down; the comparison adds 1 for Down and 0 for Up.
  onKey(stage(), [&heard](const KeyEvent& key) { return heard += key.phase == KeyPhase::Down, kPassOn; });
  makeField();
  tap({480, 200});
  press("b");
  EXPECT_EQ(heard, 0);
  press("back");  // Puts the keyboard away,
  press("b");     // after which keys are the app's again.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(edits.back().first, EditPhase::Ended);
}

TEST_F(TextFieldTest, SettingTheTextFromCodeTellsNobody) {
  const auto field = makeField(InputType::Number);
  field->setText("42");
  EXPECT_EQ(field->text(), "42");
  EXPECT_TRUE(edits.empty());
}

}  // namespace
}  // namespace engine
