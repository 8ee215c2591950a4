// Forms that would let a callback outlive what it works on, each of which must not compile. With no case chosen the
// file builds, so a case fails for its own line and not for a slip elsewhere.
#include "engine/scene/scene.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"

namespace qox {

class Lesson : public Scene {
 public:
  void pay() {
#if MISUSE == 1  // An effect on the stage that guesses whose callback it is given.
    effect_anim_addGold({.onComplete = [this] { ++paid; }});
#elif MISUSE == 2  // An owner left empty.
    effectsFeedback_pass_4({}, {.onComplete = [this] { ++paid; }});
#elif MISUSE == 3  // A timer that nothing owns, calling back to a scene.
    timer::after(1s, [this] { ++paid; });
#elif MISUSE == 4  // A widget that names no parent.
    make<Lesson>();
#elif MISUSE == 5  // A group that names no parent.
    newGroup();
#else
    after(1s, [this] { ++paid; });
    effect_anim_addGold(view(), {.onComplete = [this] { ++paid; }});
    effectsFeedback_pass_4(view(), {.onComplete = [this] { ++paid; }});
    make<Lesson>(view());
    newGroup(view());
#endif
  }
  int paid = 0;
};

}  // namespace qox

int main() {}
