// The word bubbles over the cars: each shows a word's picture and says the word when touched. Every nine seconds a
// bubble draws a new word; the letters come from one bag that all bubbles share, so the words start differently.
#include "src/scene_fablewicks/hub_bubbles.hpp"

#include <fmt/core.h>

#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"

namespace app {
namespace {

constexpr double kAboveBottom = 150;
constexpr int kFewestLetters = 6;  // A bag with fewer left is dropped for a fresh one.

}  // namespace

HubWordBubbles::HubWordBubbles(Object owner, Tag tag, Object& currentTouchBtn)
    : owner_(owner), tag_(tag), currentTouchBtn(currentTouchBtn) {
  tt_words = words::englishWordList().fun_getList_englishWord_1to26();
  tt_wordsImgName = words::englishWordList().fun_getList_englishWordImageName_1to26();
}

void HubWordBubbles::addBubble(Group train, Object car, int index) {
  WordBubble& bubble = bubbles_.emplace_back(WordBubble{.view = newAnchoredGroup(train), .i = index});
  bubble.view.setPosition(car.x(), car.y() - kAboveBottom);
  newCircle(bubble.view, 75).tinted(Color::grey(0.1, 0.3));
  bubble.ring = newImage(bubble.view, fmt::format("{}frame_1.png", imagesPath));
  f_objScaleToPixelSize(bubble.ring, 228);
  tween::to(bubble.ring, {.time = 36000ms, .rotation = 360, .iterations = kForever, .tag = ownTag()});
  // A bubble lies over its car, so the touch means the bubble.
  bubble.view.onTouch([this, view = bubble.view](const TouchEvent& touch) {
    if (touch.began()) currentTouchBtn = view;
    return kPassOn;
  });
  drawWord(bubble);
  bubble.timer = owner_.every(
      kWordTick,
      [this, bubble = &bubble] {
        if (++bubble->myCount < kTicksPerWord) return;
        bubble->myCount = 0;
        drawWord(*bubble);
      },
      ownTag());
}

void HubWordBubbles::drawWord(WordBubble& bubble) {
  if (t_totalWordIndex.left() < kFewestLetters) t_totalWordIndex = {};
  const int letter = t_totalWordIndex.take(randomSource());
  const std::string* word = table::getRandom(tt_words.at(static_cast<std::size_t>(letter - 1)));
  bubble.word = word ? string::replace(*word, " ", "_") : std::string();

  const bool isFirst = !bubble.img_;
  bubble.img_.remove();
  const WordPicture picture = words::englishWordList().fun_getWordImageFromList(tt_wordsImgName, bubble.word);
  f_objScaleToPixelSize(picture, 135);
  if (isFirst) {
    bubble.view.insertAt(1, picture);  // Under the ring.
  } else {
    bubble.view.insert(picture);
  }
  bubble.img_ = picture;
}

bool HubWordBubbles::tapped(Object claimed) {
  for (WordBubble& bubble : bubbles_) {
    if (bubble.view == claimed) return onBubbleTapped(bubble), true;
  }
  return false;
}

void HubWordBubbles::onBubbleTapped(WordBubble& bubble) {
  click_effect_1(bubble.view);
  f_audioPlayWords(bubble.word, kVoice, 2, {}, gV.OS_PITCH);
  bubble.myCount = kTicksAfterTap;
  currentTouchBtn = {};
}

}  // namespace app
