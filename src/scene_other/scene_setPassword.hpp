#pragma once

#include <array>
#include <string>

#include "src/frame/scene_frame.hpp"

namespace app {

// Where a parent sets the parent password: six digits, then the same six again, and OK. The digits live in this
// scene alone and only their salted hash is stored; leaving by the back button stores nothing.
class SceneSetPassword final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_setPassword";
  static constexpr std::size_t kDigits = 6;

  explicit SceneSetPassword(const SceneParams& params);

 private:
  void makeBackground();
  void makeEntries();
  void makeKeys();
  void makeOkButton();

  void onDigit(Shape key, char digit);
  void onDelete();
  void onOk();
  void showEntries();

  std::string password_;
  std::string confirmation_;  // Takes digits only once the password is whole.
  Text passwordLine_;
  Text confirmationLine_;
  Shape deleteKey_;
  Group okButton_;
};

}  // namespace app
