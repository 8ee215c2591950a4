// The unit sub-menu played by touches: a tap on a card chooses it once, a drag across the cards chooses nothing,
// and the back button slid home leads to the scene it was given as home, leaving nothing running.
#include "src/scene_table.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kMenu = "src.unit.mu_01_05_0001";
const std::vector<double> kChosen = {0xe6 / 255.0, 0x7e / 255.0, 0x22 / 255.0, 1};

class UnitMenuPlay : public LessonPlay {
 protected:
  // As the hub opens it: with itself as the way home.
  void openMenu() {
    app::goToScene(kMenu, {.homeScene = kAside});
    settle();
    takeSounds();
  }
  Json card(int number) {
    const auto found = findImage("images/share/icon_u_01_05_010" + std::to_string(number + 1) + ".png");
    EXPECT_TRUE(found);
    return found.value_or(Json{});
  }
  // The colour of the rounded card under that icon.
  std::vector<double> cardColour(int number) {
    const Json icon = card(number);
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      if (object.value("shape", "") == "roundedRect" && object["box"][0] < midX(icon) &&
          object["box"][2] > midX(icon) && object["box"][1] < midY(icon) && object["box"][3] > midY(icon)) {
        return object["tint"].get<std::vector<double>>();
      }
    }
    return {};
  }
  void slideBack() {
    run("down 99 66");
    for (int x = 110; x <= 480; x += 20) run("move " + std::to_string(x) + " 66"), wait(16);
    run("up 480 66");
  }
};

TEST_F(UnitMenuPlay, ATapChoosesACardOnceAndADragChoosesNone) {
  enter(kAside);
  openMenu();
  const Json first = card(1);
  run("down " + std::to_string(midX(first)) + " " + std::to_string(midY(first)));
  for (int step = 1; step <= 4; ++step)
    run("move " + std::to_string(midX(first) + 15 * step) + " " + std::to_string(midY(first))), wait(16);
  run("up " + std::to_string(midX(first) + 60) + " " + std::to_string(midY(first)));
  settle();
  EXPECT_TRUE(takeSounds().empty()) << "a drag chose a card";
  EXPECT_NE(cardColour(1), kChosen);

  tap(card(2));
  wait(100);  // Within the moment the lesson takes to open.
  EXPECT_EQ(cardColour(2), kChosen);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"sounds/se/poka01.mp3"});
  tap(card(3));  // Within the moment a lesson takes to open: refused, and without a word.
  wait(100);
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_NE(cardColour(3), kChosen);
  EXPECT_FALSE(showsText("Touch later."));
}

TEST_F(UnitMenuPlay, SlidBackItLeadsHomeAndLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  openMenu();
  slideBack();
  wait(3000);  // Long enough for what the menu left to have ended: the time is what this tests.
  EXPECT_EQ(scene(), kAside);
  EXPECT_EQ(running(), before);
}

}  // namespace
