#pragma once

#include <string>

#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

// Shapes filled with pictures and gradients. A fill replaces the shape's colour, so a tint given later multiplies the
// fill. Through an empty handle, or with a picture that cannot be loaded, each does nothing.
namespace qox {

void f_fillShapeImg(Shape shape, const std::string& path);
void f_fillShapeImgSize(Shape shape, const std::string& path);    // The shape takes the picture's natural size.
void f_fillShapeImgReSize(Shape shape, const std::string& path);  // One side follows the picture's proportions.
void f_fillShpaeImgComposite(Shape shape, const std::string& first, const std::string& second, CompositeMode mode);
void f_fillShpaeGradient(Shape shape, const Color& from = _O_, const Color& to = _Y_,
                         Direction direction = Direction::Up);

}  // namespace qox
