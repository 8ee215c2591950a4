#pragma once

#include <functional>

#include "engine/particles/emitter.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/effects/confetti_rain.hpp"
#include "src/names.hpp"

namespace app {

// What drifts over the hub while it shows: soap bubbles from behind the train, fireflies from the grass and falling
// petals. All live on the stage, so what is already on its way finishes its course above the next screen.
class HubAmbience {
 public:
  // The soap bubbles rise from a point fixed to the train's `strip`; their timer belongs to `owner`, the hub's view,
  // and carries `tag`. A new bubble stays under what `over` gives when it gives anything (the parents' gate that a
  // grown-up is answering). Nothing flows until the first `show`.
  HubAmbience(Object owner, Tag tag, Ref<ScrollView> strip, std::function<Object()> over);
  HubAmbience(const HubAmbience&) = delete;  // Its listeners hold `this`.
  HubAmbience& operator=(const HubAmbience&) = delete;

  void show();
  void hide();
  // Stops the petals' rain; its last petals land.
  void destroyFall();

 private:
  void startSoapBubbles();
  void makeSoapBubble() const;
  void buildFireflies();
  void fun_showFall();
  Tag ownTag() const { return tag_; }

  Object owner_;
  Tag tag_;
  Ref<ScrollView> strip_;
  std::function<Object()> over_;
  Ref<ConfettiRain> effect_manyObjSpinMirroringFall_;
  Vec2 bubblePointDifference;
  Timer bubble_;
  Emitter emitter_firefly;
};

}  // namespace app
