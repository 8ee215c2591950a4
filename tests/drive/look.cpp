/*
 * Turns the engine's node tree into a JSON list of the leaves that overlap the screen, in drawing
 * order. The walk goes down depth first and carries the clip, the opacity and whether anything
 * above listens for touches, then writes one entry for a leaf. For texts and letter pictures it
 * also searches the tree again, downwards from the leaf, for the board they stand on. One Walk is
 * shared by the whole pass and holds the growing list and the numbers given to listening nodes, so
 * these numbers agree between entries of one answer but not between answers.
 */
#include "drive/look.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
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

nlohmann::json boxOf(const engine::Bounds& box) { return {box.xMin, box.yMin, box.xMax, box.yMax}; }

// As the engine judges it: a node that takes part in the hit test.
bool isShownToTouch(const Node& node) {
  // A node that is hidden or fully transparent still takes part when isHitTestable is set, but
  // never without isTouchable.
  return node.isTouchable && ((node.isVisible && node.alpha > 0) || node.isHitTestable);
}

// A board something stands on: its box on the stage, and its picture when it is one, with whether it is drawn
// mirrored across or down.
struct Board {
  engine::Bounds box;
  const engine::ImageFill* image = nullptr;
  bool isMirroredAcross = false, isMirroredDown = false;
};

// The topmost shown leaf in the branch that covers the point and is larger than `area`.
std::optional<Board> leafAt(const Node& node, engine::Vec2 point, double area) {
  if (!node.isVisible || node.alpha <= 0) return std::nullopt;
  if (node.kind == NodeKind::Group) {
    // Later children are drawn over earlier ones, so going backwards meets the topmost first.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      if (auto found = leafAt(**child, point, area)) return found;
    }
    return std::nullopt;
  }
  if (node.kind == NodeKind::Text || node.kind == NodeKind::Line || node.kind == NodeKind::Emitter) return std::nullopt;
  const auto local = node.box();
  if (!local) return std::nullopt;
  const engine::Transform toStage = node.toStage();
  const engine::Bounds box = toStage(*local);
  // The board needs at least one and a half times the area: a text box of 100 by 40 has 4000, so a
  // leaf of 5000 is passed over and one of 6000 is taken. This keeps a neighbour or copy of about
  // the same size from counting as the board.
  if (!box.contains(point) || box.width() * box.height() < 1.5 * area) return std::nullopt;
  // The image pointer refers into the node's own fill, so a Board must not outlive the node or a
  // change of its fill.
  return Board{box, std::get_if<engine::ImageFill>(&node.fill), toStage.a < 0, toStage.d < 0};
}

// What the leaf is drawn on: the nearest leaf beneath it, among its siblings' branches and then its ancestors'.
std::optional<Board> panelUnder(const Node& node, const engine::Bounds& box) {
  const engine::Vec2 middle{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  // Each round looks at what is drawn before the current branch under the same parent, then climbs
  // one level. The root has no parent and ends the search.
  for (const Node* child = &node; child->parent; child = child->parent) {
    const auto& siblings = child->parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [child](const auto& one) { return one.get() == child; });
    // The iterator starts at the branch itself and is stepped back before use, so neither the
    // branch nor what is drawn over it is searched.
    while (at != siblings.begin()) {
      --at;
      if (auto found = leafAt(**at, middle, box.width() * box.height())) return found;
    }
  }
  return std::nullopt;
}

// The screen and the line height are held by reference, so a Walk must not outlast the call that
// made it.
struct Walk {
  const engine::Bounds& screen;
  const LineHeight& lineHeight;
  nlohmann::json seen = nlohmann::json::array();
  std::unordered_map<const Node*, int> numbers;  // Each listening node by the order it is first met.

  int numberOf(const Node* node) {
    // The new number is worked out before the insertion, so the first node gets 1. A node already
    // in the map keeps its number, as try_emplace then changes nothing.
    return numbers.try_emplace(node, static_cast<int>(numbers.size()) + 1).first->second;
  }
  // The listening nodes a touch on the leaf is handed to, nearest first; none when the hit test passes it by.
  nlohmann::json takersOf(const Node& leaf) {
    nlohmann::json takers = nlohmann::json::array();
    for (const Node* node = &leaf; node; node = node->parent) {
      // One ancestor outside the hit test cuts off the whole branch, so listeners already
      // collected nearer the leaf are dropped as well. The numbers they were given stay used.
      if (!isShownToTouch(*node)) return nlohmann::json::array();
      if (!node->touchListeners.empty()) takers.push_back(numberOf(node));
    }
    return takers;
  }
};

