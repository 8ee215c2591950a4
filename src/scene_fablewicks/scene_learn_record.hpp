#pragma once

#include <map>

#include "qox/display/mScrollView.hpp"
#include "qox/storage/word_record.hpp"
#include "src/frame/scene_frame.hpp"

namespace app {

// The record book: a page for every recorded word that has a picture, with how often it was heard and written. The
// pages turn one at a time, by a swipe or an arrow, and a bar of letters jumps to a letter's first page. It reads
// the word record and writes nothing.
class SceneLearnRecord final : public SceneFrame {
 public:
  static constexpr std::string_view kName = "src.scene_fablewicks.scene_learn_record";
  static constexpr double kPageStep = 915;  // A page and the gap after it.

  explicit SceneLearnRecord(const SceneParams& params);

  // Recorded words in the book's order, with their counts.
  using Entries = std::vector<std::pair<std::string, WordRecord::Counts>>;
  // Those of the older record "recordWordEnglish", {"sound": {word: n}, "write": {word: n}}, which the app no longer
  // writes nor opens: every heard word, its written count only when above 0.
  static Entries olderRecordEntries(const Json& record);
  // One entry for each word however it was spelt, "ice cream" or "ice_cream", with the counts of both added.
  static Entries joinSpellings(const Entries& entries);

 private:
  void makePages(const Entries& entries);
  void makeBackgrounds();
  void makePager(std::vector<Object> pages);
  void makeArrows();
  void makeLetterBar();

  // Clamps the page to the book and scrolls to it.
  void fun_gotoIndexPosition();
  void showPagesNear(int index);
  void onSwipeEnded(const TouchEvent& touch);
  void onArrow(Shape arrow, int step);
  void onLetterTapped();

  // A page, what it shows once filled, and what it was made for.
  struct Page {
    Group view;
    Group content;
    std::string word;
    WordRecord::Counts counts;
  };
  std::vector<Page> pages_;
  Ref<ScrollView> pager_;
  int pageCount_ = 0;
  int currentIndex_ = 1;
  std::map<char, int> firstPageOf_;  // By lower-case first letter.
  Ref<ScrollView> letterBar_;
  std::vector<std::pair<Object, int>> letterItems_;  // Each letter's item and its first page.
};

}  // namespace app
