#pragma once

#include "qox/interfaces/share_interface_api/modal_panel.hpp"
#include "src/names.hpp"

namespace app {

// The result of one throw over the capture game: its price and whether the monster was caught. "OK" takes the price
// from the spendable gold (a total that cannot be read or written is left as it is), then closes the panel and calls
// `onAnswered`.
class CaptureResult : public ModalPanel {
 public:
  CaptureResult(Object owner, bool isCaught, long long price, Callback onAnswered);
};

}  // namespace app
