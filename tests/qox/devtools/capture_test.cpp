/*
 * Runs the icon maker and the screenshot keys against fake graphics that record a file name and an
 * area for each capture. The icons and the picture of key c arrive after a delay, so the tests
 * wait 150 ms before looking, while the picture of key p is there at once.
 */
#include "qox/display/save.hpp"

#include "platform/graphics.hpp"

#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

class CaptureTest : public QoxTest {
 protected:
  CaptureTest() {
    fake.graphics.images["images/share/logo_1.png"] = {512, 512};
    // Icon sources are looked up under the documents prefix, so the fake must know the picture by
    // that full path.
    fake.graphics.images[std::string(platform::kDocumentsPicture) + "my_icon.png"] = {512, 512};
  }
};

TEST_F(CaptureTest, TheIconsAreWrittenInOrderEachAtItsSide) {
  const Group group = fst_makeIcon("my_icon.png");
  ASSERT_TRUE(group);
  wait(150ms);
  ASSERT_EQ(fake.graphics.captures.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    const auto& capture = fake.graphics.captures[i];
    EXPECT_NE(capture.file.find(kIconFiles[i].name), std::string::npos);
    EXPECT_NEAR(capture.area.xMax - capture.area.xMin, kIconFiles[i].side, 1) << kIconFiles[i].name;
  }
}

TEST_F(CaptureTest, TheIconSourceIsAPictureOfTheDocumentsNotOfTheResources) {
  // This picture is known to the fake, but only under its resource path. The group is still
  // returned; just the captures stay away.
  const Group group = fst_makeIcon("images/share/logo_1.png");
  wait(150ms);
  EXPECT_TRUE(group);
  EXPECT_TRUE(fake.graphics.captures.empty());
  EXPECT_EQ(consoleLinesWith("No picture images/share/logo_1.png"), 1);
}

TEST_F(CaptureTest, OnAScreenOfAnotherShapeNoIconIsMadeAndTheConsoleSaysWhy) {
  const double contentW = actualW;
  actualW = contentW * 1.4;  // A wider phone: letterbox margins would show in every icon.
  EXPECT_FALSE(fst_makeIcon("my_icon.png"));
  // The width is a global, so it goes back before any frame runs or a later test reads it.
  actualW = contentW;
  wait(150ms);
  EXPECT_TRUE(fake.graphics.captures.empty());
  EXPECT_EQ(consoleLinesWith("device width 960 or 640, height 960 or 640"), 1);
}

TEST_F(CaptureTest, KeyCNamesTheScreenshotByTheCalendarSecondsOfTheEngineClock) {
  wait(2500ms);
  fst_makeScreenScreenshot();
  EXPECT_TRUE(engine.key({.phase = KeyPhase::Down, .keyName = "c"}));
  EXPECT_FALSE(engine.key({.phase = KeyPhase::Down, .keyName = "p"}));
  wait(150ms);
  ASSERT_EQ(fake.graphics.captures.size(), 1u);
  // The capture falls about 2.6 seconds after launch, and the name holds whole seconds, so 2 is
  // added.
  const long long seconds = static_cast<long long>(fake.device.launchSeconds()) + 2;  // Taken 100 ms after the key.
  EXPECT_NE(fake.graphics.captures[0].file.find(fmt::format("appScreenshot_{}.png", seconds)), std::string::npos)
      << fake.graphics.captures[0].file;
}

TEST_F(CaptureTest, KeyPSavesTheGroupUnderTheFirstFreeNumber) {
  // Number 1 is taken by this file, which makes 2 the first free one.
  put("tmp_sssp_1.png", "taken");
  const Group group = newGroup(stage());
  newRect(group, 50, 50).at(100, 100);
  simulationSaveScreenPicture(group);
  EXPECT_TRUE(engine.key({.phase = KeyPhase::Down, .keyName = "p"}));
  EXPECT_FALSE(engine.key({.phase = KeyPhase::Down, .keyName = "q"}));
  ASSERT_EQ(fake.graphics.captures.size(), 1u);
  EXPECT_NE(fake.graphics.captures[0].file.find("tmp_sssp_2.png"), std::string::npos);
}

}  // namespace
}  // namespace qox
