/*
 * Runs one question after another: the constructor loads the words and pictures, a timer asks the
 * first question, and a right tap leads through celebrate back to fun_makeQuestion. The quiz
 * decides what is asked and whether a tap is right, while the code here shows, speaks and guards
 * the touches. Busy ties these together, as it is held from a right tap until the next prompt has
 * flown in, and pictures refuse touches meanwhile.
 */
#include "src/unit/u_01_05_0011_find_the_word/find_the_word.hpp"

#include <algorithm>

#include "qox/extensions/string.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/word_picture.hpp"

namespace app {

namespace {

constexpr int kExtraCopies = 2;  // A word sounds three times at once, louder.
constexpr Millis kPauseBeforeWord = 600ms;
constexpr Millis kPromptFlight = 900ms;

// Takes a copy, so the key form used for sounds and answers stays as it is: "ice_cream" becomes
// "ice cream" before its start is raised.
std::string shownWord(std::string word) {
  std::ranges::replace(word, '_', ' ');
  return string::first_upper(word);
}

// A long word is made smaller, and every prompt stays clear of the back button in the top-left corner: the button
// reaches 160 in from the screen's left edge, and the prompt keeps a finger's width more.
void fitPrompt(GlyphWord prompt) {
  constexpr double kBackButtonRoom = 200;
  constexpr double kMostHeight = 100;
  // The room is taken off both sides because the prompt is centred. On a screen 1280 wide the
  // limits are 1024 and 880, so 880 holds; the 0.8 share is the tighter one only above a width of
  // 2000.
  const double most = std::min(0.8 * actualW, actualW - 2 * kBackButtonRoom);
  // Never enlarges. With 880 to fill, a prompt 1100 wide and 80 high gets the least of 1, 0.8 and
  // 1.25, which is 0.8.
  const double scale = std::min({1.0, most / prompt.width(), kMostHeight / prompt.height()});
  prompt.setScale(scale);
}

}  // namespace

FindTheWord::FindTheWord(const SceneParams& params) : SceneFrame(TapLessonFrame{.readsParams = false}, params) {
  const words::EnglishWordList& catalogue = words::englishWordList();
  // Without word lists quiz_ stays empty and fun_buildContent sets no timer, so no question is
  // ever built. The methods below use quiz_ unchecked and rely on this.
  if (auto lists = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26())) quiz_.emplace(std::move(*lists));
  pictures_ = catalogue.fun_getList_englishWordImageName_1to26();
  fun_buildContent();
}

void FindTheWord::fun_buildContent() {
  // Taller where the screen is taller than the content, so that no black band shows above or below.
  const double yScale = 2 * std::max(1.0, actualH / h);
  slot(1)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_beach_sky_.png", .imagesPath = std::string(imagesPath), .xScale = 1.2, .yScale = yScale}))
      .at(centerX, centerY);
  newImage(slot(9), std::string(imagesPath) + "bg_frame_2.png").at(centerX, centerY).scaled(actualW / 615, 1.6);
  // The timer is kept so that onLeaving can cancel a first question still waiting.
  if (quiz_) make_q_ = after(600ms, [this] { fun_makeQuestion(); });
}

