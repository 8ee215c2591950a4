#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qox {

// On Android, the first external-storage folder that can be opened, with "/" at its end; nothing when none can, or
// on any other system (which says so on the console).
std::optional<std::string> fst_getSdPath();

// A storage card's identity: pairs of a field ("name", "serial", "cid" ...) and its value, line ends taken out.
using StorageCard = std::vector<std::pair<std::string, std::string>>;

// On Android, the cards among mmcblk0 to mmcblk3 that told more than one field, read from the device's files
// directly; none elsewhere.
std::vector<StorageCard> fst_getCatSysBlock();

}  // namespace qox
