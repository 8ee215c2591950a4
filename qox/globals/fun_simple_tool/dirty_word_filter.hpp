#pragma once

#include <optional>
#include <string>

namespace qox {

struct DirtyWordFilterOptions {
  std::string str;
  std::string replaceStr = "*";
};

// The text with every occurrence of each listed word masked, one copy of the mask per byte, whatever the case of
// its Latin letters; nothing for an empty text.
std::optional<std::string> fst_dirtyWordFilter(const DirtyWordFilterOptions& options);

}  // namespace qox
