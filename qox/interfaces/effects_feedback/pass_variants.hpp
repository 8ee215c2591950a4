#pragma once

#include <vector>

#include "qox/interfaces/effects/owner.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"

namespace qox {

// The other choreographies of the lesson-complete celebration, on the same options; no lesson uses them yet.
enum class Choreography {
  PeekInTurn,  // The ring peeks in one by one, waits, and leaves one by one; gifts among the bursts.
  Columns,     // Two columns walk in from the sides and out again under ribbon fountains.
  InAndOut,    // The ring comes in at once, then goes out and in, the side characters a step behind.
};

class PassVariant : public Widget {
 public:
  PassVariant(Owner owner, Choreography choreography, PassOptions options);

 private:
  struct Character {
    Shape picture;
    Vec2 initial, in;
    double angle = 0;
    Millis wait{};
    int count = 0;
  };

  void ring(bool isScaled);
  void columns();
  void dance(Shape picture, Millis step) const;
  void peekInTurn();
  void inAndOut(std::size_t index);
  void burstsPerCharacter(const std::vector<std::string>& pictures);
  void ribbonFountains();
  void finish(bool isCallbackFirst);

  Owner owner_;
  PassOptions options_;
  int amount_;
  Tag tag_;
  int music_ = 0;
  std::vector<Character> t_;
  int done_ = 0;
};

Ref<PassVariant> effectsFeedback_pass_1(Owner owner, PassOptions options = {});
Ref<PassVariant> effectsFeedback_pass_2(Owner owner, PassOptions options = {});
Ref<PassVariant> effectsFeedback_pass_3(Owner owner, PassOptions options = {});

// The ribbon celebration has no show yet: it takes the options and draws, plays and calls back nothing.
inline void effectsFeedback_ribbon_1(const PassOptions& = {}) {}

}  // namespace qox
