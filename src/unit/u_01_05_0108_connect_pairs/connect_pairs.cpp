#include "src/unit/u_01_05_0108_connect_pairs/connect_pairs.hpp"

#include <algorithm>
#include <memory>

#include "qox/display/mCheckBox.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/word_record.hpp"
#include "src/asset_paths.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app {

using unit::connect_pairs::Touch;
using unit::connect_pairs::WordPool;

namespace {

constexpr int kCards = 24;
constexpr Millis kFall = 900ms;
constexpr Millis kMissFrame = 600ms;

// The picker's topics, in the order it shows them, with their pictures.
std::vector<MultiSelectItem> topics() {
  static const std::pair<const char*, const char*> kTopics[] = {
      {"ALPHABETS", "abc_1.png"},
      {"NUMBERS", "math_teacher_1.png"},
      {"SHAPES", "boy_building_blocks_shapes_1.png"},
      {"COLORS", "rainbow_4.png"},
      {"BODY", "body_1.png"},
      {"ANIMALS", "bg_zoo_.png"},
      {"FAMILY", "family_1.png"},
      {"FRUITS", "fruit_tray_1.png"},
      {"VEGETABLES", "vegetable_blue_1.png"},
      {"FOODS", "foods_1.png"},
      {"SPORTS", "athlete_1.png"},
      {"VEHICLES", "vehicles_1.png"},
      {"OCCUPATIONS", "occupations_1.png"},
      {"SPACE", "the_solar_system_11.png"},
      {"CLOTHING", "clothing_1.png"},
      {"HOUSEHOLD_ITEMS", "house_11.png"},
  };
  std::vector<MultiSelectItem> items;
  for (const auto& [label, picture] : kTopics) items.push_back({.label = label, .imgPathName = share(picture)});
  return items;
}

// A category's words by the catalogue's name for it.
unit::WordList categoryWords(std::string_view name) {
  using Getter = words::WordList (words::EnglishWordList::*)() const;
  static const std::pair<std::string_view, Getter> kGetters[] = {
      {"upper_alphabets", &words::EnglishWordList::fun_getList_englishWord_upper_alphabets},
      {"lower_alphabets", &words::EnglishWordList::fun_getList_englishWord_lower_alphabets},
      {"numbers", &words::EnglishWordList::fun_getList_englishWord_numbers},
      {"shapes", &words::EnglishWordList::fun_getList_englishWord_shapes},
      {"colors", &words::EnglishWordList::fun_getList_englishWord_colors},
      {"animals", &words::EnglishWordList::fun_getList_englishWord_animals},
      {"fruits", &words::EnglishWordList::fun_getList_englishWord_fruits},
      {"vegetables", &words::EnglishWordList::fun_getList_englishWord_vegetables},
      {"foods", &words::EnglishWordList::fun_getList_englishWord_foods},
      {"sports", &words::EnglishWordList::fun_getList_englishWord_sports},
      {"vehicles", &words::EnglishWordList::fun_getList_englishWord_vehicles},
      {"occupations", &words::EnglishWordList::fun_getList_englishWord_occupations},
      {"space", &words::EnglishWordList::fun_getList_englishWord_space},
      {"clothing", &words::EnglishWordList::fun_getList_englishWord_clothing},
      {"household_items", &words::EnglishWordList::fun_getList_englishWord_household_items},
      {"subjects", &words::EnglishWordList::fun_getList_englishWord_subjects},
  };
  for (const auto& [category, getter] : kGetters) {
    if (category == name) return (words::englishWordList().*getter)();
  }
  return {};
}

}  // namespace

ConnectPairs::ConnectPairs(const SceneParams& params) : SceneFrame(SlideLessonFrame{.layerCount = 9}, params) {
  cataloguePictures_ = words::englishWordList().fun_getList_englishWordImageName_1to26();
  pictures_ = cataloguePictures_;
  for (const auto& [word, files] : unit::connect_pairs::ownPictures()) pictures_[word] = files;
  fun_buildContent();
}

// A cell's point: the rows of cards lie 120 apart, the empty rows above and below them a little closer. Where the
// back button would cover the top-left card (a narrow screen), the whole board stands lower, clear of it.
Vec2 ConnectPairs::cellPoint(Cell cell) const {
  const bool ringRow = cell.row == 1 || cell.row == Grid::kRows;
  return {centerX + (cell.column - 4.5) * 120, centerY - 40 + boardDrop_ + (cell.row - 3.5) * (ringRow ? 105 : 120)};
}

