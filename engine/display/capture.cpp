/*
 * Saves a group or the whole screen as an image in the documents folder. The public functions
 * choose the node, the area and the surrounding transform, and `capture` builds a separate draw
 * list and hands it to the graphics device. Without a running engine they give false.
 */
#include "engine/display/capture.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/draw_list_builder.hpp"

namespace engine {
namespace {

bool capture(const Node& root, const Transform& around, const Bounds& area, std::string_view fileName,
             bool isOnBlack = false) {
  Engine& engine = Engine::running();
  const auto file = engine.platform.files.locate(platform::Folder::Documents, fileName);
  // An area without width or height is refused, which also covers a group wholly off the screen.
  if (!file || area.width() <= 0 || area.height() <= 0) return false;
  DrawListBuilder builder;  // Its own, so the frame being drawn keeps its list.
  const platform::DrawList& built = builder.build(root, area, engine.now().count() / 1000, around);
  // Keeps the screen's own resolution: 1280 pixels across 640 units give 2 pixels a unit.
  const double pixelsPerUnit = engine.platform.screenPixels.width / engine.screenBounds.width();
  const platform::Area whole{area.xMin, area.yMin, area.xMax, area.yMax};
  if (!isOnBlack) return engine.platform.graphics.capture(built, whole, pixelsPerUnit, *file);
  platform::DrawList list = built;
  // The black rectangle goes in front of the other items in the list, so that they are drawn over
  // it. It is placed by its center.
  list.items.insert(list.items.begin(), platform::DrawItem{.kind = platform::ItemKind::Rect,
                                                           .toContent = {.tx = area.center().x, .ty = area.center().y},
                                                           .width = area.width(),
                                                           .height = area.height(),
                                                           .color = {0, 0, 0, 1}});
  return engine.platform.graphics.capture(list, whole, pixelsPerUnit, *file);
}

}  // namespace

bool saveGroup(Group group, std::string_view fileName) {
  const Node* node = group.node();
  if (!node || !Engine::isRunning()) return false;
  // The parent's transform stands in for the ancestors, which are not part of the list built from
  // this node.
  return capture(*node, node->parent ? node->parent->toStage() : Transform{}, group.contentBounds(), fileName);
}

bool saveGroupOnScreen(Group group, std::string_view fileName) {
  const Node* node = group.node();
  if (!node || !Engine::isRunning()) return false;
  const Bounds bounds = group.contentBounds(), screen = Engine::running().screenBounds;
  // For a group from x 700 to 800 on a screen that ends at 640, this gives a width of -60.
  const Bounds seen{std::max(bounds.xMin, screen.xMin), std::max(bounds.yMin, screen.yMin),
                    std::min(bounds.xMax, screen.xMax), std::min(bounds.yMax, screen.yMax)};
  return capture(*node, node->parent ? node->parent->toStage() : Transform{}, seen, fileName, true);
}

bool saveScreen(std::string_view fileName) {
  if (!Engine::isRunning()) return false;
  const Engine& engine = Engine::running();
  return capture(engine.tree.root(), {}, engine.screenBounds, fileName);
}

}  // namespace engine
