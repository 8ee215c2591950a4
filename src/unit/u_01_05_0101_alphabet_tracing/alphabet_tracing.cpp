/*
 * Moves the scene between a board of letter tiles and the tracing of a single letter. The touch
 * handlers give sound and motion, ask rules_ what comes next, and hand the BoardRequest it returns
 * to fun_buildTraceBoard, which replaces the board held in g_word_. A finished board reports to
 * fun_onLetterTraced with the request it was built from. Handlers that rebuild the board for a
 * chosen mode, arrow or case cancel autoPlay_ first, so that no pending automatic step replaces
 * the child's choice.
 */
#include "src/unit/u_01_05_0101_alphabet_tracing/alphabet_tracing.hpp"

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/chance.hpp"

namespace app {
namespace {

// Shared by the tiles' way out and their way back.
constexpr Millis kTileFlight = 1000ms;

// The paths are joined once, on the first call, and the static list keeps the returned reference
// valid.
const std::vector<std::string>& nibs() {
  static const std::vector<std::string> pictures = [] {
    std::vector<std::string> paths;
    for (const char* name : {"missile_17", "missile_18", "drone_6", "drone_8", "rocket_7", "rocket_8"}) {
      paths.push_back(std::string(imagesPath) + name + ".png");
    }
    return paths;
  }();
  return pictures;
}

// Full paths rather than bare names, since the last picture lies in another folder than the rest.
const std::vector<std::string>& letterFills() {
  static const std::vector<std::string> pictures = {
      std::string(imagesPath) + "bg_simple_30.png", std::string(imagesPath) + "bg_simple_31.png",
      std::string(imagesPath) + "bg_simple_32.png", std::string(imagesPath) + "bg_simple_33.png",
      std::string(qoxImgPath) + "bg_star_sky.png"};
  return pictures;
}

// Modes count from 1, so mode 1 gives btn_153.png; the mode must be 1 to 3, as the index is not
// checked.
std::string modePicture(int mode) {
  static const std::array<const char*, 3> pictures = {"btn_153.png", "btn_140.png", "btn_126.png"};
  return std::string(imagesPath) + pictures[static_cast<std::size_t>(mode - 1)];
}

}  // namespace

AlphabetTracing::AlphabetTracing(const SceneParams& params)
    : SceneFrame(TapLessonFrame{.readsParams = false, .backdrop = _W_}, params) {
  const words::EnglishWordList& catalogue = words::englishWordList();
  words_ = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26());
  pictures_ = catalogue.fun_getList_englishWordImageName_1to26();
  fun_buildContent();
}

// Letters count from 1 and tiles from 0, so letter 26 pulses tiles_[25]. Autoplay comes through
// here too, by way of fun_openCurrentLetter.
void AlphabetTracing::fun_touchBegan_alphabet(int letter) {
  f_audioPlay(std::string(sePath) + "se_button_1.mp3");
  click_effect_1(tiles_[static_cast<std::size_t>(letter - 1)].view, {.iterations = 1});
  openLetter(rules_.open(letter));
}

// The tiles swirl away, the side buttons come in, and the letter's board drops in, always in mode 1.
void AlphabetTracing::openLetter(const BoardRequest& board) {
  // The tiles are only moved, not removed; backStaysHere sends the same ones home to their board
  // positions.
  for (const Tile& tile : tiles_) tween::to(tile.view, {.time = kTileFlight, .position = tile.away});
  for (const auto& button : modeButtons_) button->fun_goIn();
  for (const auto& arrow : arrows_) arrow->fun_goIn();
  modeButtons_[0]->fun_rotation();
  fun_buildTraceBoard(board);
  showCase();
}

void AlphabetTracing::fun_buildTraceBoard(const BoardRequest& board) {
  removeTraceBoard();  // A board still in place would be left behind, tracing for nobody.
  const std::string path = std::string(imagesPath);
  // Fill and nib are drawn anew for each board. The completion callback captures the request by
  // value, so it reports the letter and mode this board was made for even if rules_ has moved on
  // since.
  g_word_ = makeTraceAlphabet({
      .mode = board.mode,
      .isAuto = board.automatic,
      .isOpeningEffect = true,
      .isEndEffect = true,
      .word = board.letter,
      .basicDistance = 12,
      .paintImgDistance = 90,
      .nibPaintImgSize = 120,
      .paintImgSize = 45,
      .inductionPaintSize = 75,
      .basicWhitePaintSize = 30,
      .arrowScale = 0.6,
      .startEndSize = 75,
      .basicWhitePaintColor = {0.1, 0.5, 0.5, 1},
      .bgColor = {1, 1, 1, 0.01},
      .borderColor = Color{1, 1, 1, 0.01},
      .fgImgFillPathName = unit::pick(letterFills(), randomSource()),
      .startEndImgPathName = modePicture(board.mode),
      .nibPaintImgPathName = unit::pick(nibs(), randomSource()),
      .arrowImgPathName = std::string(qoxImgPath) + "arrow_1.png",
      .effectGroupFlyOut_beganTouch = {2, 2, {"petals_37.png", "petals_26.png", "snowflake_2.png", "love_9.png"}},
      .effectGroupFlyOut_touchMove = {2, 2, {"star_70.png", "star_39.png", "star_38.png", "star_35.png"}},
      .effectGroupFlyOut_endEffect = {2,
                                      2,
                                      {"star_72.png", "star_117.png", "star_68.png", "star_46.png", "star_45.png"}},
      .onComplete = whileAlive([this, board] { fun_onLetterTraced(board); }),
  });
  slot(8).insert(g_word_);
  g_word_.setScale(0.6);
  // Starts above the top edge, out of sight: a height of 500 puts it 300 above the edge, and the
  // tween then brings it down to just over the middle.
  g_word_.at(centerX, screenTop - g_word_.height() * 0.6);
  tween::to(g_word_, {.time = 600ms, .position = Vec2{centerX, centerY - 60}});
  // An automatic board skips this step.
  if (!board.automatic) fun_wordImageShowOutIn();
}

