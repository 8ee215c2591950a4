#pragma once

#include "engine/widgets/controls.hpp"
#include "qox/qox.hpp"

namespace qox {

struct WidgetProgressOptions {
  double width = 360;
};

// The engine's progress bar with its left end at the group's origin.
class WidgetProgressView : public Widget {
 public:
  explicit WidgetProgressView(const WidgetProgressOptions& options);

  void setProgress(double progress = 0) { bar_->setProgress(progress); }  // 0 to 1.
  double getProgress() const { return bar_->progress(); }

 private:
  Ref<ProgressBar> bar_;
};

Ref<WidgetProgressView> sia_make_widgetProgressView(const WidgetProgressOptions& options = {});

}  // namespace qox
