#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/display/mCheckBox.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/globals/fun_simple_tool/text_plates.hpp"
#include "qox/interfaces/share_interface_api/glyph_number.hpp"
#include "qox/makeWritingWords/makeTraceWords.hpp"
#include "src/names.hpp"

namespace app::unit::word_explorer {

// The test's category picker over the whole screen: the eighteen categories as cards to tick, "Select All", a close
// button and "OK", which starts the test on the ticked categories above the picker.
class TestPicker final : public Widget {
 public:
  explicit TestPicker(Tag sceneTag);

  // The ticked categories' keys, in the strip's order.
  std::vector<std::string> tickedKeys() const;

 private:
  void ok();

  Tag sceneTag_;
  std::vector<Ref<qox::CheckBox>> cards_;
  std::vector<std::string> keys_;
  Ref<qox::ScrollView> strip_;
  bool selectAll_ = false;
};

// The timed test: ten words traced one after another, each started by "GO". A clock counts the seconds spent tracing;
// each word pays its gold, lights a star and shows its time in a colour for its length; after the tenth a
// celebration, and the test goes.
class TracingTest final : public Widget {
 public:
  TracingTest(std::vector<std::string> words, int level, Tag sceneTag);

  int wordNumber() const { return wordNumber_; }  // 0 before the first GO, then 1 to 10.
  int totalSeconds() const { return totalSeconds_; }

 private:
  void ready();
  void showGo();
  void go();
  void nextWord();
  void wordDone();
  void showResult();
  void lightStar();
  void burstAt(Shape slot);
  void celebrate();
  void end();

  std::vector<std::string> words_;
  int level_;
  Tag sceneTag_;
  int wordNumber_ = 0;
  int totalSeconds_ = 0;
  int wordSeconds_ = 0;
  Timer clock_;  // Repeating, of the test's own: it goes with the test.
  std::vector<Shape> stars_;
  Ref<qox::GlyphNumber> totalClock_;
  Ref<qox::GlyphNumber> wordClock_;
  qox::Plate goButton_;
  Shape close_;
  Ref<qox::TraceWordOverlay> overlay_;
};

}  // namespace app::unit::word_explorer
