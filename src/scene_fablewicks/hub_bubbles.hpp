#pragma once

#include <deque>
#include <string>
#include <vector>

#include "src/list/englishWordList_v1.hpp"
#include "src/names.hpp"
#include "src/unit/letter_bag.hpp"

namespace app {

// The word bubbles that ride over the train's cars: each shows a word's picture and says the word when tapped. A
// touch that begins on a bubble claims it in the train's `currentTouchBtn`, which the train then hands to `tapped`.
class HubWordBubbles {
 public:
  static constexpr Millis kWordTick = 1000ms;
  static constexpr int kTicksPerWord = 9;
  static constexpr int kTicksAfterTap = 3;  // A heard bubble's next word comes sooner.

  // Their word timers belong to `owner`, the hub's view, and carry `tag`, so they pause while the hub is hidden.
  HubWordBubbles(Object owner, Tag tag, Object& currentTouchBtn);
  HubWordBubbles(const HubWordBubbles&) = delete;  // Its listeners hold `this`.
  HubWordBubbles& operator=(const HubWordBubbles&) = delete;

  // A bubble in `train` over the car `car`, the train's `index`th unit.
  void addBubble(Group train, Object car, int index);
  // Says the word of the bubble that `claimed` is, if it is one: false when it is none of them.
  bool tapped(Object claimed);

 private:
  struct WordBubble {
    Group view;
    Shape ring;
    Object img_;
    std::string word;
    int i = 0;  // Its car's index.
    Timer timer;
    int myCount = 0;
  };

  void drawWord(WordBubble& bubble);
  void onBubbleTapped(WordBubble& bubble);
  Tag ownTag() const { return tag_; }

  Object owner_;
  Tag tag_;
  Object& currentTouchBtn;  // The train's claim.
  std::vector<words::WordList> tt_words;
  words::WordPictureMap tt_wordsImgName;
  std::deque<WordBubble> bubbles_;  // Stable places: the listeners hold them.
  unit::LetterBag t_totalWordIndex;
};

}  // namespace app
