/*
 * Runs the baker on small made-up assets and checks what it reports and writes. Each BakeTest
 * writes its inputs to a scratch folder and calls bakeWith, often several times; results and
 * stamps stay there between calls, so a later count depends on the bakes before it and the steps
 * of a test cannot be reordered. The Stamp tests look at the stamps and their book directly,
 * without baking.
 */
#include "tools/baker/bake.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include "tests/tools/scratch_folder.hpp"
#include "tools/baker/stamp.hpp"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></svg>)";

// Our assets, a small emoji set, and a build folder, all in one scratch folder.
class BakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.write("assets/art/dot.svg", kDot);
    root.write("assets/data/lesson.json", "{}");
    setEmojiVersion("1.0.0");
    // "cat" is only an alias of "cat-face", so baking noto:cat also tests that aliases are
    // followed.
    root.write("emoji/icons.json",
               R"({"width": 16, "height": 16, "icons": {"cat-face": {"body": "<circle cx=\"8\" cy=\"8\" r=\"6\"/>"}},)"
               R"( "aliases": {"cat": {"parent": "cat-face"}}})");
  }

  // Touches only the version and leaves icons.json as it is, so a bake that follows is due to the
  // version alone.
  void setEmojiVersion(const std::string& version) {
    root.write("emoji/package.json", R"({"version": ")" + version + "\"}");
  }

  // Writes over the same manifest file each time, so a call replaces the earlier manifest instead
  // of adding to it.
  BakeReport bakeWith(const std::string& manifestText) {
    root.write("assets/manifest/test.manifest", manifestText);
    Manifest manifest = readManifestFolder(assets());
    // The message is built only when the check fails, so errors[0] is not read from an empty list.
    EXPECT_TRUE(manifest.errors.empty()) << manifest.errors[0];
    return bake(manifest, {.assets = assets(),
                           .emoji = root.path() / "emoji",
                           .resources = resources(),
                           .stamps = root.path() / "build/baker.stamps",
                           .jobs = 2});
  }

  fs::path assets() const { return root.path() / "assets"; }
  fs::path resources() const { return root.path() / "build/resources"; }

  ScratchFolder root;
};

constexpr const char* kTwo =
    "images/dot.png art/dot.svg 32 @2x\n"
    "images/cat.png noto:cat 48 rim\n"
    "copy data\n";

TEST_F(BakeTest, BakesOnceAndThenOnlyWhatChanged) {
  BakeReport first = bakeWith(kTwo);
  ASSERT_TRUE(first.errors.empty()) << first.errors[0];
  EXPECT_EQ(first.baked, 3);
  EXPECT_EQ(first.copied, 1);
  EXPECT_TRUE(fs::exists(resources() / "images/dot@2x.png"));
  EXPECT_TRUE(fs::exists(resources() / "data/lesson.json"));

  BakeReport again = bakeWith(kTwo);
  EXPECT_EQ(again.baked, 0);
  // Counts pictures, not files: dot and its @2x file are one.
  EXPECT_EQ(again.current, 2);
  EXPECT_EQ(again.copied, 0);

  // A line break at the end leaves the drawing looking the same, but the source text differs and
  // that is enough.
  root.write("assets/art/dot.svg", std::string(kDot) + "\n");
  EXPECT_EQ(bakeWith(kTwo).baked, 2);  // The drawing's own two files.

  setEmojiVersion("1.0.1");
  // Only the cat comes from the emoji set; the dot stays current.
  EXPECT_EQ(bakeWith(kTwo).baked, 1);

  fs::remove(resources() / "images/dot@2x.png");
  // One lost file has both files of its picture baked again.
  EXPECT_EQ(bakeWith(kTwo).baked, 2);

  // Without @2x the dot's options differ, so its one remaining file is baked, while the cat is
  // untouched.
  BakeReport changedOption = bakeWith("images/dot.png art/dot.svg 32\nimages/cat.png noto:cat 48 rim\ncopy data\n");
  EXPECT_EQ(changedOption.baked, 1);
}

TEST_F(BakeTest, RemovesWhatLeftTheManifest) {
  bakeWith(kTwo);
  BakeReport report = bakeWith("images/cat.png noto:cat 48 rim\n");
  // The dot counts once although two files go, and the dropped copy line adds nothing to the
  // count.
  EXPECT_EQ(report.removed, 1);
  EXPECT_FALSE(fs::exists(resources() / "images/dot.png"));
  EXPECT_FALSE(fs::exists(resources() / "images/dot@2x.png"));
  EXPECT_TRUE(fs::exists(resources() / "images/cat.png"));
}

TEST_F(BakeTest, AnUnknownIconIsNamedAndBakedAgainOnceFixed) {
  BakeReport report = bakeWith("images/dog.png noto:dog-face 48\n");
  ASSERT_EQ(report.errors.size(), 1u);
  // The message gives the manifest's path within the assets, the line number and the output, so
  // that the entry can be found.
  EXPECT_EQ(report.errors[0], "manifest/test.manifest:1: images/dog.png: no icon \"dog-face\" in the emoji set");
  EXPECT_EQ(bakeWith("images/dog.png noto:cat-face 48\n").baked, 1);
}

