// The two balloon games reached as a child reaches them: from the hub's second car through the unit menu, back to
// the menu with their back buttons, and from there home.
#include "play/hub_fixture.hpp"

namespace hub_play {
namespace {

constexpr std::string_view kMenuCar = "images/share/icon_mu_01_05_0001.png";
constexpr std::string_view kMenu = "src.unit.mu_01_05_0001";
constexpr std::string_view kBack = "qox/qox_images/btn_back_3.png";

TEST_F(HubPlay, TheUnitMenuOpensEachBalloonGameAndEachComesBackToIt) {
  open();
  tapImage(kMenuCar, kSettle);
  closeAdvert();
  ASSERT_EQ(settle()["scene"], kMenu);
  for (const auto& [card, game] : {std::pair{"images/share/icon_u_01_05_0103.png", "src.unit.u_01_05_0103"},
                                   std::pair{"images/share/icon_u_01_05_0104.png", "src.unit.u_01_05_0104"}}) {
    tapImage(card, 1500, 0.2);  // The third card reaches past the right edge.
    closeAdvert();
    EXPECT_EQ(run("wait 5000")["scene"], game);  // The balloons rise, and a balloon game never rests.
    EXPECT_TRUE(findImage("qox/qox_images/az_u_3_1.png") ||
                find([](const json& object) { return object.value("image", "").starts_with("images/share/balloon_"); }))
        << game << " shows its balloons";
    tapImage(kBack, 1500);
    EXPECT_EQ(settle()["scene"], kMenu) << "back from " << game;
  }
  // The games handed the menu its way home: slid back, it goes to the hub and not into a game.
  run("down 99 66");
  for (int x = 110; x <= 480; x += 20) run(fmt::format("move {} 66", x)), run("wait 16");
  run("up 480 66");
  EXPECT_EQ(settle()["scene"], kHub);
}

}  // namespace
}  // namespace hub_play
