#pragma once

#include "engine/widgets/controls.hpp"
#include "qox/qox.hpp"

namespace qox {

struct WidgetProgressOptions {
  double width = 360;
  double height = 64;
  std::string imgPathName;  // A sheet of six frames: the outer bar's left, middle and right, then the fill's.
  double fillWidth = 64;    // The size of one frame of the sheet.
  double fillHeight = 64;
};

// The engine's progress bar, gliding to each new value, with its top-left corner at the group's origin.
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
