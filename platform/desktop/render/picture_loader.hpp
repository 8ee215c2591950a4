#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "platform/desktop/render/textures.hpp"

namespace platform::render {

// Reads and prepares pictures on threads of its own, ahead of their first draw, so that the frame that first draws
// one only hands its copies to the GPU. What it is asked for and what it gives back are file names among the
// resources; `make` must be safe to call on any thread.
class PictureLoader {
 public:
  using Made = std::variant<Prepared, std::string>;  // Or why it cannot be had.

  PictureLoader(std::function<Made(const std::string& file)> make, int threads);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  void ask(const std::string& file);
  // What was asked for: waited for while a thread has it in hand, and made here when none has begun it. Nothing when
  // it was never asked for, or was let go.
  std::optional<Made> take(const std::string& file);
  // Something that is made and ready, whichever, for handing to the GPU ahead of its first draw. What could not be
  // had waits for `take`, whose caller tells of it.
  std::optional<std::pair<std::string, Prepared>> takeReady();
  // Lets go of what is ready but has not been taken since this was last called `age` times.
  void letGoUntaken(int age);
  std::size_t waiting();  // Made and not yet taken.

 private:
  void work();

  struct Ready {
    Made made;
    int age = 0;
  };
  std::function<Made(const std::string&)> make_;
  std::mutex mutex_;
  std::condition_variable wake_, madeOne_;
  std::deque<std::string> queue_;
  std::set<std::string, std::less<>> working_;
  std::map<std::string, Ready, std::less<>> ready_;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform::render
