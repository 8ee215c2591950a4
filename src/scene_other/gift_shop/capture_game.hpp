#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/emitter.hpp"
#include "src/list/monster_data.hpp"
#include "src/scene_other/gift_shop/capture_rules.hpp"
#include "src/scene_other/gift_shop/shop.hpp"

namespace app {

// The monster-capture game, over the whole shop on the stage. The child chooses an element ball (the monster's
// strength in it sets the chance), may circle the finger while holding it to spin it, and throws it at the ring
// target that wanders over the monster; every ring it lands in adds to the chance, and one draw decides. Each throw
// costs the price at its result; a catch is saved and closes the game. A catch that cannot be saved is shown as a
// miss and costs nothing.
class CaptureGame : public Widget {
 public:
  CaptureGame(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Callback onCaught);

 private:
  struct Ball {
    Shape image;
    double spin = 0;  // Degrees a frame.
    Drag last = Drag::None;
    std::array<Vec2, 6> history{};  // Oldest first.
    Vec2 initScale;
    bool isClockwise = false;  // Of the throw.
  };

  // Opening and choosing (capture_game.cpp).
  void buildRings();
  void buildBallButtons();
  void buildClose();
  void fun_showProbabilityIncrease(double from, double to);
  void chooseBall(const std::string& image, Element element);
  bool onBallTouched(const TouchEvent& touch);
  void hold(const TouchEvent& touch);
  void drag(const TouchEvent& touch);
  void release();
  void frameStep();
  void setControlsVisible(bool isVisible);
  void removeBall();
  void close();

  // A throw, from its landing to its result (capture_throw.cpp).
  void land();
  void bounce();
  void payRings(int count);
  void capture();
  void shakeThrice();
  void decide();
  void caught();
  void escaped(bool isPaid);
  void restore();
  // An unpaid result shows and takes a price of 0.
  void showResult(bool isCaught, bool isPaid);
  void onResultAnswered(bool isCaught);

  Shop& shop_;
  std::shared_ptr<MonsterData> data_;
  std::string key_;
  Callback onCaught_;
  Text label_;
  Shape monster_;
  Vec2 monsterAt_;
  Group target_;
  std::array<Shape, 5> discs_;
  Vec2 autoMove_;
  int nextMoveTime_ = 0;
  std::vector<Shape> buttons_;
  Shape close_;
  Emitter trail_;
  Ball ball_;
  Shape landingDot_;
  double chance_ = 0;
  Timer countUp_;
  Timer frameStep_;
};

// Opens the game for the monster under `key`; the caller has checked the gold. `onCaught` runs after a catch is saved.
void fun_sceneGroupMonsterCapture(Shop& shop, std::shared_ptr<MonsterData> data, std::string key, Callback onCaught);

}  // namespace app