// How much lower the board stands so that the back button, on a narrow screen, covers no card.
double ConnectPairs::dropClearOfBackButton() const {
  constexpr double kHalfCard = 52, kGap = 8;
  const Bounds button = backButton().contentBounds();
  const Vec2 topLeft = cellPoint({2, 2}) - Vec2{0, boardDrop_};
  if (button.xMax + kGap <= topLeft.x - kHalfCard) return 0;
  return std::max(0.0, button.yMax + kGap - (topLeft.y - kHalfCard));
}

void ConnectPairs::fun_buildContent() {
  boardDrop_ = dropClearOfBackButton();
  slot(1)
      .insert(sia_make_landscapeBg({.imgName = "bg_grass_rainbow_cloud_sky_1.png",
                                    .imagesPath = std::string(imagesPath),
                                    .xScale = 2.1,
                                    .yScale = 2.4,
                                    .cloneLength = 1}))
      .at(centerX, centerY);
  newRect(slot(1), actualW, actualH).at(centerX, centerY).tinted(_K_.withAlpha(0.15));
  fun_makeStageCurtain();
  fun_showPicker();
}

// The two halves meet in the middle, overlapping a little, under the valance; the cards lie behind them.
void ConnectPairs::fun_makeStageCurtain() {
  const std::string half = share("stage_curtain_1.png");
  curtainLeft_ = newImage(slot(7), half).anchored(1, 0.5).scaled(2).at(centerX + 12, centerY);
  curtainRight_ = newImage(slot(7), half).anchored(1, 0.5).scaled(-2, 2).at(centerX - 12, centerY);
  valance_ = newImage(slot(9), share("stage_curtain_up_1.png")).scaled(2).at(centerX, centerY - 360);
}

void ConnectPairs::fun_stageCurtain_open() {
  tween::to(curtainLeft_, {.time = 1000ms, .x = 0, .tag = ownTag()});
  tween::to(curtainRight_, {.time = 1000ms, .x = 960, .tag = ownTag()});
  tween::to(valance_, {.time = 1000ms, .y = -720, .tag = ownTag()});
}

// Once a visit: later boards keep the topics and the last state of "Show Word".
void ConnectPairs::fun_showPicker() {
  picker_ = sia_show_sv_checkBox({.tt_children_data = topics(),
                                  .se_touchItem = se("select05.mp3"),
                                  .se_scrollItem = se("by_chance.mp3"),
                                  .se_selectAll = se("select09.mp3"),
                                  .onSelectOK =
                                      [this](const std::vector<std::string>& labels) {
                                        f_audioPlay(se("bell_m_1.mp3"));
                                        fun_stageCurtain_open();
                                        fun_initCardData(labels);
                                      },
                                  .onSelectNO =
                                      [] {
                                        f_audioPlay(se("blip04.mp3"));
                                        if (Toast::stackLength() == 0)
                                          Toast::show("Choose at least one.", 1200ms, Toast::Place::Middle);
                                      }});
  // Under the back button's layer, so that the picker's dimming leaves the button as bright as on every screen.
  layer(5).insert(picker_);

  // The box tells its state through its own handle, which exists only once it is made.
  const auto showWord = std::make_shared<Group>();
  *showWord = mCheckBoxText({.w = 300, .h = 100, .isOn = true, .text = "Show Word", .onComplete = [this, showWord] {
                               isShowWord_ = widgetOf<CheckBox>(*showWord)->isOn();
                               f_audioPlay();
                             }});
  const Plate selectAll = picker_->g_trr_select_all();
  picker_.insert(*showWord).at(selectAll.x() - 300, selectAll.y());
}

void ConnectPairs::fun_initCardData(const std::vector<std::string>& labels) {
  WordPool pool = WordPool::make(labels, categoryWords, randomSource());
  colorsPicked_ = pool.colorsPicked();
  board_.emplace(std::move(pool));
  fun_beganGame();
}

void ConnectPairs::fun_beganGame() {
  board_->deal(randomSource());
  landed_ = 0;
  for (int row = 1; row <= Grid::kRows; ++row) {
    for (int column = 1; column <= Grid::kColumns; ++column) {
      card({row, column}) = fun_makeCard({row, column}, board_->marks().at({row, column}));
    }
  }
  fun_dealCards();
  fun_promptPairCorrect();
}

ConnectPairs::CardView ConnectPairs::fun_makeCard(Cell cell, char mark) {
  CardView made{.view = newGroup(slot(6))};
  made.view.setPosition(cellPoint(cell));
  if (mark == 0) return made;  // An empty cell shows nothing.

  const Shape background = newImage(made.view, share("card_5.png")).tinted(_WS3_);
  f_objScaleToPixelSize(background, 150);
  const std::string& word = board_->wordOf(mark);
  const WordPicture picture =
      words::englishWordList().fun_getWordImageFromList(pictures_, word, colorsPicked_ ? "COLORS" : "");
  made.view.insert(static_cast<Shape>(picture));
  f_objScaleToPixelSize(picture, 99);
  made.picturePath = picture.imgPathName;
  if (picture.fillColor) made.tint = *picture.fillColor;
  made.frame = newImage(made.view, share("card_frame_4_2.png")).tinted(_Y_).hidden();
  f_objScaleToPixelSize(made.frame, 180);
  return made;
}

