#include "engine/time/scheduler.hpp"

#include <algorithm>

namespace engine {

namespace {

// Shared by every scheduler, so that a Timer names one job in the whole run, timer or frame listener.
std::uint64_t lastId = 0;

// Time is counted in thirds of a millisecond that never add up exactly; this much short still counts as due.
constexpr Millis kSlack{1e-6};

}  // namespace

Timer Scheduler::add(Job job) {
  job.id = ++lastId;
  job.remaining = job.period;
  if (job.times < 1) job.times = kForever;
  jobs_.push_back(std::move(job));
  return Timer(jobs_.back().id);
}

Scheduler::Job* Scheduler::find(std::uint64_t id) {
  const auto place = std::lower_bound(jobs_.begin(), jobs_.end(), id,
                                      [](const Job& job, std::uint64_t wanted) { return job.id < wanted; });
  return place != jobs_.end() && place->id == id ? &*place : nullptr;
}

void Scheduler::forTag(Tag tag, void (*action)(Job&)) {
  for (Job& job : jobs_) {
    if (job.isLive() && job.tag.matches(tag)) action(job);
  }
}

void Scheduler::step() {
  // What is scheduled during this step waits for the next; references survive a deque's push_back.
  const std::size_t count = jobs_.size();
  for (std::size_t index = 0; index < count; ++index) {
    Job& job = jobs_[index];
    if (!job.isLive() || job.isPaused) continue;
    job.remaining -= kFrameTime;
    if (job.remaining > kSlack) continue;
    ++job.runs;
    if (job.times != kForever && job.runs >= job.times) job.isOver = true;
    // At most once a frame, however short the period.
    job.remaining = std::max(job.remaining + job.period, Millis{});
    job.callback(job.runs);
  }
  std::erase_if(jobs_, [](const Job& job) { return !job.isLive(); });
}

int Scheduler::count() const {
  return static_cast<int>(std::count_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.isLive(); }));
}

}  // namespace engine
