/*
 * Feeds manifest text to the reader and checks what lands in the lists of the resulting Manifest:
 * pictures, copies and errors. Most tests pass a string through `read`, which needs none of the
 * named sources on disk, so they judge the form of the entries alone. The last test lays out a
 * real assets folder and reads it with readManifestFolder, because repeated outputs, equal
 * pictures and missing sources show only when entries are compared with each other and with the
 * disk.
 */
#include "tools/baker/manifest.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/tools/scratch_folder.hpp"

namespace baker {
namespace {

// The name given here begins each entry's `where` and the error messages, so the expected strings
// below depend on it. Errors come back inside the manifest, and the caller has to look at them.
Manifest read(const std::string& text) {
  Manifest manifest;
  readManifest(manifest, text, "test.manifest");
  return manifest;
}

TEST(Manifest, ReadsPicturesCopiesAndComments) {
  Manifest manifest = read(
      "# word pictures\n"
      "\n"
      "images/share/apple_.png  noto:red-apple  384  trim rim   # the red one\n"
      "images/share/back.png    interface/back.svg  128x96  @2x\n"
      "qox/qox_images/az_u_1_1.png  glyph:white:A  h115\n"
      "copy sounds/se\n"
      "copy /usr/share/common-licenses/Apache-2.0  licences/Apache-2.0.txt\n");
  ASSERT_TRUE(manifest.errors.empty()) << manifest.errors[0];
  ASSERT_EQ(manifest.pictures.size(), 3u);
  // Only the first colon splits the kind from the name, so a glyph's name keeps its look:
  // "white:A".
  EXPECT_EQ(manifest.pictures[2].source, (Source{.kind = Source::Kind::Glyph, .name = "white:A"}));
  const Picture& apple = manifest.pictures[0];
  EXPECT_EQ(apple.output, "images/share/apple_.png");
  EXPECT_EQ(apple.source, (Source{.kind = Source::Kind::Emoji, .name = "red-apple"}));
  EXPECT_EQ(apple.size, (Size{.rule = Size::Rule::Longest, .width = 384, .height = 384}));
  EXPECT_EQ(apple.treatment, (Treatment{.trim = true, .rim = true}));
  EXPECT_EQ(apple.where, "test.manifest:3");
  EXPECT_EQ(manifest.pictures[1].source, (Source{.kind = Source::Kind::Drawing, .name = "interface/back.svg"}));
  EXPECT_EQ(manifest.pictures[1].treatment, (Treatment{.retina = true}));
  ASSERT_EQ(manifest.copies.size(), 2u);
  // Without a destination a copy lands under its source's own path.
  EXPECT_EQ(manifest.copies[0].to, "sounds/se");
  EXPECT_EQ(manifest.copies[1].to, "licences/Apache-2.0.txt");
}

TEST(Manifest, SizeForms) {
  using R = Size::Rule;
  // A bare number fills both sides, while w and h set one and leave the other at its default.
  EXPECT_EQ(parseSize("256"), (Size{.rule = R::Longest, .width = 256, .height = 256}));
  EXPECT_EQ(parseSize("w840"), (Size{.rule = R::Width, .width = 840}));
  EXPECT_EQ(parseSize("h440"), (Size{.rule = R::Height, .height = 440}));
  EXPECT_EQ(parseSize("128x96"), (Size{.rule = R::Canvas, .width = 128, .height = 96}));
  for (const char* bad : {"", "0", "-5", "4097", "12.5", "w", "h0", "x96", "128x", "128x96x2", "big", "256px"})
    EXPECT_FALSE(parseSize(bad)) << bad;
}

TEST(Manifest, EveryWrongEntryIsNamedWithItsReason) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"a.png noto:cat", "test.manifest:1: a.png: expected: output source size"},
      {"a.png noto:cat 25x", "a.png: bad size \"25x\""},
      {"a.png noto: 64", "a.png: bad source \"noto:\""},
      {"a.png cat.png 64", "a.png: bad source \"cat.png\""},
      {"a.png ../cat.svg 64", "a.png: bad source \"../cat.svg\""},
      {"a.png noto:cat 64 shiny", "a.png: unknown treatment \"shiny\""},
      {"a.jpg noto:cat 64", "a.jpg: the output must be a relative path ending in .png"},
      {"/a.png noto:cat 64", "/a.png: the output must be"},
      {"images/../../a.png noto:cat 64", "the output must be"},
      {"a@2x.png noto:cat 64", "a@2x.png: name the 1x file"},
      {"a.png glyph:shiny:A h100", "a.png: bad source \"glyph:shiny:A\""},
      {"a.png glyph:white: h100", "a.png: bad source"},
      {"a.png glyph:white:A 100", "a.png: a glyph's size is the height of its capitals"},
      {"a.png glyph:white:A h100 trim", "a.png: a glyph is cropped by its look"},
      {"copy", "copy: expected: copy source [destination]"},
      {"copy ../secrets", "copy ../secrets: paths stay inside"},
      {"copy /etc/passwd passwd", "copy /etc/passwd: paths stay inside"},
  };
  for (const Case& c : cases) {
    Manifest manifest = read(c.line);
    // A bad line gives exactly one error, and the assertion also guards the errors[0] below.
    ASSERT_EQ(manifest.errors.size(), 1u) << c.line;
    // Looked for anywhere in the message, so a case may leave out the leading file and line.
    EXPECT_NE(manifest.errors[0].find(c.message), std::string::npos) << manifest.errors[0];
    EXPECT_TRUE(manifest.pictures.empty() && manifest.copies.empty()) << c.line;
  }
}

TEST(Manifest, KeepsTheGoodEntriesBesideTheBad) {
  // The bad entry stands in the middle, so c.png is kept only if reading goes on after an error.
  Manifest manifest = read("a.png noto:cat 64\nb.png noto:dog huge\nc.png noto:cow 64\n");
  EXPECT_EQ(manifest.pictures.size(), 2u);
  ASSERT_EQ(manifest.errors.size(), 1u);
  // rfind from position 0 can match only at the very start, so this is a "begins with" test.
  EXPECT_EQ(manifest.errors[0].rfind("test.manifest:2: b.png:", 0), 0u);
}

TEST(Manifest, WholeChecksFindTwinsAndMissingSources) {
  ScratchFolder assets;
  assets.write("manifest/a.manifest",
               "a.png noto:cat 64\n"
               "a.png noto:dog 64\n"
               "b.png noto:cat 64\n"
               "c.png noto:cat 128\n"
               "d.png art/missing.svg 64\n"
               "e.png art/here.svg 64\n"
               "copy sounds\n");
  // Were this file read as a manifest, its text would add a fifth error.
  assets.write("manifest/ignored.txt", "nonsense\n");
  assets.write("art/here.svg", "<svg/>");
  Manifest manifest = readManifestFolder(assets.path());
  ASSERT_EQ(manifest.errors.size(), 4u);
  EXPECT_EQ(manifest.errors[0], "manifest/a.manifest:2: a.png: named before, at manifest/a.manifest:1");
  EXPECT_EQ(manifest.errors[1], "manifest/a.manifest:3: b.png: the same picture as a.png (manifest/a.manifest:1)");
  EXPECT_EQ(manifest.errors[2], "manifest/a.manifest:5: d.png: no drawing art/missing.svg");
  EXPECT_EQ(manifest.errors[3], "manifest/a.manifest:7: copy sounds: no such file or folder");
}

}  // namespace
}  // namespace baker
