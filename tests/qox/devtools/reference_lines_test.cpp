#include <map>

#include "qox/globals/var.hpp"
#include "qox/interfaces/screenReferenceLine.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

// The overlay on a screen of the content's own shape, 960 by 640.
class ReferenceLinesTest : public QoxTest {
 protected:
  ReferenceLinesTest() {
    g_layer_newScreenReferenceLine = {};
    overlay = newScreenReferenceLine();
    for (const Object child : overlay.children()) {
      const Group holder = asGroup(child);
      if (holder && holder.numChildren() == 2)
        labels.emplace(Text(*holder.child(1).node()).text(), holder.position());
      else if (!holder)
        ++lineCount;
    }
  }
  std::vector<Vec2> labelsOf(const std::string& text) const {
    std::vector<Vec2> at;
    for (auto [found, end] = labels.equal_range(text); found != end; ++found) at.push_back(found->second);
    return at;
  }

  Group overlay;
  std::multimap<std::string, Vec2> labels;
  int lineCount = 0;
};

TEST_F(ReferenceLinesTest, IsMadeOnceAndKeepsItselfOnTop) {
  EXPECT_EQ(Object(newScreenReferenceLine({.isShapeScreen = true})), Object(overlay));
  EXPECT_EQ(lineCount, 4 + 10 + 2 + 18);  // Edges, letterbox edges, the two gold lines, the grid.
  const Group later = newGroup(stage());
  frames(1);
  EXPECT_EQ(Object(stage().children().back()), Object(overlay)) << "raised above what came after";
  later.remove();
}

TEST_F(ReferenceLinesTest, LinesAreLabelledAtTheirFirstEndByTheCoordinateThatIsNotZero) {
  const double c = 0.33 * 27;
  struct Case {
    std::string text;
    Vec2 at;
  };
  for (const Case& each : std::vector<Case>{
           {"320", {3 * c, 320}},                 // The grid line through the centre: no shift up or down.
           {"80", {2 * c, 80 + 13.5}},            // Above the centre: down.
           {"560", {3 * c, 560 - 13.5}},          // Below it: up.
           {"-89", {-89 + 3 * c, 13.5}},          // A letterbox edge of a wider screen carries its x.
           {"1173", {1173 - 4 * c, 3.3 * 13.5}},  // The outer ones stand lower, apart from the inner ones.
           {"-301", {-301 + 4 * c, 6.6 * 13.5}},
           {"960", {960 - 3 * c, 13.5}},  // The right edge of the screen, and the grid's.
       }) {
    const std::vector<Vec2> found = labelsOf(each.text);
    ASSERT_FALSE(found.empty()) << each.text;
    for (const Vec2 at : found) {
      EXPECT_NEAR(at.x, each.at.x, 1e-6) << each.text;
      EXPECT_NEAR(at.y, each.at.y, 1e-6) << each.text;
    }
  }
  EXPECT_EQ(labelsOf("640").size(), 2u);  // The bottom edge and the last grid line.
  EXPECT_EQ(labelsOf("0").size(), 4u);    // The top and left edges, and the first grid lines.
  EXPECT_TRUE(labelsOf("80").size() == 1 && labelsOf("-40").size() == 1 && labelsOf("680").size() == 1);
}

}  // namespace
}  // namespace qox
