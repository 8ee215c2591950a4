#include "qox/globals/fun/to_front.hpp"

#include <memory>

namespace qox {

void f_objToFront(Object object, ToFrontOptions options) {
  if (!object) return;
  const Millis until = options.time.value_or(0ms);
  // The frame listener is the object's own, so it ends with the object; it cancels itself when the time is over.
  auto self = std::make_shared<Timer>();
  *self = object.eachFrame([object, until, self, options = std::move(options)] {
    object.toFront();
    if (!options.time || now() <= until) return;
    self->cancel();
    call(options.onComplete);
  });
}

}  // namespace qox
