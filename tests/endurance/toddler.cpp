#include "endurance/toddler.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace endurance {
namespace {

// Wider than the content, so that the letterbox margins and the edges are touched too.
constexpr double kLeft = -120, kTop = -80, kRight = 1080, kBottom = 720;

std::string at(const char* verb, double x, double y, int id) {
  return fmt::format("{} {} {} {}", verb, std::lround(x), std::lround(y), id);
}

}  // namespace

Toddler::Toddler(std::uint64_t seed, std::vector<std::string> scenes, ToddlerHabits habits)
    : random_(seed), scenes_(std::move(scenes)), habits_(habits), fingers_(static_cast<std::size_t>(habits.fingers)) {
  scenes_.push_back("src.not_written_yet");  // A name the table lacks must change nothing.
}

Toddler::Point Toddler::anywhere() { return {kLeft + unit() * (kRight - kLeft), kTop + unit() * (kBottom - kTop)}; }

std::string Toddler::next(std::string_view inView, bool isAlertOpen) {
  if (!queued_.empty()) {
    std::string command = std::move(queued_.front());
    queued_.pop_front();
    return command;
  }
  double roll = unit();
  if ((roll -= habits_.touch) < 0) return touch();
  if ((roll -= habits_.wait) < 0) return fmt::format("wait {}", 16 + std::lround(unit() * 200));
  if ((roll -= habits_.longWait) < 0) return fmt::format("wait {}", 2000 + std::lround(unit() * 8000));
  if ((roll -= habits_.back) < 0) {
    queueTaps();
    return "key back";
  }
  if (isAlertOpen) return touch();
  queueTaps();
  return jump(inView);
}

std::string Toddler::jump(std::string_view inView) {
  std::vector<const std::string*> others;
  for (const std::string& scene : scenes_) {
    if (scene != inView) others.push_back(&scene);
  }
  return "goto " + *others[static_cast<std::size_t>(unit() * static_cast<double>(others.size())) % others.size()];
}

std::string Toddler::touch() {
  const int id = static_cast<int>(unit() * habits_.fingers) % habits_.fingers;
  std::optional<Point>& finger = fingers_[static_cast<std::size_t>(id)];
  if (!finger) {
    finger = anywhere();
    return at("down", finger->x, finger->y, id);
  }
  if (unit() < 0.25) {
    const Point lifted = *finger;
    finger.reset();
    return at("up", lifted.x, lifted.y, id);
  }
  // A drag: mostly small steps, now and then a long jump as a fast hand gives.
  const double reach = unit() < 0.9 ? 30 : 400;
  finger->x = std::clamp(finger->x + (unit() - 0.5) * reach, kLeft, kRight);
  finger->y = std::clamp(finger->y + (unit() - 0.5) * reach, kTop, kBottom);
  return at("move", finger->x, finger->y, id);
}

// Taps with fingers of their own, so that none of the held ones is pressed twice.
void Toddler::queueTaps() {
  for (int tap = 0; tap < habits_.tapsAfterChange; ++tap) {
    const Point point = anywhere();
    const int id = habits_.fingers + tap;
    queued_.push_back(at("down", point.x, point.y, id));
    queued_.push_back(at("up", point.x, point.y, id));
  }
}

std::vector<std::string> Toddler::liftAll() {
  std::vector<std::string> lifts;
  for (std::size_t id = 0; id < fingers_.size(); ++id) {
    if (!fingers_[id]) continue;
    lifts.push_back(at("up", fingers_[id]->x, fingers_[id]->y, static_cast<int>(id)));
    fingers_[id].reset();
  }
  return lifts;
}

}  // namespace endurance
