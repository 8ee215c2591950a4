#include "engine/display/widget.hpp"

#include "engine/core/console.hpp"
#include "engine/display/node.hpp"
#include "engine/engine.hpp"

namespace engine {

void Widget::applyFillColor(const Color& color) {
  for (const Object& part : view_.children()) part.setFillColor(color);
}

namespace detail {

// The view's node owns the widget, so the widget goes when the view's memory does, after the event that removed it.
void attachToView(std::shared_ptr<Widget> widget) {
  if (Node* view = widget->view().node()) view->widget = std::move(widget);
}

std::weak_ptr<Widget> attachedTo(Object view) {
  const Node* found = view.node();
  return found ? found->widget : nullptr;
}

void reachedGoneWidget(bool wasSet) {
  if (wasSet) {
    noteStaleCall();
    print("A call reached for a widget that has gone.");
  } else {
    print("A call reached for a widget through a handle that was never set.");
  }
  std::abort();
}

}  // namespace detail
}  // namespace engine