// Rows fall from the bottom one up, each card from a screen's height above its place; none answers a touch until
// all have landed.
void ConnectPairs::fun_dealCards() {
  after(
      900ms, [] { f_audioPlay(se("anime_flying.mp3")); }, ownTag());
  for (int row = 2; row <= Grid::kRows - 1; ++row) {
    for (int column = 2; column <= Grid::kColumns - 1; ++column) {
      const Cell cell{row, column};
      const Group view = card(cell).view;
      const double home = view.y();
      view.setY(home - actualH - view.height());
      tween::to(view, {.delay = Millis(board_->fallDelay(cell)),
                       .time = kFall,
                       .y = home,
                       .transition = easing::outBack,
                       .tag = ownTag(),
                       .onStart = [view] { view.toFront(); },
                       .onComplete = [this] { ++landed_; }});
    }
  }
  landingPoll_ = every(
      300ms,
      [this] {
        if (landed_ < kCards) return;
        landingPoll_.cancel();
        for (int row = 2; row <= Grid::kRows - 1; ++row) {
          for (int column = 2; column <= Grid::kColumns - 1; ++column) {
            const Cell cell{row, column};
            card(cell).view.onTouch([this, cell](const TouchEvent& touch) {
              if (touch.began()) fun_onCardTouched(cell);
              return kConsume;
            });
          }
        }
      },
      ownTag());
}

void ConnectPairs::fun_onCardTouched(Cell cell) {
  CardView& touched = card(cell);
  touched.frameOff.cancel();  // A card of a missed pair tapped again keeps its frame.
  touched.view.toFront();
  const Touch result = board_->touch(cell);
  switch (result.kind) {
    case Touch::Kind::Ignored: return;
    case Touch::Kind::Selected:
      f_audioPlay(se("cat_like1a.mp3"));
      touched.frame.show();
      return;
    case Touch::Kind::Deselected:
      f_audioPlay(se("cat_like1b.mp3"));
      touched.frame.hide();
      return;
    case Touch::Kind::Missed:
      f_audioPlay(se("cat_like1b.mp3"));
      touched.frame.show();
      return fun_pairMiss(result.first, result.second);
    case Touch::Kind::Connected:
      f_audioPlay(se("cat_like1b.mp3"));
      touched.frame.show();
      return fun_pairCorrect(result);
  }
}

// Both shake and lose their frames a moment later; new taps count at once.
void ConnectPairs::fun_pairMiss(Cell first, Cell second) {
  for (const Cell cell : {first, second}) {
    CardView& missed = card(cell);
    shake(missed.view);
    const Shape frame = missed.frame;
    missed.frameOff = after(
        kMissFrame, [frame] { frame.hide(); }, ownTag());
  }
}

void ConnectPairs::fun_pairCorrect(const Touch& pair) {
  card(pair.first).view.removeTouchListeners();
  card(pair.second).view.removeTouchListeners();
  f_audioPlayWords(pair.word, kVoice, 3);  // Four at once.
  fst_setEnglishWordRecord(kWordRecordFile, pair.word, RecordKind::Sound);
  if (isShowWord_) return fun_showImgWord(pair);
  fun_pairCorrectConnect(pair);
}

// The word card shows the catalogue's own picture of the word; where the catalogue has none, or draws the word as
// a paint blob, it shows the card's own.
void ConnectPairs::fun_showImgWord(const Touch& pair) {
  hintCountdown_.pause();
  WordCardOptions options{.word = pair.word, .g_word = {0, 120}, .fun_touchBegan_img_x = whileAlive([this, pair] {
                                                                   fun_pairCorrectConnect(pair);
                                                                   hintCountdown_.resume();
                                                                 })};
  const auto listed = cataloguePictures_.find(words::pictureKey(pair.word));
  if (listed == cataloguePictures_.end() || listed->second.empty()) {
    const CardView& own = card(pair.first);
    options.imgPathName = own.picturePath;
    options.imgFillColor = own.tint;
  }
  const Ref<WordCard> wordCard = sia_make_imgWordView(std::move(options));
  wordCard->backdrop().setFillColor(_K_.withAlpha(0.6));
  wordCard->img_x().setY(-260);
  wordCard.removeWith(view());  // It lies on the stage, and goes when the scene goes.
}

}  // namespace app
