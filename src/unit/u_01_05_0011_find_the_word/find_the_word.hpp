#pragma once

#include <array>
#include <optional>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/unit/picture_choice.hpp"
#include "src/unit/u_01_05_0011_find_the_word/quiz.hpp"

namespace app {

// The child hears "find" and a word, and taps its picture among three. A right tap says the word, counts it as heard,
// pays a coin and sets off a celebration that shrinks with the help needed; the next question follows it.
class FindTheWord final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.unit.u_01_05_0011";

  explicit FindTheWord(const SceneParams& params);

 private:
  struct Option {
    Group view;
    std::string word;  // In key form.
    Shape ring;        // Shows round the right picture.
    double ringScale = 1;
  };

  void fun_buildContent();
  void fun_makeQuestion();
  void speakPrompt();
  Option makeOption(const std::string& word, Vec2 at);
  void onPromptTouched(const TouchEvent& touch);
  void onPictureTouched(const Option& option);
  void celebrate(const Option& option, int size);
  void onLeaving() override { make_q_.cancel(); }

  std::optional<unit::find_the_word::Quiz> quiz_;  // Absent when the word catalogue could not be read.
  unit::WordPictureMap pictures_;
  Timer make_q_;
  GlyphWord prompt_;
  std::array<Option, 3> options_;
};

}  // namespace app
