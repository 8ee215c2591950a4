#include <filesystem>

#include "qox/extensions/table.hpp"
#include "qox/makeBezierCurve/operating_bezier_curve.hpp"
#include "qox/tracing_fixture.hpp"

namespace qox {
namespace {

namespace fs = std::filesystem;

// The hand-over from the stroke tool to the tracing boards: the tool writes into the documents, the boards read only
// the resources, and the author copies the file across under its character's name and lists it in the class index.
class BezierToBoardTest : public TracingTest {
 protected:
  // A resource folder of the small letters' strokes in which "j" has the one stroke saved in the documents.
  void handOver(const std::string& saved) {
    const fs::path ownResources = fake.folder / "resources";
    const fs::path classFolder = "qox/alphabet_trace/penPaintingOrder_l";
    fs::create_directories(ownResources / classFolder);
    fs::copy(*fake.files.locate(Folder::Resources, classFolder.string()), ownResources / classFolder,
             fs::copy_options::recursive);
    fs::copy_file(document(saved), ownResources / classFolder / "j_1.json", fs::copy_options::overwrite_existing);
    const fs::path indexPath = ownResources / classFolder / "_ppo_l_list_name.json";
    const std::optional<Json> listed = parseJson(*readWhole(indexPath));
    ASSERT_TRUE(listed);
    Json index = Json::array();
    for (const Json& name : *listed) {
      const std::string text = name.get<std::string>();
      if (text == "j_1.json" || !text.starts_with("j")) index.push_back(text);
    }
    std::ofstream(indexPath) << index.dump(1, '\t');
    fake.files = platform::Files(fake.document("").string(), (fake.folder / "support").string(), ownResources.string());
  }

  static std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), {});
  }
};

TEST_F(BezierToBoardTest, AStrokeDrawnInTheToolIsTracedOnABoardOnceTheAuthorCopiesItIn) {
  Ref<OperatingBezierCurve> tool = operating_bezier_curve();
  frames(1);
  // Control point 3 dragged down the letter, spacing 30, saved: all by touches and keys.
  const Vec2 from = tool->toScreen(tool->controlPoints()[2]);
  engine.touch(TouchPhase::Began, from);
  engine.touch(TouchPhase::Moved, from + Vec2{60, 40});
  engine.touch(TouchPhase::Ended, from + Vec2{60, 40});
  engine.key({.phase = KeyPhase::Down, .keyName = "x"});
  frames(1);
  engine.key({.phase = KeyPhase::Up, .keyName = "x"});
  engine.key({.phase = KeyPhase::Down, .keyName = "enter"});
  engine.key({.phase = KeyPhase::Up, .keyName = "enter"});
  const std::string saved = tool->lastStrokeFile();
  ASSERT_FALSE(saved.empty());
  const std::vector<Vec2> drawn = tool->equalSpacingPoints();
  tool.remove();
  frames(1);

  ASSERT_NO_FATAL_FAILURE(handOver(saved));
  Ref<TraceAlphabetBoard> traced = board({.mode = 2, .word = "j"});
  ASSERT_EQ(traced->totalPaintDraw, 1);
  const TraceStroke& stroke = traced->strokes()[0];
  // The board keeps every point the tool picked 30 apart, where the tool drew them over the letter.
  ASSERT_EQ(stroke.t_.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Vec2 local = stroke.t_[i].view.position();
    EXPECT_NEAR(local.x, drawn[i].x, 0.06) << i;
    EXPECT_NEAR(local.y, drawn[i].y, 0.06) << i;
  }
  traceAll(traced);
  EXPECT_TRUE(traced->isComplete);
}

}  // namespace
}  // namespace qox
