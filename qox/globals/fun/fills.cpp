#include "qox/globals/fun/fills.hpp"

#include "engine/engine.hpp"

namespace qox {

namespace {

// A fill takes the place of the shape's colour, as a new paint would: the picture or the gradient shows untinted.
void paint(Shape shape, Fill fill) {
  shape.setFillColor(_W_);
  shape.setFill(std::move(fill));
}

}  // namespace

void f_fillShapeImg(Shape shape, const std::string& path) {
  if (imageSize(path)) paint(shape, ImageFill{path});
}

void f_fillShapeImgSize(Shape shape, const std::string& path) {
  const std::optional<Vec2> natural = imageSize(path);
  if (!shape || !natural) return;
  shape.setSize(natural->x, natural->y);
  f_fillShapeImg(shape, path);
}

// A wide picture flattens the shape and a tall one narrows it, so a square shape ends in the picture's proportions.
void f_fillShapeImgReSize(Shape shape, const std::string& path) {
  const std::optional<Vec2> natural = imageSize(path);
  if (!shape || !natural || natural->x <= 0 || natural->y <= 0) return;
  const Vec2 size = shape.size();
  if (natural->x > natural->y) {
    shape.setSize(size.x, size.y * natural->y / natural->x);
  } else {
    shape.setSize(size.x * natural->x / natural->y, size.y);
  }
  f_fillShapeImg(shape, path);
}

// A picture that cannot be had is reported, as any missing picture is, and the shape keeps its own paint.
void f_fillShpaeImgComposite(Shape shape, const std::string& first, const std::string& second, CompositeMode mode) {
  for (const std::string* path : {&first, &second}) {
    if (!imageSize(*path)) return engine::Engine::running().reportMissing(*path);
  }
  paint(shape, CompositeFill{.first = first, .second = second, .mode = mode});
}

void f_fillShpaeGradient(Shape shape, const Color& from, const Color& to, Direction direction) {
  paint(shape, GradientFill{.from = from, .to = to, .direction = direction});
}

}  // namespace qox
