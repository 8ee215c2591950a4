#include "src/scene_other/gift_shop/capture_result.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/storage/counter.hpp"
#include "qox/storage/local_num_data.hpp"

namespace app {

CaptureResult::CaptureResult(Object owner, bool isCaught, long long price, Callback onAnswered)
    : ModalPanel(Color{0, 0, 0, 0.6}) {
  view().removeWith(owner);
  Text priceText = newText(view(), "Price: " + std::to_string(price), {.size = 99}).at(0, -240);
  f_objScaleToPixelSize(priceText, 480);
  Text result = newText(view(), isCaught ? "Get: Yes!" : "Get: No!", {.size = 99}).at(0, -80);
  f_objScaleToPixelSize(result, 400);
  Plate ok = fst_newTextImg({.text = "OK"});
  view().insert(ok).at(0, 80);
  f_objScaleToPixelSize(ok, 240);
  ok.onTouch([this, price, onAnswered](const TouchEvent& touch) {
    if (!touch.began()) return kConsume;
    // Taken from what is on file: a total that cannot be read is left as it is, never written over as 0 less the price.
    // The till rings only for a price that was paid.
    if (price != 0 && !storage::addToCounter(kGoldTotal, -static_cast<double>(price), 0, kGoldMax)) {
      print("The price of the throw could not be taken from the gold.");
    } else {
      f_audioPlay("sounds/se/checkout_counter_.mp3");
    }
    view().remove();
    if (onAnswered) onAnswered();
    return kConsume;
  });
}

}  // namespace app
