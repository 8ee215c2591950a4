#pragma once

#include <optional>
#include <string_view>

#include "platform/text_style.hpp"

namespace platform {

struct Extent {
  double width = 0;
  double height = 0;
};

// Pictures, letters and the screen they are drawn on.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // The natural size of a picture among the resources, in content units, read from its header.
  virtual std::optional<Extent> imageSize(std::string_view path) = 0;
  virtual Extent measureText(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace platform
