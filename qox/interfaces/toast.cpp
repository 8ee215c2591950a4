/*
 * Queues notices and shows them one by one through a chain of timers. Asking for a toast builds
 * its pill hidden and adds it to the queue, and starts the chain if it is idle. Each link shows
 * the front toast, waits for its duration, fades it and calls the next link, until an empty queue
 * marks the chain idle again.
 */
#include "qox/interfaces/toast.hpp"

#include <deque>
#include <utility>

#include "qox/globals/var.hpp"

namespace qox::Toast {
namespace {

struct Waiting {
  Group pill;
  std::string text;
  Millis duration;
};

// The queue outlives scenes and goes with the engine, as a record on the stage; its timers capture nothing but
// values.
struct Queue {
  std::deque<Waiting> waiting;
  bool isRunning = false;
};

Queue& queue() { return stage().extra<Queue>(); }

constexpr double kGrey = 0.36;

// Gives the pill's centre: with h at 1000 and a pill 60 high, "bottom" is 940, half a pill clear
// of h.
Vec2 placeOf(const Position& position, double height) {
  const double bottom = h - height;
  if (const At* at = std::get_if<At>(&position)) return {at->x.value_or(centerX), at->y.value_or(bottom)};
  switch (std::get<Place>(position)) {
    case Place::Top: return {centerX, screenTop + 2 * height};
    case Place::Middle: return {centerX, centerY};
    case Place::Bottom: break;
  }
  return {centerX, bottom};
}

void disappear(Group pill) {
  tween::to(pill, {.time = 300ms, .alpha = 0.3, .onComplete = [pill] { pill.remove(); }});
}

void showNext() {
  Queue& toasts = queue();
  if (toasts.waiting.empty()) {
    toasts.isRunning = false;
    return;
  }
  // The toast stays at the front of the queue while it is on screen, so that the length still
  // counts it.
  const Waiting& next = toasts.waiting.front();
  next.pill.show();
  next.pill.toFront();
  print("Toast:\t{}\t{}", next.text, next.duration.count());
  timer::afterForTheAppsLife(next.duration, [] {
    Queue& shown = queue();
    if (shown.waiting.empty()) return;  // Forgotten meanwhile.
    disappear(shown.waiting.front().pill);
    shown.waiting.pop_front();
    // The chain still counts as running in this gap, so a toast asked for now waits its turn. With
    // 1200 ms, the next one appears at 1300.
    timer::afterForTheAppsLife(100ms, showNext);
  });
}

}  // namespace

Group show(std::string_view text, Millis duration, Position position) {
  const Group pill = newAnchoredGroup(stage());
  const Text label = newText(pill, std::string(text), {.size = 28, .align = TextAlign::Center});
  const double height = label.height() + 24;
  newRoundedRect(pill, label.width() + 60, height, 0.6 * height).tinted(Color::grey(kGrey));
  label.toFront();
  pill.setPosition(placeOf(position, pill.height()));
  pill.hide();
  Queue& toasts = queue();
  toasts.waiting.push_back({pill, std::string(text), duration});
  // Marks the chain as running and starts it only if it was idle; a second start would show two
  // toasts at once.
  if (!std::exchange(toasts.isRunning, true)) showNext();
  return pill;
}

int stackLength() { return static_cast<int>(queue().waiting.size()); }

void reset() { queue() = {}; }

}  // namespace qox::Toast
