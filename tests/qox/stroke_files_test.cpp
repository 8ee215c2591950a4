// Reading stroke files: the stroke tool's layout, thinning, the index's runs, and files that are not there or not
// right, in a resource folder of the test's own.
#include "tracing_fixture.hpp"

namespace qox {
namespace {

// The fixture makes folders but no files, so a test starts with neither an index nor strokes and
// writes through resource() just what it needs.
class StrokeFilesTest : public QoxTest {
 protected:
  // The folders must come first, as std::ofstream creates none and a write into a missing one
  // fails without a word. Replacing fake.files then sends resource reads to this test's folder.
  StrokeFilesTest() {
    std::filesystem::create_directories(resources / "qox/alphabet_trace/penPaintingOrder_other");
    std::filesystem::create_directories(resources / "qox/alphabet_trace/penPaintingOrder_u");
    fake.files =
        platform::Files((fake.folder / "documents").string(), (fake.folder / "support").string(), resources.string());
  }
  // Takes a path below alphabet_trace. An existing file is cut to nothing and written anew, which
  // lets a loop change the same file from round to round.
  void resource(const std::string& path, std::string_view bytes) const {
    std::ofstream(resources / "qox/alphabet_trace" / path, std::ios::binary) << bytes;
  }

  // Initialised before the constructor's body runs, though declared below it, and from the base
  // class's fake, which exists by then.
  const std::filesystem::path resources = fake.folder / "resources";
};

Json names(std::initializer_list<const char*> entries) {
  Json index = Json::array();
  for (const char* entry : entries) index.push_back(entry);
  return index;
}

TEST(StrokeNames, AreTheFirstRunOfEntriesBeginningWithTheText) {
  const Json index = names({"a_1.json", "ab_1.json", "abc_1.json", "b_1.json", "ab_2.json"});
  // "abc_1.json" counts because only the beginning is compared. The run ends at "b_1.json", so
  // "ab_2.json" after it is left out although it matches.
  EXPECT_EQ(findStrokeNames(index, "ab"), (std::vector<std::string>{"ab_1.json", "abc_1.json"}));
  EXPECT_EQ(findStrokeNames(index, "a"), (std::vector<std::string>{"a_1.json", "ab_1.json", "abc_1.json"}));
  EXPECT_TRUE(findStrokeNames(index, "z").empty());
  EXPECT_TRUE(findStrokeNames(Json::object(), "a").empty());
}

TEST(StrokeThinning, KeepsBothEndsAndPointsTheDistanceApart) {
  Stroke fine;
  for (int x = 0; x <= 100; ++x) fine.push_back({static_cast<double>(x), 0});
  fine.push_back({100.5, 0});
  const Stroke kept = thinStroke(fine, 12);
  ASSERT_EQ(kept.size(), 10u);  // 0, 12 ... 96, and the end however near.
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) EXPECT_EQ(kept[i].x, 12.0 * static_cast<double>(i));
  EXPECT_EQ(kept.back().x, 100.5);
  // The two points are 1 apart, well under 12, yet both stay because they are the ends.
  EXPECT_EQ(thinStroke({{0, 0}, {1, 0}}, 12).size(), 2u);
}

TEST_F(StrokeFilesTest, TheToolsLayoutWithItsTrailingCommasIsRead) {
  resource("penPaintingOrder_other/_ppo_other_list_name.json", "[\n\t\"ok_1.json\",\n]\n");
  // The second point gives y before x, so the fields have to be found by name and not by place.
  resource("penPaintingOrder_other/ok_1.json", "[\n\t{\"x\":0,\t\t\"y\":-30},\n\t{\"y\":30,\t\t\"x\":0.5},\n]\n");
  const std::vector<Stroke> strokes = loadStrokes(classify("ok"), "ok", 12);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].back().x, 0.5);
  EXPECT_EQ(strokes[0].back().y, 30);
}

TEST_F(StrokeFilesTest, WhatIsMissingOrMalformedIsSaidAndLeftOut) {
  struct Case {
    const char* file;
    const char* bytes;
    const char* said;
  };
  const Case cases[] = {
      {"ab_2.json", "[{\"x\":1}, {\"x\":2}]", "is no list of two or more points"},
      {"ab_2.json", "[{\"x\":1, \"y\":2}]", "is no list of two or more points"},
      {"ab_2.json", "[{\"x\":1, \"y\":", "cannot decode"},
      {"ab_3.json", "[]", "cannot read"},  // The index names ab_2.json, which is not there.
  };
  for (const Case& broken : cases) {
    // The rounds before leave ab_2.json on the disk, and the last case needs it absent. In the
    // first round there is nothing to remove, which is no error.
    std::filesystem::remove(resources / "qox/alphabet_trace/penPaintingOrder_other/ab_2.json");
    resource("penPaintingOrder_other/_ppo_other_list_name.json", R"(["ab_1.json", "ab_2.json"])");
    resource("penPaintingOrder_other/ab_1.json", R"([{"x":0, "y":0}, {"x":40, "y":0}])");
    resource(std::string("penPaintingOrder_other/") + broken.file, broken.bytes);
    // The first two cases expect the same message, so without clearing, the second would count two
    // lines.
    fake.console.clear();
    // One bad file costs only its own stroke: ab_1.json still loads.
    EXPECT_EQ(loadStrokes(classify("ab"), "ab", 12).size(), 1u) << broken.bytes;
    EXPECT_EQ(consoleLinesWith(broken.said), 1) << broken.bytes;
  }
}

TEST_F(StrokeFilesTest, ABoardWithoutItsIndexSaysSoAndStaysStill) {
  Ref<TraceAlphabetBoard> board = makeTraceAlphabet({.mode = 2, .isAuto = true, .word = "A"});
  EXPECT_EQ(board->totalPaintDraw, 0);
  EXPECT_EQ(consoleLinesWith("cannot read \"qox/alphabet_trace/penPaintingOrder_u/_ppo_u_list_name.json\""), 1);
  // With no strokes there is no point to hit. The touches, the wait and the removal carry no
  // expectations of their own; they have to run through without a crash.
  engine.touch(TouchPhase::Began, {centerX, centerY});
  engine.touch(TouchPhase::Moved, {centerX + 5, centerY});
  engine.touch(TouchPhase::Ended, {centerX + 5, centerY});
  wait(3s);
  board->fun_removeSelf();
}

}  // namespace
}  // namespace qox
