#include "engine/display/capture.hpp"

#include "engine/engine.hpp"
#include "engine/render/draw_list_builder.hpp"

namespace engine {
namespace {

bool capture(const Node& root, const Transform& around, const Bounds& area, std::string_view fileName) {
  Engine& engine = Engine::running();
  const auto file = engine.platform.files.locate(platform::Folder::Documents, fileName);
  if (!file || area.width() <= 0 || area.height() <= 0) return false;
  DrawListBuilder builder;  // Its own, so the frame being drawn keeps its list.
  const platform::DrawList& list = builder.build(root, area, engine.now().count() / 1000, around);
  const double pixelsPerUnit = engine.platform.screenPixels.width / engine.screenBounds.width();
  return engine.platform.graphics.capture(list, {area.xMin, area.yMin, area.xMax, area.yMax}, pixelsPerUnit, *file);
}

}  // namespace

bool saveGroup(Group group, std::string_view fileName) {
  const Node* node = group.node();
  if (!node || !Engine::isRunning()) return false;
  return capture(*node, node->parent ? node->parent->toStage() : Transform{}, group.contentBounds(), fileName);
}

bool saveScreen(std::string_view fileName) {
  if (!Engine::isRunning()) return false;
  const Engine& engine = Engine::running();
  return capture(engine.tree.root(), {}, engine.screenBounds, fileName);
}

}  // namespace engine
