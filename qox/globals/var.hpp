#pragma once

#include <string>
#include <string_view>

#include "qox/qox.hpp"

// The values that every screen shares, created once a run by `loadVar` (and by a fresh app in a test).
namespace qox {

struct GlobalValues {
  double OS_PITCH = 0.9;                // Of spoken words and letters.
  std::string languageCode = "en";      // "en", "cn" or "tw"; stored in the file "languageCode".
  bool IS_EYE_CARE_SAVER_OPEN = false;  // While the rest overlay shows.
  double FIRST_START_TIME = 0;          // Calendar seconds of the first start on this device.
};
inline GlobalValues gV;

// Timers that outlive screens. The one rest overlay that is up owns them.
struct TimerHandles {
  Timer eyeCare_countPlay;
  Timer eyeCareSaver_remainingTime;
  Timer eyeCareSaver_toFront;
};
inline TimerHandles gTH;

// The back button of the scene in view, for the back key: set when the scene builds it, emptied when it hides.
inline Object gCurrentBackBtn;

inline constexpr std::string_view imagesPath = "images/share/";
inline constexpr std::string_view osPath = "sounds/os/";
inline constexpr std::string_view sePath = "sounds/se/";
inline constexpr std::string_view qoxImgPath = "qox/qox_images/";

// Where the app runs, read once at load.
inline bool onSimulator = false;
inline bool oniOS = false;
inline bool onAndroid = false;
inline bool onOSX = false;
inline bool onWin = false;
inline std::string onPlatform;

// The content area and the visible screen in content units, read once at load; the letterbox margins are taken as
// equal on both sides, so the right and bottom edges mirror the left and top ones.
inline double centerX = 0, centerY = 0;
inline double w = 0, h = 0;
inline double actualW = 0, actualH = 0;
inline double screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;
inline std::string orientation;
inline bool isLandscape = false, isPortrait = false;

// Sets all of the above afresh and prints the platform and, in debug or in the simulator, the screen's metrics.
void loadVar();

}  // namespace qox
