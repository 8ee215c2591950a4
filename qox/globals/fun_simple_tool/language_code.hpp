#pragma once

#include <string>
#include <string_view>

namespace qox {

// The interface language, "en", "cn" or "tw", kept in the file "languageCode". The first ask creates the file with
// "en"; a file that cannot be read, or holds no known code, gives "en" and is left as it is.
std::string fst_getLanguageCode();
std::string fst_setLanguageCode(std::string_view code = "en");

}  // namespace qox
