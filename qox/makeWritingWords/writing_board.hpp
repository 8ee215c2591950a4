#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qox/makeWritingWords/makeTraceWords/character_class.hpp"
#include "qox/makeWritingWords/makeTraceWords/stroke_files.hpp"
#include "qox/qox.hpp"

// The first writing board, kept beside the tracing board as a simpler pattern: the child writes each stroke from a
// numbered start marker to its end marker over white point circles that turn blue as the finger passes. It plays no
// sound, keeps no record and calls nobody; an accepted stroke only writes a console line.
namespace qox {

// One point circle of a stroke.
struct WritingPoint {
  Shape circle;
  int index = 0;  // From 1, along the stroke's kept points.
  bool isFilled = false;
};

// The circles of one stroke, filled by the finger.
struct WritingFillPath {
  Group view;
  std::vector<WritingPoint> t_;
  int currentFillIndex = 0;  // The highest point reached.
  double filledRation = 0;   // The share filled, in percent.
  double preFilledRation = 0;
  bool isCanFill = false;    // After a press on the stroke's start marker that counts.
  bool isAllFilled = false;  // Accepted.
};

// Marker 2k - 1 starts stroke k, marker 2k ends it.
struct WritingMarker {
  Group view;
  Shape c_fb;  // Dark while the stroke is being cleared.
  int index = 0;
  bool isOk = false;
};

struct WritingWordOptions {
  std::string word = "A";  // One letter or digit.
};

// Strokes that fewer than this share of points filled, on arrival at the end marker, are cleared.
double writingThreshold(int pointCount);

// The board for one character, centred on the letter picture's centre. The caller inserts it and removes it; a
// clear still under way ends with the board.
class WritingBoard : public Widget {
 public:
  explicit WritingBoard(WritingWordOptions options);

  const std::string& word() const { return word_; }
  int currentStroke() const { return currentStroke_; }
  const std::vector<WritingFillPath>& paths() const { return paths_; }
  const std::vector<WritingMarker>& markers() const { return markers_; }
  bool isComplete() const;  // Every marker hidden.
  bool isClearing() const { return static_cast<bool>(clearing_); }
  Shape surface() const { return surface_; }  // The bare board, under everything that takes touches.
  Shape outline() const { return outline_; }

  void fun_show_canNotTouch_g_startEnd();
  void fun_show_canTouch_g_startEnd();
  void fun_clearFill(int stroke);  // From 1.
  void fun_allFill(int stroke);
  void fun_fillRation(int stroke);

 private:
  void buildPaths(const std::vector<Stroke>& strokes);
  void buildMarkers(const Json& list);
  bool onPointTouched(int stroke, int index, const TouchEvent& touch);
  bool onMarkerTouched(int marker, const TouchEvent& touch);
  void startStroke(int marker);
  void endStroke(int marker);
  void clearTest();
  void fill(WritingFillPath& path, int index);
  void setMarkerFeedback(double alpha);

  std::string word_;
  CharacterClass class_;
  std::vector<WritingFillPath> paths_;  // By stroke, from 1.
  std::vector<WritingMarker> markers_;
  Shape surface_, outline_;
  int currentStroke_ = 1;  // Each board begins at its own first stroke.
  Timer clearing_;
};

// Whether touches reach any writing board: off while one of them clears a stroke.
bool writingTouchOn();

Ref<WritingBoard> makeWritingWord(WritingWordOptions options = {});

// A developer aid that places a character's markers by hand: a double tap on the board adds a marker (at most
// fourteen, one a colour), a drag moves it, and the enter key saves their places in creation order as
// "_startEnd_<word>_<time>.json" in the documents folder.
class MarkerEditor : public Widget {
 public:
  static constexpr Millis kDoubleTap = 300ms;

  explicit MarkerEditor(const WritingBoard& board);

  const std::vector<Group>& editorMarkers() const { return markers_; }
  std::optional<std::string> fun_save() const;  // The name written, or nothing when it failed.

 private:
  void addMarker();

  Group board_;
  std::string word_;
  std::vector<Group> markers_;
  Timer tH_click;
};

// The editor lies in the board, over its bare surface, and goes with it.
Ref<MarkerEditor> startMarkerEditor(const Ref<WritingBoard>& board);

}  // namespace qox
