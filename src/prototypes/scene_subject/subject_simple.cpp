#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/subject_scenery.hpp"

// The template and the sky over the mountain: the two plainest prototypes.
namespace app::prototypes {

SubjectTemplate::SubjectTemplate(const SceneParams& /*ignored*/)
    : SubjectFrame({.backTarget = std::string(kFallbackScene)}) {}

SubjectSkyMountain::SubjectSkyMountain(const SceneParams& /*ignored*/) : SubjectFrame({}) {
  newScreenReferenceLine();  // Once a run; it stays in front of every later screen.
  skyOverGrass(slot(1));
  mountainOnHorizon(slot(9));
  placeholderList(layer(2), ListLook::Plain);
}

}  // namespace app::prototypes
