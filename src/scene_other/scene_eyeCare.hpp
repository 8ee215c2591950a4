#pragma once

#include <array>

#include "qox/interfaces/share_interface_api/eye_care_record.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/scene_other/eye_care_picker.hpp"

namespace app {

// Where a parent turns the eye-care timer on or off and picks how long a child plays and rests. It edits a copy of
// the stored record; only OK writes it and starts the check, and the back button drops the edits.
class SceneEyeCare final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_other.scene_eyeCare";

  explicit SceneEyeCare(const SceneParams& params);

 private:
  static EyeCareRecord loadRecord();

  void makePictures();
  void makeTexts();
  void makeRows();
  void makeLanguageChooser();
  void makeOkButton();

  void showRecord();
  void setLanguage(std::string_view code);  // For this visit only.
  void onPlayPicked(const std::string& value);
  void onOk();

  EyeCareRecord record_ = loadRecord();
  Text title_;
  std::array<Text, 4> labels_;  // Before and after the play picker, then before and after the rest picker.
  Ref<EyeCarePicker> playPicker_;
  Ref<EyeCarePicker> restPicker_;
  Group restRow_;
  Group okButton_;
};

}  // namespace app
