#pragma once

#include <string>

namespace baker {

// librsvg 2.54 drops a clip path whose <use> points at another <use>, and the emoji set is full of those. Where a
// <use> with an id does nothing but point on (no position, no transform), every reference to it is sent on to its
// target, so that clip paths point at the shape itself.
std::string pointClipsAtShapes(std::string svg);

}  // namespace baker
