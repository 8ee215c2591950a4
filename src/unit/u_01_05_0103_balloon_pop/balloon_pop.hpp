#pragma once

#include <optional>
#include <string>

#include "engine/core/random.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/letter_balloon.hpp"

namespace app::unit::balloon_pop {

// A burst balloon: every one is spoken and counted as heard, right letter or not; a target fills the next heart.
struct Burst {
  bool target = false;
  std::string heard;  // The letter as shown.
  int gold = 0;
  int heart = 0;           // A target: the heart it fills, 1 to 10.
  bool roundEnds = false;  // The tenth heart: the round ends when its heart has flown there.
  int ribbons = 6;
};

// The rules of popping the target letter's balloons: targets from a bag of the 26, balloons that carry the target
// with chance 1 in 5, and ten hearts to fill.
class BalloonPop {
 public:
  static constexpr int kHearts = 10;
  static constexpr int kStreamMillis = 900;

  // A new round: the next target, and every heart empty.
  int newTarget(engine::Random& random);
  int target() const { return target_; }
  int hearts() const { return hearts_; }

  // The first balloon of a visit rises at once, every later one 900 ms after the one before.
  int nextBalloonDelay();
  LetterBalloon makeBalloon(engine::Random& random) const;
  // Nothing while the row is full: the balloons still rising cannot be burst.
  std::optional<Burst> burst(const LetterBalloon& balloon);

 private:
  LetterBag targets_;
  int target_ = 0;
  int hearts_ = 0;
  bool firstBalloonMade_ = false;
};

}  // namespace app::unit::balloon_pop
