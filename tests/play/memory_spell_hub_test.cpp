// The memory game and the spelling game reached from the hub by touching their cars, answering a first touch, and
// leading back to the hub.
#include "play/hub_fixture.hpp"

namespace hub_play {
namespace {

struct GameCase {
  const char* car;
  const char* scene;
  const char* firstTouch;  // Text or picture touched first, once the game has appeared.
  const char* answer;      // A sound that the touch brings; without one, a letter said three times at once.
};

class GameFromHub : public HubPlay, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameFromHub, ItsCarOpensItAndBackLeadsHome) {
  const GameCase& game = GetParam();
  open();
  // The train moves on a step for each press of its arrow until the car is in view.
  for (int pushes = 0; pushes < 12 && !findImage(game.car); ++pushes) pushTrain();
  tapImage(game.car, 700, 0.5, 0.25);
  EXPECT_EQ(run("wait 100")["scene"], game.scene);
  closeAdvert();
  run("wait 3500");

  const auto touched = find([&](const json& object) {
    return object.value("text", "") == game.firstTouch || object.value("image", "").starts_with(game.firstTouch);
  });
  ASSERT_TRUE(touched) << game.firstTouch;
  json sounds = tap(*touched, 1000, 0.5, 0.8);
  if (game.answer) {
    EXPECT_TRUE(has(sounds, game.answer)) << sounds.dump();
  } else {
    EXPECT_EQ(spoken(sounds), 3) << sounds.dump();
  }

  run("wait 3000");
  tapImage("qox/qox_images/btn_back_3.png", 1500);
  EXPECT_EQ(run("wait 100")["scene"], kHub);
}

INSTANTIATE_TEST_SUITE_P(Games, GameFromHub,
                         ::testing::Values(GameCase{"images/share/icon_u_01_05_0105.png", "src.unit.u_01_05_0105",
                                                    "EASY", "sounds/se/anime_flying_m_2.mp3"},
                                           GameCase{"images/share/icon_u_01_05_0106.png", "src.unit.u_01_05_0106",
                                                    "qox/qox_images/az_", nullptr}));

}  // namespace
}  // namespace hub_play
