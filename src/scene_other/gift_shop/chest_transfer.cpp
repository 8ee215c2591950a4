#include "src/scene_other/gift_shop/chest_transfer.hpp"

#include <algorithm>

#include "qox/extensions/io.hpp"
#include "qox/globals/fun_simple_tool/local_num_data.hpp"
#include "src/names.hpp"

namespace app {

std::optional<double> fun_moveGoldToTotal(double moved) {
  const ReadResult read = readFile(kGoldTotal);
  if (read.status == ReadResult::Status::Failed) return std::nullopt;
  const double stored = read.ok() ? readNumber(read.bytes).value_or(0) : 0;
  const double total = std::clamp(stored + moved, 0.0, kGoldMax);
  if (!writeFile(storedNumber(total), kGoldTotal)) return std::nullopt;
  fst_addLocalNumData(kGoldInTheGame, -moved);
  return total;
}

}  // namespace app
