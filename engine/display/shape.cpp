/*
 * Makes the nodes that draw shapes and changes their looks. The factories go through `make`, which
 * creates the node and sets its size, and then add what their kind needs. Setters of fill,
 * corners, stroke width and points end in `reshaped`, which raises the revision and drops cached
 * boxes; colours and effect names are only stored. Outlines are kept relative to the node's
 * origin, not in the coordinates the caller gave.
 */
#include "engine/display/shape.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

namespace {

Shape make(NodeKind kind, Group parent, Vec2 size) {
  Node* made = Engine::running().tree.create(kind, parent);
  // The tree may make no node; the factories that add fields therefore check `node()` first.
  if (!made) return {};
  made->size = size;
  return Shape(*made);
}

// Says whether every picture the fill names can be loaded, and reports those that cannot.
bool canLoad(const Fill& fill) {
  // These views point into the fill, so they hold only while it lives. A fill that names no
  // picture leaves the list empty and passes.
  std::vector<std::string_view> paths;
  if (const auto* image = std::get_if<ImageFill>(&fill)) paths = {image->path};
  if (const auto* composite = std::get_if<CompositeFill>(&fill)) paths = {composite->first, composite->second};
  Engine& engine = Engine::running();
  bool isLoadable = true;
  for (const std::string_view path : paths) {
    if (engine.platform.graphics.imageSize(path)) continue;
    engine.reportMissing(path);
    // Goes on after a failure, so a composite with two missing pictures reports both.
    isLoadable = false;
  }
  return isLoadable;
}

}  // namespace

void Shape::setFill(Fill fill) const {
  Node* found = nodeToChange();
  // The handle is checked first, so a stale one reports no missing pictures.
  if (!found || !canLoad(fill)) return;
  found->fill = std::move(fill);
  found->reshaped();
}

void Shape::setFillEffect(std::string_view name) const {
  if (Node* found = nodeToChange()) found->fillEffect = name;
}

std::string Shape::imagePath() const {
  const Node* found = node();
  if (!found) return {};
  const auto* image = std::get_if<ImageFill>(&found->fill);
  return image ? image->path : std::string();
}

double Shape::strokeWidth() const {
  const Node* found = node();
  return found ? found->strokeWidth : 0;
}

Color Shape::strokeColor() const {
  const Node* found = node();
  return found ? found->strokeColor : Color{0, 0, 0, 0};
}

void Shape::setHitInsideOutline(bool isInsideOutline) const {
  if (Node* found = nodeToChange()) found->isHitInsideOutline = isInsideOutline;
}

void Shape::setCornerRadius(double radius) const {
  if (Node* found = nodeToChange()) {
    found->cornerRadius = radius;
    found->reshaped();
  }
}

void Shape::setStrokeWidth(double width) const {
  if (Node* found = nodeToChange()) {
    // A negative width counts as no stroke.
    found->strokeWidth = std::max(0.0, width);
    found->reshaped();
  }
}

void Shape::setStrokeColor(const Color& color) const {
  if (Node* found = nodeToChange()) found->strokeColor = color;
}

void Shape::append(Vec2 point) const {
  Node* found = nodeToChange();
  if (!found || found->kind != NodeKind::Line) return;
  // Measured from the fixed start, not from the current position, so it stays right after the line
  // has been moved: for a line begun at (10, 20), appending (15, 20) stores (5, 0).
  found->points.push_back(point - found->lineStart);
  found->reshaped();
}

Shape newImage(Group parent, std::string_view path) {
  // Asked before anything is made, so a missing picture leaves no node behind.
  const std::optional<Vec2> size = imageSize(path);
  if (!size) {
    Engine::running().reportMissing(path);
    return {};
  }
  Shape image = make(NodeKind::Image, parent, *size);
  if (Node* made = image.node()) made->fill = ImageFill{std::string(path)};
  return image;
}

Shape newRect(Group parent, double width, double height) { return make(NodeKind::Rect, parent, {width, height}); }

Shape newRoundedRect(Group parent, double width, double height, double cornerRadius) {
  Shape rect = make(NodeKind::RoundedRect, parent, {width, height});
  if (Node* made = rect.node()) made->cornerRadius = cornerRadius;
  return rect;
}

Shape newCircle(Group parent, double radius) { return make(NodeKind::Circle, parent, {radius * 2, radius * 2}); }

Shape newPolygon(Group parent, std::vector<Vec2> outline) {
  if (outline.empty()) return {};
  // Starts from the first point, as an empty box would draw the origin into the outline's extent.
  Bounds box{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const Vec2 point : outline) box = box.united({point.x, point.y, point.x, point.y});
  // The outline (10, 10), (30, 10), (30, 50) has its centre at (20, 30) and becomes (-10, -20),
  // (10, -20), (10, 20), with size 20 by 40. Where it lay is not kept: the polygon starts at (0,
  // 0).
  for (Vec2& point : outline) point -= box.center();
  Shape polygon = make(NodeKind::Polygon, parent, box.size());
  if (Node* made = polygon.node()) made->points = std::move(outline);
  return polygon;
}

Shape newLine(Group parent, std::vector<Vec2> points) {
  if (points.empty()) return {};
  // The size stays zero because a line's box is worked out from its points.
  Shape line = make(NodeKind::Line, parent, {});
  Node* made = line.node();
  if (!made) return {};
  // Saved before the loop below, which turns the first point into (0, 0).
  made->lineStart = points[0];
  made->position = points[0];
  for (Vec2& point : points) point -= made->lineStart;
  made->points = std::move(points);
  made->strokeWidth = 1;
  made->strokeColor = Color{};
  // The position was written past `place`, so the groups above are told here. A line caches no box
  // of its own.
  made->moved();
  return line;
}

std::optional<Vec2> imageSize(std::string_view path) {
  const std::optional<platform::Extent> size = Engine::running().platform.graphics.imageSize(path);
  if (!size) return std::nullopt;
  return Vec2{size->width, size->height};
}

}  // namespace engine
