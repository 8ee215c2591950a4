#include "src/scene_fablewicks/scene_learn_record.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/small_builders.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/scene_fablewicks/record_page.hpp"

namespace app {
namespace {

const std::string kTurn = std::string(sePath) + "jump02.mp3";

char lowerInitial(const std::string& word) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
}

}  // namespace

// The book opens on a clear busy flag: its back button answers before the entrance has ended.
SceneLearnRecord::SceneLearnRecord(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7, .backKind = BackKind::Tap, .alertTitle = ""}, params) {
  busy().release();
  makeBackgrounds();

  // What can be read of the record; of one that cannot be read at all, or is far too long, a book without pages.
  const WordRecord record = loadWordRecord(kWordRecordFile).record;
  Entries entries(record.words.begin(), record.words.end());
  std::ranges::sort(entries, isRecordWordBefore, &Entries::value_type::first);
  makePages(joinSpellings(entries));
}

namespace {

std::optional<long long> added(std::optional<long long> a, std::optional<long long> b) {
  if (!a) return b;
  if (!b) return a;
  return *a + *b;
}

}  // namespace

// The lessons record a word of two as it is spoken, "ice cream", and some of them as its picture key, "ice_cream":
// both are one word, on the page of the first, under the spelling with the space when there is one.
SceneLearnRecord::Entries SceneLearnRecord::joinSpellings(const Entries& entries) {
  Entries joined;
  std::map<std::string, std::size_t> byKey;
  for (const auto& [word, counts] : entries) {
    const auto [at, isNew] = byKey.try_emplace(words::pictureKey(word), joined.size());
    if (isNew) {
      joined.emplace_back(word, counts);
      continue;
    }
    auto& [shown, sum] = joined[at->second];
    sum = {.sound = added(sum.sound, counts.sound), .write = added(sum.write, counts.write)};
    if (word.find(' ') != std::string::npos && shown.find(' ') == std::string::npos) shown = word;
  }
  return joined;
}

SceneLearnRecord::Entries SceneLearnRecord::olderRecordEntries(const Json& record) {
  const Json& heard = record.is_object() ? record.value("sound", Json::object()) : Json::object();
  const Json& written = record.is_object() ? record.value("write", Json::object()) : Json::object();
  if (!heard.is_object()) return {};
  Entries entries;
  for (const auto& [word, count] : heard.items()) {
    bool isExact = true;
    WordRecord::Counts counts{.sound = readWordRecordCount(count, isExact).value_or(0)};
    if (written.is_object() && written.contains(word)) {
      if (const auto times = readWordRecordCount(written[word], isExact).value_or(0); times > 0) counts.write = times;
    }
    entries.emplace_back(word, counts);
  }
  std::ranges::sort(entries, isRecordWordBefore, &Entries::value_type::first);
  return entries;
}

// Only words with a picture have a page, looked up by their key: "ice cream" has that of "ice_cream".
void SceneLearnRecord::makePages(const Entries& entries) {
  const words::WordPictureMap pictures = words::englishWordList().fun_getList_englishWordImageName_1to26();
  std::vector<Object> pages;
  for (const auto& [word, counts] : entries) {
    if (!pictures.contains(words::pictureKey(word))) continue;
    pages_.push_back({.view = newRecordPage(), .word = word, .counts = counts});
    pages.push_back(pages_.back().view);
    firstPageOf_.try_emplace(lowerInitial(word), static_cast<int>(pages.size()));
  }
  pageCount_ = static_cast<int>(pages.size());
  makePager(std::move(pages));
  showPagesNear(currentIndex_);
  makeLetterBar();
  makeArrows();
}

void SceneLearnRecord::makeBackgrounds() {
  slot(1)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_simple_wood_6.png", .imagesPath = std::string(imagesPath), .xScale = 1.38, .yScale = 1.8}))
      .at(centerX, centerY);
  newImage(slot(3), std::string(imagesPath) + "bg_frame_3.png").scaled(1.92, 2).at(centerX, centerY);
  // Beyond the 960-wide layout, on wide screens.
  for (const double edge : {0.0, 960.0}) {
    const Shape side = newImage(slot(5), std::string(imagesPath) + "bg_simple_wood_2.png").scaled(1.5, 1.8);
    side.anchored(edge == 0 ? 1 : 0, 0.5).at(edge, centerY);
  }
}

