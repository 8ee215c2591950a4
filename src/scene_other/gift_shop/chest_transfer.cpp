#include "src/scene_other/gift_shop/chest_transfer.hpp"

#include "qox/storage/counter.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/names.hpp"

namespace app {

std::optional<double> fun_moveGoldToTotal(double moved) {
  return storage::moveBetweenCounters(kGoldInTheGame, kGoldTotal, moved, 0, kGoldMax);
}

}  // namespace app
