#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qox/display/mScrollView.hpp"
#include "src/names.hpp"

namespace app::unit::word_explorer {

// The teal panel every view is built on, over a clear full-screen sheet: both swallow every touch, so that nothing
// of the strip below answers while a view is open.
void fun_makeViewPanel(Group view);

// A hidden square that keeps a strip's first or last child clear of its edge, or two children apart.
Object spacer(Group parent, double side);

// The hidden piece that heads the letter and number columns, above their first card, for cards `cardHeight` tall:
// as tall as puts the bottom of the column's window at rest in the middle of the gap below its second card, so that
// the two cards show whole and the third not at all.
Object columnHead(Group parent, double cardHeight);

// The row a view walks through, across the panel under its title, inserted into `view`: `onTap` hears the child a tap
// landed on.
Ref<qox::ScrollView> pictureStrip(Group view, std::vector<Object> children, std::function<void(Object child)> onTap);

// The gradient bar between a view's column and its right area.
void divider(Group view);

std::string lowered(std::string word);

// A view's word title, bottom edge at `bottom`, no taller than 90 and no wider than the room between the back and
// autoplay buttons.
void fitTitle(Object title, double bottom, double maxWidth = 620);

// How far in from the screen's right edge the round buttons of the right-hand column stand: the trace button, the
// test button and the gear, under the autoplay button.
inline constexpr double kSideButtonInset = 60;

// The pencil button that traces a view's word; `action` runs when a touch lands on it.
void traceButton(Group view, double y, Callback action);

}  // namespace app::unit::word_explorer
