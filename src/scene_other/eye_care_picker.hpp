#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/names.hpp"

namespace app {

// A small button that steps through its values, one a tap, from the last back to the first. It may show a value
// that is not where it stands: a picker starts at its first entry, whatever the stored record made it show.
class EyeCarePicker : public Widget {
 public:
  using OnPicked = std::function<void(const std::string& value)>;

  EyeCarePicker(std::vector<std::string> values, OnPicked onPicked);

  void showValue(const std::string& value);

 private:
  void step();

  std::vector<std::string> values_;
  OnPicked onPicked_;
  std::size_t position_ = 0;
  Text value_;
};

}  // namespace app
