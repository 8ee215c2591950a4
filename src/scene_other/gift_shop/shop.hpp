#pragma once

#include "src/frame/busy_flag.hpp"
#include "src/names.hpp"

namespace app {

// What the gift shop's pages and overlays share with the scene that owns them. The scene outlives its pages; the
// overlays on the stage are removed with the scene's view, so none of them holds this past its owner.
class Shop {
 public:
  virtual ~Shop() = default;

  virtual BusyFlag& busy() = 0;
  virtual Tag tag() const = 0;       // Of the scene's own tweens and timers.
  virtual Object owner() const = 0;  // Overlays on the stage go with it.

  // The sticker or monster on which the last touch began, with what a tap on it opens; cleared as that closes.
  virtual void touched(Object target, Callback open) = 0;
  virtual void clearTouched() = 0;

  // The shop's music on channel 2, which only the capture game plays: it starts again at each natural end until
  // stopped.
  virtual void fun_audioPlayBGM() = 0;
  virtual void stopMusic() = 0;
};

}  // namespace app
