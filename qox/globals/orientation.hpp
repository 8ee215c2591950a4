#pragma once

namespace qox {

enum class Orientation { Horizontal, Vertical };

}  // namespace qox
