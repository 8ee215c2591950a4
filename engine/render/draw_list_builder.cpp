#include "engine/render/draw_list_builder.hpp"

#include <algorithm>

#include "engine/particles/particle_system.hpp"

namespace engine {

namespace {

platform::Affine affine(const Transform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
platform::Area area(const Bounds& box) { return {box.xMin, box.yMin, box.xMax, box.yMax}; }

Color faded(Color color, double alpha) { return color.withAlpha(color.a * alpha); }

// At this alpha or below a colour moves no pixel by more than three levels in 255 (and the picture a touch blocker
// lays over the screen to swallow touches, at 0.01, by less): it is not worth a pass over every pixel it covers.
// Touches do not read the draw list, so what is left out here still takes them.
constexpr double kFaintest = 0.01 + 1e-9;

platform::ItemKind itemKind(NodeKind kind) {
  switch (kind) {
    case NodeKind::RoundedRect: return platform::ItemKind::RoundedRect;
    case NodeKind::Circle: return platform::ItemKind::Circle;
    case NodeKind::Polygon: return platform::ItemKind::Polygon;
    case NodeKind::Line: return platform::ItemKind::Line;
    case NodeKind::Text: return platform::ItemKind::Text;
    case NodeKind::Emitter: return platform::ItemKind::Particles;
    default: return platform::ItemKind::Rect;  // Pictures are rectangles with an image fill.
  }
}

}  // namespace

const platform::DrawList& DrawListBuilder::build(const Node& root, const Bounds& screen, double seconds,
                                                 const Transform& around) {
  list_.screen = area(screen);
  list_.seconds = seconds;
  list_.clips.clear();
  list_.items.clear();
  points_.clear();
  quads_.clear();
  borrowedPoints_.clear();
  borrowedQuads_.clear();

  visit(root, {.toContent = around, .visible = screen});

  for (const Borrowed& borrowed : borrowedPoints_) {
    list_.items[borrowed.item].points = {points_.data() + borrowed.first, borrowed.count};
  }
  for (const Borrowed& borrowed : borrowedQuads_) {
    list_.items[borrowed.item].particles = {quads_.data() + borrowed.first, borrowed.count};
  }
  return list_;
}

void DrawListBuilder::visit(const Node& node, const Context& around) {
  if (!node.isVisible || node.alpha <= 0) return;
  Context own = around;
  own.toContent = around.toContent * node.toParent();
  own.alpha *= node.alpha;

  if (node.kind == NodeKind::Emitter) return addParticles(node, around);
  if (node.kind != NodeKind::Group) return addLeaf(node, own);

  if (node.isClipped) {
    const Bounds clip = own.toContent(Bounds::around({}, node.size));
    if (!clip.overlaps(around.visible)) return;
    own.visible = clip.intersected(around.visible);
    own.clip = static_cast<int>(list_.clips.size());
    list_.clips.push_back(area(own.visible));
  }
  for (const auto& child : node.children) visit(*child, own);
}

void DrawListBuilder::addLeaf(const Node& node, const Context& own) {
  const bool hasStroke = node.strokeWidth > 0 && node.strokeColor.a * own.alpha > kFaintest;
  if (node.fillColor.a * own.alpha <= kFaintest && !hasStroke) return;
  const std::optional<Bounds> box = node.box();
  if (!box) return;
  const double margin = hasStroke ? node.strokeWidth / 2 : 0;
  const Bounds reach{box->xMin - margin, box->yMin - margin, box->xMax + margin, box->yMax + margin};
  if (!own.toContent(reach).overlaps(own.visible)) return;

  platform::DrawItem& item = list_.items.emplace_back();
  item.kind = itemKind(node.kind);
  item.toContent = affine(own.toContent);
  item.width = box->width();
  item.height = box->height();
  item.cornerRadius = std::clamp(node.cornerRadius, 0.0, std::min(item.width, item.height) / 2);
  item.fill = std::holds_alternative<SolidFill>(node.fill) ? nullptr : &node.fill;
  item.color = faded(node.fillColor, own.alpha);
  item.effect = node.fillEffect;
  item.strokeWidth = node.strokeWidth;
  item.strokeColor = faded(node.strokeColor, own.alpha);
  if (item.color.a <= kFaintest) item.color.a = 0;  // A faint fill inside a stroke that shows.
  if (!hasStroke) item.strokeColor.a = 0;
  item.clip = own.clip;
  item.cache = &node.drawCache;
  item.revision = node.revision;
  if (node.kind == NodeKind::Text) {
    item.text = node.text;
    item.textStyle = &node.textStyle;
  }
  if (!node.points.empty()) {
    borrowedPoints_.push_back({list_.items.size() - 1, points_.size(), node.points.size() * 2});
    for (const Vec2 point : node.points) points_.insert(points_.end(), {point.x, point.y});
  }
}

void DrawListBuilder::addParticles(const Node& emitter, const Context& around) {
  // Particles live in the emitter's parent, so they are drawn in its coordinates. Each carries the tree's alpha in its
  // own colour; the item's colour only tints them.
  if (!emitter.particles || emitter.particles->particles().empty()) return;
  const ParticleSystem& system = *emitter.particles;
  const double alpha = around.alpha * emitter.alpha;
  platform::DrawItem& item = list_.items.emplace_back();
  item.kind = platform::ItemKind::Particles;
  item.toContent = affine(around.toContent);
  item.color = emitter.fillColor.withAlpha(1);
  item.particleTexture = system.params.textureFileName;
  item.blendSource = static_cast<int>(system.params.blendFuncSource);
  item.blendDestination = static_cast<int>(system.params.blendFuncDestination);
  item.clip = around.clip;
  item.cache = &emitter.drawCache;
  item.revision = emitter.revision;
  const std::size_t first = quads_.size();
  for (const Particle& particle : system.particles()) {
    // Faint particles are kept: hundreds of them may lie over one pixel and add up.
    if (particle.color.a * alpha <= 0) continue;
    quads_.push_back({.x = particle.position.x,
                      .y = particle.position.y,
                      .size = particle.size,
                      .rotation = particle.rotation,
                      .color = faded(particle.color, alpha)});
  }
  borrowedQuads_.push_back({list_.items.size() - 1, first, quads_.size() - first});
}

}  // namespace engine
