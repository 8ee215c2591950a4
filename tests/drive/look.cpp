#include "drive/look.hpp"

#include <optional>
#include <variant>

namespace drive {
namespace {

using engine::Node;
using engine::NodeKind;

const char* shapeName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Rect: return "rect";
    case NodeKind::RoundedRect: return "roundedRect";
    case NodeKind::Circle: return "circle";
    case NodeKind::Polygon: return "polygon";
    case NodeKind::Line: return "line";
    case NodeKind::Emitter: return "emitter";
    default: return "shape";
  }
}

nlohmann::json describe(const Node& node, const engine::Bounds& box, const std::optional<engine::Bounds>& clip,
                        double alpha, bool isTouchable) {
  nlohmann::json entry;
  if (node.kind == NodeKind::Text) {
    entry["text"] = node.text;
  } else {
    entry["shape"] = shapeName(node.kind);
    if (const auto* image = std::get_if<engine::ImageFill>(&node.fill)) entry["image"] = image->path;
  }
  entry["box"] = {box.xMin, box.yMin, box.xMax, box.yMax};
  if (clip) entry["clip"] = {clip->xMin, clip->yMin, clip->xMax, clip->yMax};
  entry["alpha"] = alpha;
  entry["tint"] = {node.fillColor.r, node.fillColor.g, node.fillColor.b, node.fillColor.a};
  entry["touch"] = isTouchable;
  return entry;
}

// `clip` is what the clipping groups above leave visible, when there are any.
void visit(const Node& node, const engine::Bounds& screen, std::optional<engine::Bounds> clip, double alpha,
           bool isTouchable, nlohmann::json& seen) {
  if (!node.isVisible) return;
  alpha *= node.alpha;
  isTouchable = isTouchable || !node.touchListeners.empty();
  if (node.kind == NodeKind::Group) {
    if (node.isClipped) {
      const engine::Bounds own = node.toStage()(engine::Bounds::around({}, node.size));
      const engine::Bounds nothing{own.xMin, own.yMin, own.xMin, own.yMin};
      clip = !clip ? own : clip->overlaps(own) ? clip->intersected(own) : nothing;
    }
    for (const auto& child : node.children) visit(*child, screen, clip, alpha, isTouchable, seen);
    return;
  }
  const auto local = node.box();
  if (!local) return;
  const engine::Bounds box = node.toStage()(*local);
  if (box.overlaps(screen)) seen.push_back(describe(node, box, clip, alpha, isTouchable));
}

}  // namespace

nlohmann::json look(const Node& root, const engine::Bounds& screen) {
  nlohmann::json seen = nlohmann::json::array();
  visit(root, screen, std::nullopt, 1, false, seen);
  return seen;
}

std::vector<nlohmann::json> touchableIn(const nlohmann::json& answer) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& object : answer["objects"]) {
    if (object.value("touch", false)) found.push_back(object);
  }
  return found;
}

}  // namespace drive
