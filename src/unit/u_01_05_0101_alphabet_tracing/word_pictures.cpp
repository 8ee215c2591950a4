#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/alphabet_tracing.hpp"

// Three pictures of words that start with the letter beside its board; one tapped comes to the middle with its word.
namespace app {

void AlphabetTracing::fun_wordImageShowOutIn() {
  wordPanel_->fun_removeWordLetter();
  if (!words_) return;
  const std::array<std::string, 3> chosen = rules_.wordPictures(*words_, randomSource());
  for (std::size_t i = 0; i < wordSlots_.size(); ++i) {
    const auto& slot = wordSlots_[i];
    slot->isCenterShow = false;
    slot->fun_goOut();
    after(600ms, [this, slot, word = chosen[i]] {
      slot->fun_imgFill(word, unit::choosePicture(pictures_, word, randomSource()));
      slot->fun_goIn();
    });
  }
}

void AlphabetTracing::fun_wordImageShowOut() {
  wordPanel_->fun_removeWordLetter();
  for (const auto& slot : wordSlots_) {
    slot->isCenterShow = false;
    slot->fun_goOut();
  }
}

void AlphabetTracing::onWordSlotTouched(unit::alphabet_tracing::WordSlot& slot) {
  slot.isCenterShow = !slot.isCenterShow;
  f_audioPlayWords(slot.word(), kVoice, 2);
  if (!slot.isCenterShow) return shake2(slot.view());
  for (const auto& other : wordSlots_) {
    if (&*other != &slot) other->fun_backToInit();
  }
  wordPanel_->fun_removeWordLetter();
  slot.isCenterShow = true;
  slot.fun_centerShow({centerX, centerY - 60});
  wordPanel_->fun_showWordLetter(slot.word());
  wordPanel_.toFront();  // Over the big picture, so that its letters can be tapped.
}

}  // namespace app
