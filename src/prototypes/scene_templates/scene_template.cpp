/*
 * Sets up two starting points for screens, mostly through the options given to their base classes.
 */
#include "src/prototypes/scene_templates/scene_template.hpp"

#include "qox/globals/var.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace app {

// The back button's layer, 6, must stay within the seven layers made here.
SceneTemplate::SceneTemplate(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7, .backLayer = 6, .staysWhenOwnHome = false}, params) {}

void SceneTemplate::fun_makeSeaBackground() {
  // Slot 9 belongs to the frame, so the background can be added only after the frame is
  // constructed.
  slot(9)
      .insert(sia_make_landscapeBg({.imgName = "bg_sea_2.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 2.1,
                                    .yScale = 2.4,
                                    .cloneLength = 1}))
      .at(centerX, centerY);
}

SceneTemplateOld::SceneTemplateOld(const SceneParams&)
    : PlainScene({.layerCount = 4, .hasSlots = false, .backLayer = 4}) {
  newScreenReferenceLine();
}

// The target is fixed, whatever screen came before.
void SceneTemplateOld::onBack() { goScene(kFallbackScene); }

}  // namespace app