nlohmann::json describe(const Node& node, const engine::Bounds& box, const std::optional<engine::Bounds>& clip,
                        double alpha, bool isTouchable, Walk& walk) {
  nlohmann::json entry;
  const auto* image = std::get_if<engine::ImageFill>(&node.fill);
  if (node.kind == NodeKind::Text) {
    entry["text"] = node.text;
    entry["size"] = node.textStyle.size;
    if (walk.lineHeight && node.size.y > 0) {
      const double line = walk.lineHeight(node.textStyle);
      // Rounding absorbs small differences in the measured height: 50 over a line of 24 gives 2. A
      // very low text still counts as one line, and a line height of zero is never divided by.
      if (line > 0) entry["lines"] = std::max(1L, std::lround(node.size.y / line));
    }
  } else {
    entry["shape"] = shapeName(node.kind);
    if (image) entry["image"] = image->path;
  }
  entry["box"] = boxOf(box);
  const engine::Transform toStage = node.toStage();
  const double turn = std::atan2(toStage.b, toStage.a) * 180 / 3.14159265358979;
  const bool isMirrored = toStage.determinant() < 0;
  // A picture mirrored across has a negative a and so reads as a turn of 180 degrees. Angles
  // within half a degree of 0 or 180 are therefore not reported as a turn, and the next step tells
  // the flipped pictures apart.
  if (std::abs(turn) > 0.5 && std::abs(std::abs(turn) - 180) > 0.5) entry["turn"] = turn;
  if (image && (isMirrored || std::abs(std::abs(turn) - 180) <= 0.5)) {
    // Mirrored across gives [true, false], mirrored down [false, true], and a half turn, whose
    // determinant is positive, [true, true].
    entry["mirrored"] = {toStage.a < 0, toStage.d < 0};
  }
  // The box above is the full one, not cut to the clip, so a reader must combine the two to know
  // what part can be seen.
  if (clip) entry["clip"] = boxOf(*clip);
  entry["alpha"] = alpha;
  entry["tint"] = {node.fillColor.r, node.fillColor.g, node.fillColor.b, node.fillColor.a};
  // This says that the leaf or an ancestor has a listener, while the takers also need the whole
  // chain to pass the hit test. An entry can thus have touch set and no takers.
  entry["touch"] = isTouchable;
  if (node.kind == NodeKind::Circle && node.isHitInsideOutline) entry["roundHit"] = true;
  if (nlohmann::json takers = walk.takersOf(node); !takers.empty()) entry["takers"] = std::move(takers);
  if (node.kind == NodeKind::Text || (image && isLetterPicture(image->path))) {
    if (const auto panel = panelUnder(node, box)) {
      entry["panel"] = boxOf(panel->box);
      if (panel->image) {
        entry["panelImage"] = panel->image->path;
        if (panel->isMirroredAcross || panel->isMirroredDown) {
          entry["panelMirrored"] = {panel->isMirroredAcross, panel->isMirroredDown};
        }
      }
    }
  }
  return entry;
}

// `clip` is what the clipping groups above leave visible, when there are any.
void visit(const Node& node, std::optional<engine::Bounds> clip, double alpha, bool isTouchable, Walk& walk) {
  // Only isVisible ends the walk here. A leaf with zero opacity is still listed, with its alpha of
  // 0.
  if (!node.isVisible) return;
  alpha *= node.alpha;
  isTouchable = isTouchable || !node.touchListeners.empty();
  if (node.kind == NodeKind::Group) {
    if (node.isClipped) {
      const engine::Bounds own = node.toStage()(engine::Bounds::around({}, node.size));
      const engine::Bounds nothing{own.xMin, own.yMin, own.xMin, own.yMin};
      // Nested clips are intersected. When they do not meet, an empty box is passed on, since
      // leaving the clip unset would mean that nothing is cut.
      clip = !clip ? own : clip->overlaps(own) ? clip->intersected(own) : nothing;
    }
    for (const auto& child : node.children) visit(*child, clip, alpha, isTouchable, walk);
    return;
  }
  const auto local = node.box();
  if (!local) return;
  const engine::Bounds box = node.toStage()(*local);
  if (box.overlaps(walk.screen)) walk.seen.push_back(describe(node, box, clip, alpha, isTouchable, walk));
}

}  // namespace

nlohmann::json look(const Node& root, const engine::Bounds& screen, const LineHeight& lineHeight) {
  Walk walk{.screen = screen, .lineHeight = lineHeight};
  visit(root, std::nullopt, 1, false, walk);
  // A member is not moved from by itself on return, so without the move the whole list would be
  // copied.
  return std::move(walk.seen);
}

bool isLetterPicture(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A path without a slash is taken whole as the file name, so folders never affect the prefixes
  // tested next.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return name.starts_with("az_u_") || name.starts_with("az_l_") || name.starts_with("num_");
}

std::vector<nlohmann::json> touchableIn(const nlohmann::json& answer) {
  std::vector<nlohmann::json> found;
  // The answer must have "objects", because reading a missing key of a constant JSON object is not
  // allowed.
  for (const nlohmann::json& object : answer["objects"]) {
    if (object.value("touch", false)) found.push_back(object);
  }
  return found;
}

}  // namespace drive
