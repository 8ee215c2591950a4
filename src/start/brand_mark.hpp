#pragma once

#include <vector>

#include "src/names.hpp"

namespace app {

// The maker's mark: six hearts around one point, each lying on the near side of it. The caller places and scales it.
struct BrandMark : Group {
  std::vector<Shape> hearts;
};

BrandMark makeBrandMark();

}  // namespace app
