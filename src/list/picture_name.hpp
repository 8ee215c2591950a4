#pragma once

#include <string_view>

namespace app {

// Whether a stored picture name is a plain ".png" file name: no folder, no way up, nothing hidden. Names come back
// from files that anyone could have changed, and a picture is looked up only inside the resources' picture folder.
bool isPictureFileName(std::string_view name);

}  // namespace app
