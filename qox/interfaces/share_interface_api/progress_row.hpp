#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/globals/orientation.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

namespace qox {

struct ProgressRowOptions {
  int total = 10;
  double intervalSize = 6;
  Orientation placeType = Orientation::Horizontal;
  std::optional<double> maxSize;  // Each slot's diagonal is maxSize / total.
  std::string empty = std::string(qoxImgPath) + "love_14.png";
  std::string right = std::string(qoxImgPath) + "love_13.png";
  std::string wrong = std::string(qoxImgPath) + "love_12.png";
};

// A row of answer slots that blink into a right or a wrong mark as a child answers.
class ProgressRow : public Widget {
 public:
  struct Slot {
    Group group;
    Shape empty;
    Shape right;
    Shape wrong;
    Timer tH_;  // The blink, while it runs.
  };

  explicit ProgressRow(const ProgressRowOptions& options);

  int getTotal() const { return static_cast<int>(slots_.size()); }
  int getProgress() const { return counter_; }
  // Marks slot `index` (the next one without it), right or wrong; the counter becomes the index given.
  void setProgress(std::optional<int> index = {}, bool isRight = true);
  void resetProgress();
  const std::vector<Slot>& t_g_ox_() const { return slots_; }

 private:
  std::vector<Slot> slots_;
  int counter_ = 0;
};

Ref<ProgressRow> sia_make_progressView(const ProgressRowOptions& options = {});

}  // namespace qox