void FindTheWord::fun_makeQuestion() {
  busy().hold();  // Until the prompt lands.
  prompt_.remove();
  for (Option& option : options_) option.view.remove();
  // The reference points into the quiz's own question, and speakPrompt reads that same question,
  // so the new one must be made before anything is spoken or shown.
  const unit::find_the_word::Question& question = quiz_->makeQuestion(randomSource());
  speakPrompt();

  prompt_ = sia_make_words("Find " + shownWord(question.word));
  prompt_.setFillColor({0, 0.6, 0.9, 1});
  fitPrompt(prompt_);
  slot(10).insert(prompt_).at(centerX, 90);
  prompt_.onTouch([this](const TouchEvent& touch) {
    onPromptTouched(touch);
    return kConsume;
  });
  easyGoInScreen(prompt_, {.time = kPromptFlight, .transition = easing::outElastic});
  // The pictures land after 600 ms, so they are in place before the release at 900 ms lets them be
  // tapped.
  after(kPromptFlight, [this] { busy().release(); });

  // The same share of the width as in makeOption; change both together. On a screen from 0 to 1280
  // the size is 384, which puts the outer pictures at 292 and 988.
  const double size = 0.3 * actualW;
  const std::array<Vec2, 3> places = {Vec2{screenLeft + 100 + 0.5 * size, 400}, Vec2{centerX, centerY},
                                      Vec2{screenRight - 100 - 0.5 * size, 400}};
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i] = makeOption(question.options[i], places[i]);
    // The middle picture rises from below; the others come in from their own sides.
    if (i == 1) options_[i].view.extra<ScreenMoveState>() = {.outX = centerX, .outY = screenBottom + size};
    easyGoInScreen(options_[i].view, {.time = 600ms, .transition = easing::outElastic});
  }
}

void FindTheWord::speakPrompt() {
  const std::string word = quiz_->question().word;
  // The word waits for the end of "find" and then for the pause. It is captured by value, so a
  // later question cannot change what this prompt says.
  f_audioPlayWords("find", kVoice, kExtraCopies, {.onComplete = whileAlive([this, word] {
                                                    after(kPauseBeforeWord,
                                                          [word] { f_audioPlayWords(word, kVoice, kExtraCopies); });
                                                  })});
}

FindTheWord::Option FindTheWord::makeOption(const std::string& word, Vec2 at) {
  const double size = 0.3 * actualW;
  Option option{.view = newGroup(slot(10)), .word = word};
  option.view.at(at.x, at.y);
  newCircle(option.view, 0.3 * size).tinted({0, 0, 0, 0.1});
  option.ring = newImage(option.view, std::string(imagesPath) + "frame_1.png").hidden();
  f_objScaleToPixelSize(option.ring, 1.1 * size);
  // Kept because celebrate doubles the ring's scale and needs the fitted one to return to.
  option.ringScale = option.ring.xScale();
  const Shape picture = unit::newWordPicture(option.view, unit::choosePicture(pictures_, word, randomSource()));
  f_objScaleToPixelSize(picture, 0.5 * size);
  // The handler holds its own copy of the option, so the ring and its scale must be set before
  // this point. Refused touches are consumed as well.
  option.view.onTouch([this, option](const TouchEvent& touch) {
    if (!busy().refuses(touch) && touch.began()) onPictureTouched(option);
    return kConsume;
  });
  return option;
}

void FindTheWord::onPromptTouched(const TouchEvent& touch) {
  if (!acceptPress(touch)) return;
  // Only the first replay in a question counts as help, bringing the celebration from 3 down to 2
  // if nothing else has.
  quiz_->promptTouched();
  speakPrompt();
}

void FindTheWord::onPictureTouched(const Option& option) {
  f_audioPlayWords(option.word, kVoice, kExtraCopies);
  // A wrong tap holds the touches only for a press, so that the child can soon try again.
  if (quiz_->answer(option.word) == unit::Verdict::Wrong) {
    busy().hold(BusyFlag::kPressTime);
    shake(option.view);
    return;
  }
  // Taken before the rewards, so that a second tap on the right picture cannot pay another coin or
  // start another celebration.
  busy().hold();  // Until the next prompt lands.
  fst_setEnglishWordRecord(kWordRecordFile, option.word, RecordKind::Sound);
  f_audioPlay(std::string(sePath) + "coin05.mp3");
  effect_anim_addGold(view(), {.severalTimes = 1, .x = option.view.x(), .y = option.view.y()});
  fst_addLocalNumData(kGoldInTheGame, 1, 0, kGoldMax);
  shake2(option.view);
  // The help is already counted by now: one replay and one wrong picture leave 3 - 2 = 1.
  celebrate(option, quiz_->celebrationSize());
}

}  // namespace app
