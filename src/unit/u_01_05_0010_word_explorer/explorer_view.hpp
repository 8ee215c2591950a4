#pragma once

#include <functional>
#include <string>

#include "src/names.hpp"

namespace app::unit::word_explorer {

// What a view needs of the scene: whether autoplay runs, the tag of the scene's timers, where details open, how to
// trace a word and how to refuse a touch while autoplay runs.
struct ViewHost {
  std::function<bool()> isAutoPlay;
  Tag tag;
  Group detailLayer;
  std::function<void(const std::string& word)> trace;
  std::function<void()> refuseDuringAutoplay;
};

// A category's view on the teal panel, which autoplay can walk.
class ExplorerView : public Widget {
 public:
  explicit ExplorerView(std::string key, ViewHost host) : key_(std::move(key)), host_(std::move(host)) {}

  const std::string& key() const { return key_; }
  // Starts the walk from where the child left off; the scene has cancelled the tagged timers first.
  virtual void startWalk() = 0;
  // Autoplay is off again and its timers are cancelled: leave what is shown as it is, at rest.
  virtual void walkStopped() {}
  // Closes a detail this view opened over the screen: true when there was one.
  virtual bool closeDetail() { return false; }

 protected:
  const ViewHost& host() const { return host_; }

 private:
  std::string key_;
  ViewHost host_;
};

}  // namespace app::unit::word_explorer
