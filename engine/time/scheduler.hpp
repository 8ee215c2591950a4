#pragma once

#include <algorithm>
#include <deque>

#include "engine/display/object.hpp"

namespace engine {

// Runs callbacks when their time has come, in the order they were scheduled.
class Scheduler {
 public:
  struct Job {
    Object owner;
    Millis period;
    int times = 1;
    std::function<void(int run)> callback;
    Tag tag;

    std::uint64_t id = 0;
    Millis remaining{};
    int runs = 0;
    bool isPaused = false;
    bool isOver = false;

    bool isLive() const { return !isOver && owner; }
  };

  Timer add(Job job);
  Job* find(std::uint64_t id);
  void forTag(Tag tag, void (*action)(Job&));
  // Whether a live job that is not paused answers true to `matches`.
  template <class Match>
  bool anyRunning(Match matches) const {
    return std::ranges::any_of(jobs_, [&](const Job& job) { return job.isLive() && !job.isPaused && matches(job); });
  }

  void step();
  void clear() { jobs_.clear(); }
  int count() const;

 private:
  std::deque<Job> jobs_;  // By rising id. A deque, because a running job may add others.
};

}  // namespace engine
