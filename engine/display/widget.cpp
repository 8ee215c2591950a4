#include "engine/display/widget.hpp"

#include "engine/display/node.hpp"

namespace engine {

void Widget::applyFillColor(const Color& color) {
  for (const Object& part : view_.children()) part.setFillColor(color);
}

namespace detail {

// The view's node owns the widget, so the widget goes when the view's memory does, after the event that removed it.
void attachToView(std::shared_ptr<Widget> widget) {
  if (Node* view = widget->view().node()) view->widget = std::move(widget);
}

std::shared_ptr<Widget> attachedTo(Object view) {
  const Node* found = view.node();
  return found ? found->widget : nullptr;
}

}  // namespace detail
}  // namespace engine
