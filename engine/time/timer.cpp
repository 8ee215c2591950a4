/*
 * A timer handle holds just an id, and its calls look the job up again among the engine's timers
 * and frame listeners. Changes are flags on the job, which the scheduler reads as it steps. The
 * tag functions need no handle and walk the timers alone.
 */
#include "engine/time/timer.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {

// Ids start at 1, so 0 marks an empty handle. Both schedulers share one counter, so the order of
// the two lookups cannot pick a wrong job.
Scheduler::Job* live(std::uint64_t id) {
  if (id == 0 || !Engine::isRunning()) return nullptr;
  Engine& engine = Engine::running();
  Scheduler::Job* job = engine.timers.find(id);
  if (!job) job = engine.frameListeners.find(id);
  return job && job->isLive() ? job : nullptr;
}

}  // namespace

Timer::operator bool() const { return live(id_) != nullptr; }

bool Timer::isPaused() const {
  const Scheduler::Job* job = live(id_);
  return job && job->isPaused;
}

void Timer::pause() const {
  if (Scheduler::Job* job = live(id_)) job->isPaused = true;
}

void Timer::resume() const {
  if (Scheduler::Job* job = live(id_)) job->isPaused = false;
}

void Timer::cancel() const {
  // A callback may cancel its own timer: the job is only marked here, and swept when the step
  // ends.
  if (Scheduler::Job* job = live(id_)) job->isOver = true;
}

namespace timer {

Timer afterForTheAppsLife(Millis delay, Callback callback, Tag tag) {
  return stage().after(delay, std::move(callback), tag);
}

Timer everyForTheAppsLife(Millis period, Callback callback, Tag tag) {
  return stage().every(period, std::move(callback), tag);
}

void pause(Tag tag) {
  Engine::running().timers.forTag(tag, [](Scheduler::Job& job) { job.isPaused = true; });
}

void resume(Tag tag) {
  Engine::running().timers.forTag(tag, [](Scheduler::Job& job) { job.isPaused = false; });
}

void cancel(Tag tag) {
  Engine::running().timers.forTag(tag, [](Scheduler::Job& job) { job.isOver = true; });
}

}  // namespace timer
}  // namespace engine
