#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/qox.hpp"

namespace qox {

std::vector<std::string> numberPictures();
std::vector<std::string> numberWords();

struct ImageChangerOptions {
  std::vector<std::string> t_imgPathName = numberPictures();  // In list order.
  std::vector<std::string> t_sound_word = numberWords();      // The word of each picture, by the same index.
  bool isPlaySoundWord = true;
  std::optional<double> pixelSize;
  bool isRandomSortExe = false;                    // Shuffles the first order.
  Millis touchDelay = 6666ms;                      // From the last tap to the change.
  Millis time = 900ms;                             // Of each half of the change.
  Millis returnDelay = 0ms;                        // Between the halves, when the pictures swap.
  std::optional<double> x, y;                      // Content centre.
  std::optional<double> eX, eY, eXScale, eYScale;  // The turning point: by default where and as big as it is.
  double eRotation = 0, eAlpha = 0.33;
  Easing eTransition = easing::linear;
  std::optional<double> sX, sY, sXScale, sYScale;  // The end.
  double sRotation = 0, sAlpha = 1;
  Easing sTransition = easing::linear;
  Callback touchBegan;
  Tag tag;  // Of its tweens and timers; by default the changer.
};

// A touchable picture that says its word when tapped and, a while after the last tap, turns into the next picture
// of its list with an out-and-back move. It lives as long as the layer its holder puts it in.
class ImageChanger : public Widget {
 public:
  explicit ImageChanger(ImageChangerOptions options);

  int currentImgIndex() const { return currentImgIndex_; }  // From 1, in the list.
  int preImgIndex() const { return preImgIndex_; }          // 0 until the first change.
  bool isTouch() const { return isTouch_; }

 private:
  Shape pictureAt(int index) const { return pictures_[static_cast<std::size_t>(index - 1)]; }
  void touched();
  void change();

  ImageChangerOptions options_;
  Tag tag_;
  std::vector<Shape> pictures_;  // By list index; a picture that could not be loaded is an empty handle.
  std::vector<int> order_;
  std::size_t cursor_ = 0;
  int currentImgIndex_ = 0;
  int preImgIndex_ = 0;
  bool isTouch_ = false;
  Timer tH_exeChangeImg;
  Vec2 scale_;
};

Ref<ImageChanger> effect_anim_touch_changeImg_1(ImageChangerOptions options = {});

}  // namespace qox
