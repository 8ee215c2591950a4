#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"

// The data behind the handles. Only the engine, its tests and the driver look here.
namespace engine {

class ParticleSystem;
class Widget;

enum class NodeKind : std::uint8_t { Group, Image, Rect, RoundedRect, Circle, Polygon, Line, Text, Emitter };

struct Node {
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();  // Frees the children first, so that a child may use the widget it lies in until it goes.

  NodeKind kind = NodeKind::Group;
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;  // Bottom first.

  // Whoever changes one of these calls `moved`.
  Vec2 position;
  Vec2 scale{1, 1};
  double rotation = 0;
  Vec2 anchor{0.5, 0.5};
  bool anchorChildren = false;
  bool isFloating = false;
  bool isClipped = false;  // A group that shows only `size` around its origin.

  double alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;
  bool isTouchable = true;
  bool isHitInsideOutline = false;  // A circle takes touches inside its round outline only.

  // What a leaf draws: a box of `size` around its origin. Whoever changes its outline or text calls `reshaped`.
  Vec2 size;
  double cornerRadius = 0;   // As asked for; it is clamped when drawn.
  std::vector<Vec2> points;  // A polygon's outline around its origin, or a line's way from its origin.
  Vec2 lineStart;            // Where a line's first point lay in the coordinates it was made in.
  Color fillColor;
  Fill fill;
  std::string fillEffect;
  double strokeWidth = 0;  // Centred on the outline.
  Color strokeColor;
  std::string text;
  TextStyle textStyle;
  std::shared_ptr<ParticleSystem> particles;
  mutable std::shared_ptr<void> drawCache;  // The renderer's own: outlines, laid-out letters.
  mutable std::uint64_t revision = 0;       // Raised by `reshaped`.

  std::vector<std::shared_ptr<TouchListener>> touchListeners;
  std::shared_ptr<Widget> widget;  // The only owner: handles to it find it through here.
  std::vector<Object> dependants;  // Removed with this node.
  std::vector<std::pair<const void*, std::shared_ptr<void>>> extras;

  // The box of what it holds, in its own coordinates; nothing for an emitter or an empty group.
  std::optional<Bounds> box() const;

  // From its own coordinates, with the anchor taken in.
  Transform toParent() const;
  Transform toStage() const;

  void moved() const;
  void reshaped() const;

 private:
  std::optional<Bounds> childrenBox() const;
  Vec2 anchorOffset() const;  // Where the anchor puts the box, in its own coordinates.

  mutable std::optional<Bounds> cachedBox_;  // Groups only.
  mutable bool isBoxCached_ = false;
};

}  // namespace engine
