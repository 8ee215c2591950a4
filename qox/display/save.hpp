#pragma once

#include "qox/qox.hpp"

namespace qox {

// On the simulator, key "p" saves what of the group is on the screen, on black, as the first free "tmp_sssp_<n>.png"
// of the documents. Each call adds
// one more listener, owned by the group.
void simulationSaveScreenPicture(Group group);

// On the simulator, key "c" saves the whole screen as "appScreenshot_<calendar seconds>.png" a moment later, the
// seconds kept on the engine's clock.
void fst_makeScreenScreenshot();

// The sixteen app-icon files and their sides, in the order they are written.
struct IconFile {
  const char* name;
  double side;
};
inline constexpr IconFile kIconFiles[] = {
    {"Icon-40.png", 40},   {"Icon-58.png", 58},     {"Icon-76.png", 76},      {"Icon-80.png", 80},
    {"Icon-87.png", 87},   {"Icon-120.png", 120},   {"Icon-152.png", 152},    {"Icon-167.png", 167},
    {"Icon-180.png", 180}, {"Icon-1024.png", 1024}, {"Icon-ldpi.png", 36},    {"Icon-mdpi.png", 48},
    {"Icon-hdpi.png", 72}, {"Icon-xhdpi.png", 96},  {"Icon-xxhdpi.png", 144}, {"Icon-xxxhdpi.png", 192}};

// Saves a picture of the documents (a name inside that folder) as every icon file, a moment after it shows; the group
// holds the picture. Only on the simulator, on a screen of the content's own shape; otherwise it says why and makes
// nothing.
Group fst_makeIcon(const std::string& srcImgPathName);

}  // namespace qox
