#pragma once

#include <functional>
#include <map>
#include <string>

namespace qox {

// The pause, resume and cancel switches of one family of frame-by-frame moves: by tag, or, with no tag, for every
// move of the family at once. A cancel without a tag ends the next move to take a step, whichever that is, and is
// then used up. A move without a tag answers only the calls without one.
class TaggedControl {
 public:
  void start(const std::string& tag) {
    if (!tag.empty()) tags_[tag] = State::Run;
  }
  void pause(const std::string& tag) {
    if (tag.empty()) {
      isAllPaused_ = true;
    } else {
      tags_[tag] = State::Pause;
    }
  }
  void resume(const std::string& tag) {
    if (tag.empty()) {
      isAllPaused_ = false;
    } else {
      tags_[tag] = State::Resume;
    }
  }
  void cancel(const std::string& tag) {
    if (tag.empty()) {
      isCancelPending_ = true;
    } else {
      tags_[tag] = State::Cancel;
    }
  }

  // Asked by a move of `tag` as it is about to step.
  bool takesCancel(const std::string& tag) {
    if (!isCancelPending_ && !is(tag, State::Cancel)) return false;
    isCancelPending_ = false;
    return true;
  }
  bool isPaused(const std::string& tag) const { return isAllPaused_ || is(tag, State::Pause); }

 private:
  enum class State { Run, Pause, Resume, Cancel };

  bool is(const std::string& tag, State state) const {
    const auto found = tags_.find(tag);
    return !tag.empty() && found != tags_.end() && found->second == state;
  }

  std::map<std::string, State, std::less<>> tags_;
  bool isAllPaused_ = false;
  bool isCancelPending_ = false;
};

}  // namespace qox
