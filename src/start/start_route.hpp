#pragma once

#include "src/scene_table.hpp"

namespace app {

// Whether a grown-up has agreed to the privacy policy: the consent file holds exactly "agree".
bool hasConsent();

// Where the start flow leads once consent is given: the title page when there is one, else the home scene with the
// bottom banner asked for. The params go on unchanged.
void goOnFromStart(const SceneParams& params);

}  // namespace app
