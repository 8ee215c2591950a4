/*
 * Makes pictures on worker threads, moving each name from queue_ through working_ to ready_ under
 * one mutex, which is released while make_ runs. ask wakes a worker through wake_, and a finished
 * picture wakes those waiting in take through madeOne_.
 */
#include "platform/desktop/render/picture_loader.hpp"

#include <algorithm>
#include <iterator>

namespace platform::render {

PictureLoader::PictureLoader(std::function<Made(const std::string& file)> make, int threads) : make_(std::move(make)) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so a worker cannot miss it between its check and its sleep. Pictures
    // already being made are finished before the joins return.
    isStopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void PictureLoader::ask(const std::string& file) {
  {
    const std::lock_guard lock(mutex_);
    // A name is in at most one of the three places; once taken, it can be asked for again.
    if (working_.contains(file) || ready_.contains(file) || std::ranges::find(queue_, file) != queue_.end()) return;
    queue_.push_back(file);
  }
  wake_.notify_one();
}

std::optional<PictureLoader::Made> PictureLoader::take(const std::string& file) {
  std::unique_lock lock(mutex_);
  if (const auto queued = std::ranges::find(queue_, file); queued != queue_.end()) {
    queue_.erase(queued);  // Sooner made here than waited for behind others.
    lock.unlock();
    return make_(file);
  }
  madeOne_.wait(lock, [&] { return !working_.contains(file); });
  const auto ready = ready_.find(file);
  // Also reached when another caller took it during the wait.
  if (ready == ready_.end()) return std::nullopt;
  Made made = std::move(ready->second.made);
  ready_.erase(ready);
  return made;
}

std::optional<std::pair<std::string, Prepared>> PictureLoader::takeReady() {
  const std::lock_guard lock(mutex_);
  for (auto entry = ready_.begin(); entry != ready_.end(); ++entry) {
    auto* prepared = std::get_if<Prepared>(&entry->second.made);
    if (!prepared) continue;
    std::pair<std::string, Prepared> taken{entry->first, std::move(*prepared)};
    ready_.erase(entry);
    return taken;
  }
  return std::nullopt;
}

void PictureLoader::letGoUntaken(int age) {
  const std::lock_guard lock(mutex_);
  for (auto entry = ready_.begin(); entry != ready_.end();) {
    // With age 2, an entry survives two calls and goes on the third.
    entry = ++entry->second.age > age ? ready_.erase(entry) : std::next(entry);
  }
}

std::size_t PictureLoader::waiting() {
  const std::lock_guard lock(mutex_);
  return ready_.size();
}

void PictureLoader::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
    if (isStopping_) return;
    std::string file = std::move(queue_.front());
    queue_.pop_front();
    // Done under the same lock as the pop, so ask and take never find the name in neither place.
    working_.insert(file);
    lock.unlock();
    Made made = make_(file);
    lock.lock();
    working_.erase(file);
    ready_.insert_or_assign(file, Ready{.made = std::move(made)});
    madeOne_.notify_all();
  }
}

}  // namespace platform::render
