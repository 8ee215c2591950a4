#pragma once

#include <map>
#include <optional>
#include <string>

#include "src/frame/scene_frame.hpp"
#include "src/prototypes/physics_bodies.hpp"

namespace app::prototypes {

// An unfinished game: a monkey on the beach, moved by four arrows, while red letters cross the screen. The physics
// world notices when the monkey touches a letter and only says so on the console: nothing is scored or kept.
class MonkeyLetters final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_12_34_5678";
  static constexpr std::string_view kSequence = "Googleplay";

  explicit MonkeyLetters(const SceneParams& params);

  Group monkey() const { return monkey_; }
  int lettersMade() const { return lettersMade_; }
  const std::map<std::string, Group>& letters() const { return letters_; }
  std::size_t bodyCount() const { return bodies_->bodyCount(); }
  const std::optional<std::string>& orientationKey() const { return orientationKey_; }
  bool isJumping() const { return upKey_; }
  bool isLyingDown() const { return downKey_; }

 private:
  void buildArrows();
  void buildMonkey();
  void makeLetter();
  void onFrame();
  bool onArrowTouched(const std::string& key, const TouchEvent& touch);
  void jump();

  Ref<PhysicsBodies> bodies_;
  Group monkey_;
  Vec2 rest_;  // The monkey's place when it stands.
  std::optional<std::string> orientationKey_;
  bool upKey_ = false, downKey_ = false;
  Timer makeLetter_;
  int lettersMade_ = 0;
  std::map<std::string, Group> letters_;  // The letters crossing, by their key.
};

}  // namespace app::prototypes
