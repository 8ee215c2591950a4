#include "qox/interfaces/share_interface_api/eye_care_check.hpp"

#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/eye_care_record.hpp"
#include "qox/interfaces/share_interface_api/rest_overlay.hpp"

namespace qox {
namespace {

// The check timer lives in `gTH` and outlives screens, so it captures nothing.
void checkPlayTime() {
  const auto record = loadEyeCareRecord();
  if (!record || static_cast<double>(record->playRecordOsTime) >= clockSeconds()) return;
  gTH.eyeCare_countPlay.cancel();
  gTH.eyeCare_countPlay = {};
  sia_show_eyeCareSaver();
}

}  // namespace

void sia_check_eyeCareOnOrOff() {
  const auto record = loadEyeCareRecord();
  if (!record || !record->isOn) return;
  gTH.eyeCare_countPlay.cancel();
  gTH.eyeCare_countPlay = timer::every(60s, checkPlayTime);
  checkPlayTime();
}

}  // namespace qox
