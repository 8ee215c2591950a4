/*
 * Keeps the score of a round and decides what rises next; newTarget must come first, since making
 * and bursting balloons both compare with its letter.
 */
#include "src/unit/u_01_05_0103_balloon_pop/balloon_pop.hpp"

namespace app::unit::balloon_pop {

int BalloonPop::newTarget(engine::Random& random) {
  target_ = targets_.take(random);
  hearts_ = 0;
  return target_;
}

int BalloonPop::nextBalloonDelay() {
  if (firstBalloonMade_) return kStreamMillis;
  firstBalloonMade_ = true;
  return 0;
}

LetterBalloon BalloonPop::makeBalloon(engine::Random& random) const {
  // The target one time in five; otherwise each other letter equally.
  int letter = target_;
  // The redraw leaves the other 25 letters 4/5 between them, 3.2 % each.
  if (random.between(1, 5) != 1) {
    do {
      letter = random.between(1, 26);
    } while (letter == target_);
  }
  return makeLetterBalloon(letter, random);
}

std::optional<Burst> BalloonPop::burst(const LetterBalloon& balloon) {
  if (hearts_ >= kHearts) return std::nullopt;
  Burst burst{.heard = balloon.shown};
  if (balloon.letter == target_) {
    burst.target = true;
    burst.gold = 1;
    // Counted up before it is stored, so hearts run from 1 and the tenth ends the round.
    burst.heart = ++hearts_;
    burst.roundEnds = hearts_ == kHearts;
    burst.ribbons = 24;
  }
  return burst;
}

}  // namespace app::unit::balloon_pop
