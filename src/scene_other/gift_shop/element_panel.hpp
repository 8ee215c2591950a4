#pragma once

#include "src/list/monster_record.hpp"
#include "src/names.hpp"

namespace app {

// A monster's four strengths: the element icons at the corners with arrows between them, and a column of ten pips
// for each, lit up to its strength. A group 560 across (its diagonal), for the detail page to place.
Group fun_makeElementPanel(const MonsterRecord& record);

}  // namespace app
