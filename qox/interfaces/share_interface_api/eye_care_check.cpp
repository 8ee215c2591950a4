#include "qox/interfaces/share_interface_api/eye_care_check.hpp"

#include <cmath>

#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/eye_care_record.hpp"
#include "qox/interfaces/share_interface_api/rest_overlay.hpp"

namespace qox {
namespace {

// The check timer lives in `gTH` and outlives screens, so it captures nothing.
void checkPlayTime(bool isAppStart = false) {
  auto record = loadEyeCareRecord();
  if (!record) return;
  // A play end further off than a whole play period means the clock was set back since it was stored: the period
  // then ends one play time from now, not after the jump as well. A rest that is running goes on whatever the play
  // end says, since only a set-back clock can put that end ahead of it.
  const auto now = static_cast<long long>(std::floor(clockSeconds()));
  const bool isResting = record->restRecordOsTime != 0;
  // Play and rest run on while the app is closed. Found at the start, a play end passed by a whole rest or more had
  // its rest run out too, with the child away from the app all that time: a new play period begins, since the time
  // the app lay closed, or a clock set on, is no play.
  const bool isRestedSince = isAppStart && now - record->playRecordOsTime >= record->restTime;
  if (!isResting && (record->playRecordOsTime - now > record->playTime || isRestedSince)) {
    record->playRecordOsTime = now + record->playTime;
    (void)saveEyeCareRecord(*record);  // Unstored, the end is brought back again at the next check.
  }
  if (!isResting && static_cast<double>(record->playRecordOsTime) >= clockSeconds()) return;
  gTH.eyeCare_countPlay.cancel();
  gTH.eyeCare_countPlay = {};
  sia_show_eyeCareSaver();
}

}  // namespace

void sia_check_eyeCareOnOrOff(bool isAppStart) {
  const auto record = loadEyeCareRecord();
  if (!record || !record->isOn) return;
  gTH.eyeCare_countPlay.cancel();
  gTH.eyeCare_countPlay = timer::everyForTheAppsLife(60s, [] { checkPlayTime(); });
  checkPlayTime(isAppStart);
}

}  // namespace qox