void AlphabetTracing::removeTraceBoard() {
  if (g_word_) g_word_->fun_removeSelf();
  // Clearing the handle makes a second call harmless. That happens in fun_openCurrentLetter, which
  // removes the board before fun_buildTraceBoard tries to do so again.
  g_word_ = {};
}

void AlphabetTracing::fun_touchBegan_abcType(int mode) {
  f_audioPlay();
  const auto& button = modeButtons_[static_cast<std::size_t>(mode - 1)];
  shake2(button);
  button->fun_rotation();
  // Must come before the new board is built, or a step still pending could swap that board for
  // another.
  autoPlay_.cancel();
  fun_buildTraceBoard(rules_.chooseMode(mode));
}

void AlphabetTracing::fun_touchBegan_btn_perviousAndNext(int arrow) {
  f_audioPlay();
  shake2(arrows_[static_cast<std::size_t>(arrow - 1)]);
  modeButtons_[0]->fun_rotation();
  autoPlay_.cancel();
  // Arrow 1 goes back and any other goes on. The rules move to the new letter here, so showCase
  // has to follow, as it reads the letter from them.
  const BoardRequest board = arrow == 1 ? rules_.previous() : rules_.next();
  showCase();
  fun_buildTraceBoard(board);
}

void AlphabetTracing::onCaseTouched() {
  f_audioPlay();
  shake2(casePanel_);
  casePanel_->fun_arrowRotation();
  // The case changes in the rules first, since the tiles and the panel below read it from there.
  // An empty result means there is no board to make again, and only those two change.
  const std::optional<BoardRequest> board = rules_.switchCase();
  // Each tile carries both forms of its letter, so switching shows one and hides the other without
  // building anything.
  for (const Tile& tile : tiles_) {
    tile.upper.setVisible(rules_.upper());
    tile.lower.setVisible(!rules_.upper());
  }
  showCase();
  if (!board) return;
  // Made again in the new case, as a tap on the mode in force would.
  const auto& button = modeButtons_[static_cast<std::size_t>(rules_.mode() - 1)];
  shake2(button);
  button->fun_rotation();
  autoPlay_.cancel();
  fun_buildTraceBoard(*board);
}

void AlphabetTracing::onAutoplayTouched() {
  f_audioPlay();
  click_effect_1(autoplayButton_, {.iterations = 1});
  // The result is the new state: true means autoplay has just been switched on.
  if (!rules_.switchAutoplay()) {
    autoplayButton_->fun_autoplayOff();
    autoPlay_.cancel();  // The board in progress finishes by itself.
    return;
  }
  // The word's picture is sent out first, so that it does not linger over the letter about to
  // open.
  fun_wordImageShowOut();
  autoplayButton_->fun_autoplayOn();
  fun_openCurrentLetter();
}

// The board in place goes, and the current letter opens as a tap on its tile opens it, sound and pulse included.
void AlphabetTracing::fun_openCurrentLetter() {
  removeTraceBoard();
  fun_touchBegan_alphabet(rules_.letter());
}

void AlphabetTracing::showCase() { casePanel_->fun_showAlphabet(rules_.letter(), rules_.upper()); }

// In the letter view Back returns to the tile board; only there does it leave.
bool AlphabetTracing::backStaysHere() {
  // Read before rules_.back(), which may change it; afterwards it could no longer be told whether
  // the button needs switching off.
  const bool wasAutoplay = rules_.autoplay();
  // False means there was no letter view to close, so nothing is touched here and the frame may
  // leave.
  if (!rules_.back()) return false;
  fun_wordImageShowOut();
  for (const auto& button : modeButtons_) button->fun_goOut();
  // The turning is cancelled by its tag, so it need not be known which button was turning.
  tween::cancelTag(unit::alphabet_tracing::SideButton::kTurning);
  for (const auto& arrow : arrows_) arrow->fun_goOut();
  if (wasAutoplay) autoplayButton_->fun_autoplayOff();
  // Cancelled along with the view, so that no pending step opens a letter over the returning
  // tiles.
  autoPlay_.cancel();
  for (const Tile& tile : tiles_) tween::to(tile.view, {.time = kTileFlight, .position = tile.board});
  removeTraceBoard();
  return true;
}

}  // namespace app
