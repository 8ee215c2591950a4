/*
 * Makes text nodes and changes their wording, measuring again after each change so that the node's
 * size fits its text. A handle without a node reads as an empty string.
 */
#include "engine/display/text.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {

void measure(Node& node) {
  const platform::Extent extent = Engine::running().platform.graphics.measureText(node.text, node.textStyle);
  node.size = {extent.width, extent.height};
  node.reshaped();
}

}  // namespace

std::string Text::text() const {
  const Node* found = node();
  return found ? found->text : std::string();
}

void Text::setText(std::string text) const {
  Node* found = nodeToChange();
  if (!found || found->text == text) return;
  found->text = std::move(text);
  measure(*found);
}

Text newText(Group parent, std::string text, const TextStyle& style) {
  Node* made = Engine::running().tree.create(NodeKind::Text, parent);
  if (!made) return {};
  made->text = std::move(text);
  made->textStyle = style;
  // Comes after text and style are set, since the size is measured from both.
  measure(*made);
  return Text(*made);
}

}  // namespace engine
