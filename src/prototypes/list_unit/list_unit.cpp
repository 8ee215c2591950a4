#include "engine/core/console.hpp"
#include "qox/globals/fun/print.hpp"
#include "src/prototypes/list_unit/list_unit_english.hpp"

// The catalogue's first module holds no rows yet; loading it only says which file it is.
namespace app::list_unit {

void announceModule(const char* sourcePath) {
  engine::print("{}", std::string(21, '-'));
  engine::print("{}", qox::f_matchFileName(sourcePath).value_or(sourcePath));
}

void announceListUnit() { announceModule(__FILE__); }

}  // namespace app::list_unit
