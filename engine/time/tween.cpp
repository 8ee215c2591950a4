/*
 * Connects the public tween calls to the engine's Tweener. Starting a tween passes the options on
 * and returns a handle with an id; pausing, resuming or cancelling finds the live jobs by id, tag
 * or target and sets a flag. The Tweener reads the flags as it steps and drops finished jobs after
 * its loop.
 */
#include "engine/time/tween.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {

Tweener::Job* live(std::uint64_t id) {
  if (id == 0 || !Engine::isRunning()) return nullptr;
  Tweener::Job* job = Engine::running().tweens.find(id);
  return job && job->isLive() ? job : nullptr;
}

// The action may only change the job it is given: starting a tween from here would grow the list
// while it is being walked.
template <class Test, class Action>
void forEachLive(Test test, Action action) {
  Engine::running().tweens.forEach([&](Tweener::Job& job) {
    if (job.isLive() && test(job)) action(job);
  });
}

}  // namespace

Tween::operator bool() const { return live(id_) != nullptr; }

void Tween::pause() const {
  if (Tweener::Job* job = live(id_)) job->isPaused = true;
}

void Tween::resume() const {
  if (Tweener::Job* job = live(id_)) job->isPaused = false;
}

void Tween::cancel() const {
  if (Tweener::Job* job = live(id_)) job->isOver = true;
}

namespace tween {

Tween to(Object target, TweenOptions options) {
  return Engine::running().tweens.add(target, std::move(options), false);
}

// The given values are on the target when this returns, even with a delay; only the way back
// waits.
Tween from(Object target, TweenOptions options) {
  return Engine::running().tweens.add(target, std::move(options), true);
}

void pauseTag(Tag tag) {
  forEachLive([&](const Tweener::Job& job) { return job.tag.matches(tag); }, [](auto& job) { job.isPaused = true; });
}

void resumeTag(Tag tag) {
  forEachLive([&](const Tweener::Job& job) { return job.tag.matches(tag); }, [](auto& job) { job.isPaused = false; });
}

void cancelTag(Tag tag) {
  forEachLive([&](const Tweener::Job& job) { return job.tag.matches(tag); }, [](auto& job) { job.isOver = true; });
}

void pauseOn(Object target) {
  forEachLive([&](const Tweener::Job& job) { return job.target == target; }, [](auto& job) { job.isPaused = true; });
}

void resumeOn(Object target) {
  forEachLive([&](const Tweener::Job& job) { return job.target == target; }, [](auto& job) { job.isPaused = false; });
}

void cancelOn(Object target) {
  forEachLive([&](const Tweener::Job& job) { return job.target == target; }, [](auto& job) { job.isOver = true; });
}

}  // namespace tween
}  // namespace engine