TEST_F(BakeTest, ADrawingMayHoldPiecesOfTheEmojiSet) {
  // Two pieces of one icon whose ids would clash; the piece on the right must keep its own gradient.
  root.write(
      "emoji/icons.json",
      R"({"width": 16, "height": 16, "icons": {"tile": {"body": "<defs><linearGradient id=\"g\">)"
      R"(<stop stop-color=\"#f00\"/></linearGradient></defs><rect width=\"16\" height=\"16\" fill=\"url(#g)\"/>"}}})");
  root.write("assets/art/pair.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)"
                                    R"(<svg data-noto="tile" x="0" y="0" width="20" height="20"/>)"
                                    R"(<svg data-noto="tile" x="20" y="0" width="20" height="20"/></svg>)");
  BakeReport report = bakeWith("images/pair.png art/pair.svg 40x20\n");
  ASSERT_TRUE(report.errors.empty()) << report.errors[0];
  cairo_surface_t* pair = cairo_image_surface_create_from_png((resources() / "images/pair.png").c_str());
  ASSERT_EQ(cairo_surface_status(pair), CAIRO_STATUS_SUCCESS);
  auto pixel = [&](int x, int y) {
    // Rows may be padded, so the row is found by the stride in bytes and only then indexed by
    // pixel.
    const unsigned char* row =
        cairo_image_surface_get_data(pair) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(pair);
    return reinterpret_cast<const uint32_t*>(row)[x];
  };
  // Pixels are 32-bit values with alpha on top, so this is opaque red. The left piece covers x
  // from 0 to 20 and the right one 20 to 40, so 5 and 35 test one each.
  EXPECT_EQ(pixel(5, 10), 0xffff0000u);
  EXPECT_EQ(pixel(35, 10), 0xffff0000u);
  cairo_surface_destroy(pair);

  setEmojiVersion("2.0.0");
  // The picture is our own drawing, yet it holds emoji pieces, so a new emoji version must bake it
  // again. The plain dot in the first test is not affected by one.
  EXPECT_EQ(bakeWith("images/pair.png art/pair.svg 40x20\n").baked, 1);

  root.write("assets/art/pair.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">)"
                                    R"(<svg data-noto="comet" x="0" y="0" width="9" height="9"/></svg>)");
  report = bakeWith("images/pair.png art/pair.svg 40x20\n");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("no icon \"comet\""), std::string::npos) << report.errors[0];
}

TEST_F(BakeTest, AMissingEmojiSetSaysHowToGetIt) {
  fs::remove_all(root.path() / "emoji");
  BakeReport report = bakeWith("images/cat.png noto:cat 48\n");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("tools/setup installs it"), std::string::npos) << report.errors[0];
}

TEST(Stamp, ChangesWithTheSourceAndEveryOption) {
  const Picture base{.output = "a.png", .size = {.rule = Size::Rule::Longest, .width = 64, .height = 64}};
  const Stamp stamp = stampOf("<svg/>", base);
  EXPECT_EQ(stampOf("<svg/>", base), stamp);
  // The source counts as text: one added space gives another stamp though the SVG means the same.
  EXPECT_NE(stampOf("<svg />", base), stamp);
  Picture changed[5] = {base, base, base, base, base};
  // Each copy differs from base in one respect. Here only the rule changes and the numbers stay
  // 64, so the rule itself must be part of the stamp.
  changed[0].size = {.rule = Size::Rule::Width, .width = 64, .height = 64};
  changed[1].size.width = changed[1].size.height = 65;
  changed[2].treatment.trim = true;
  changed[3].treatment.rim = true;
  changed[4].treatment.retina = true;
  for (const Picture& picture : changed) EXPECT_NE(stampOf("<svg/>", picture), stamp);
}

TEST(Stamp, BookKeepsItsStampsAndSkipsDamagedLines) {
  ScratchFolder folder;
  {
    // This book is gone before the next one opens the file, so the checks below see only what save
    // wrote.
    StampBook book(folder.path() / "stamps");
    book.record("images/a.png", 0xabc);
    book.record("images/b.png", 7);
    ASSERT_TRUE(book.save());
  }
  StampBook book(folder.path() / "stamps");
  EXPECT_TRUE(book.isCurrent("images/a.png", 0xabc));
  EXPECT_FALSE(book.isCurrent("images/a.png", 0xabd));
  EXPECT_FALSE(book.isCurrent("images/c.png", 0xabc));

  // "zz" is not a hexadecimal number, so that line is dropped, and the good line after it must
  // still be read.
  folder.write("damaged", "zz images/a.png\n0000000000000007 images/b.png\n");
  StampBook damaged(folder.path() / "damaged");
  // Asks for 0 because a failed parse taken as zero would match it.
  EXPECT_FALSE(damaged.isCurrent("images/a.png", 0));
  EXPECT_TRUE(damaged.isCurrent("images/b.png", 7));
}

}  // namespace
}  // namespace baker
