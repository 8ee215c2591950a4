#include "qox/interfaces/share_interface_api/widget_progress_view.hpp"

namespace qox {

WidgetProgressView::WidgetProgressView(const WidgetProgressOptions& options)
    : bar_(view().insert(make<ProgressBar>(options.width))) {
  bar_.setPosition(options.width / 2, bar_.height() / 2);  // Its top-left corner on the origin.
}

Ref<WidgetProgressView> sia_make_widgetProgressView(const WidgetProgressOptions& options) {
  return make<WidgetProgressView>(options);
}

}  // namespace qox
