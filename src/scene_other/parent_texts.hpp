#pragma once

#include <string>
#include <string_view>

namespace app {

// One parent-facing text in the three interface languages.
struct Texts {
  std::string_view en;
  std::string_view cn;
  std::string_view tw;

  // English for any code but "cn" and "tw".
  std::string in(std::string_view code) const { return std::string(code == "cn" ? cn : code == "tw" ? tw : en); }
};

}  // namespace app
