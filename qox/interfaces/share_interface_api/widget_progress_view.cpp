/*
 * Wraps the engine's progress bar in a widget, passing the sheet and its frame size through as the
 * bar's options.
 */
#include "qox/interfaces/share_interface_api/widget_progress_view.hpp"

namespace qox {

WidgetProgressView::WidgetProgressView(const WidgetProgressOptions& options)
    : bar_(make<ProgressBar>(view(), ProgressBarOptions{.width = options.width,
                                                        .height = options.height,
                                                        .sheet = options.imgPathName,
                                                        .frameSize = {options.fillWidth, options.fillHeight},
                                                        .isAnimated = true})) {
  // The bar is placed by its centre, so the default 360 by 64 puts it at 180, 32.
  bar_.setPosition(options.width / 2, options.height / 2);  // Its top-left corner on the origin.
}

Ref<WidgetProgressView> sia_make_widgetProgressView(const WidgetProgressOptions& options) {
  return make<WidgetProgressView>(stage(), options);
}

}  // namespace qox
