#pragma once

// Parents can limit how long a child plays before a rest. The check runs at once and then every minute, on whatever
// screen is showing, and opens the rest overlay once the stored end of play has passed. Stored times are calendar
// seconds, so play and rest time run on while the app is closed.
namespace qox {

// Starts or restarts the check; at most one check timer runs. Does nothing while the record is off or unreadable.
// At the app's start, a play period that ended a whole rest or more ago is over with its rest, and a new one begins.
void sia_check_eyeCareOnOrOff(bool isAppStart = false);

}  // namespace qox