void SceneLearnRecord::makePager(std::vector<Object> pages) {
  pager_ = mScrollView({
      .x = centerX,
      .y = centerY + 40,
      .svW = 900,
      .svH = 560,
      .t_children = std::move(pages),
      .gapPixel_children = 15,
      .isOrientation = Orientation::Horizontal,
      .backgroundColor = Color{0.9, 0.6, 0.3, 0},
      .isBounceEnabled = true,
      .fun_endedSv = [this](const TouchEvent& touch) { onSwipeEnded(touch); },
      .fun_ended = [this](const TouchEvent&) { fun_gotoIndexPosition(); },
  });
  slot(2).insert(pager_);
}

// However far the finger went, one page turns: the pager always rests on a whole page.
void SceneLearnRecord::onSwipeEnded(const TouchEvent& touch) {
  if (touch.position.x == touch.start.x) return;
  f_audioPlay(kTurn);
  currentIndex_ += touch.position.x < touch.start.x ? 1 : -1;
}

void SceneLearnRecord::fun_gotoIndexPosition() {
  currentIndex_ = std::min(std::max(currentIndex_, 1), pageCount_);
  if (pageCount_ == 0) return;
  showPagesNear(currentIndex_);
  pager_->scrollToPosition({(currentIndex_ - 1) * -kPageStep, 0}, 300ms);
}

// The page in view and its two neighbours, which a swipe shows beside it, are filled; every other page keeps what it
// shows hidden, so that its pictures are not drawn.
void SceneLearnRecord::showPagesNear(int index) {
  for (int number = 1; number <= pageCount_; ++number) {
    Page& page = pages_[static_cast<std::size_t>(number - 1)];
    const bool isNear = std::abs(number - index) <= 1;
    if (isNear && !page.content) page.content = fillRecordPage(page.view, page.word, page.counts);
    if (page.content) page.content.setVisible(isNear);
  }
}

void SceneLearnRecord::makeArrows() {
  const std::string path = std::string(imagesPath) + "arrow_13.png";
  const Shape left = newImage(layer(6), path).rotated(-90);
  const double inset = left.width() / 4;
  left.setPosition(centerX - 480 + inset, centerY);
  const Shape right = newImage(layer(6), path).rotated(90).at(centerX + 480 - inset, centerY);
  left.onTouch([this, left](const TouchEvent& touch) {
    if (touch.began()) onArrow(left, -1);
    return kConsume;
  });
  right.onTouch([this, right](const TouchEvent& touch) {
    if (touch.began()) onArrow(right, 1);
    return kConsume;
  });
}

void SceneLearnRecord::onArrow(Shape arrow, int step) {
  const bool atEnd = step < 0 ? currentIndex_ <= 1 : currentIndex_ >= pageCount_;
  if (atEnd) {
    f_audioPlay(std::string(sePath) + "blip04.mp3");
    return shake(arrow);
  }
  f_audioPlay(kTurn);
  click_effect_1(arrow);
  currentIndex_ += step;
  fun_gotoIndexPosition();
}

void SceneLearnRecord::makeLetterBar() {
  std::vector<Object> items{fst_newHideRect(150)};  // Keeps the first letter clear of the back button.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const auto first = firstPageOf_.find(letter);
    if (first == firstPageOf_.end()) continue;
    const Group item = newAnchoredGroup(stage());
    newCircle(item, 64).tinted(Color{0.3, 0.6, 0.9, 0.1});
    const Shape capital = newImage(item, fmt::format("{}az_u_6_{}.png", qoxImgPath, letter - 'a' + 1));
    f_objScaleToPixelSize(capital, 80);
    letterItems_.emplace_back(item, first->second);
    items.push_back(item);
  }
  letterBar_ = mScrollView({.x = centerX,
                            .y = 40,
                            .svW = 930,
                            .svH = 80,
                            .t_children = std::move(items),
                            .gapPixel_children = 0,
                            .isOrientation = Orientation::Horizontal,
                            .backgroundColor = Color{0.3, 0.6, 0.9, 0.3},
                            .isBounceEnabled = true,
                            .fun_touchTarget = [this](const TouchEvent&) { onLetterTapped(); }});
  slot(2).insert(letterBar_);
}

void SceneLearnRecord::onLetterTapped() {
  for (const auto& [item, page] : letterItems_) {
    if (item != letterBar_->touchTarget()) continue;
    shake2(item);
    f_audioPlay(kTurn);
    currentIndex_ = page;
    fun_gotoIndexPosition();
  }
}

}  // namespace app
