/*
 * Exercises the file helpers against real files, which put creates and contents reads back. The
 * helpers keep several kinds of refusal apart: a status for reads, false for appends, and an empty
 * optional for copies and folders that were not made. Most tests therefore check both the returned
 * value and what is left on disk afterwards.
 */
#include "qox/extensions/io.hpp"
#include "qox/extensions/lfs.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {
namespace {

using FileHelpersTest = QoxTest;

// An empty file is a successful read, unlike a missing one, and trying to read a missing file must
// not create it. Lines lose either kind of ending, blank lines stay in the list, and the last line
// counts without a line end.
TEST_F(FileHelpersTest, ReadsTellEmptyFromMissingAndCreateNothing) {
  put("empty", "");
  EXPECT_EQ(readFile("empty").status, ReadResult::Status::Ok);
  EXPECT_EQ(readFile("absent").status, ReadResult::Status::Missing);
  EXPECT_FALSE(exists("absent"));
  EXPECT_FALSE(exists("languageCode", Folder::Resources)) << "each name is looked for in its own folder";
  put("lines", "one\r\ntwo\n\nfour");
  EXPECT_EQ(readFileTable("lines"), (std::vector<std::string>{"one", "two", "", "four"}));
  EXPECT_TRUE(readFileTable("absent").empty());
}

// The first append also creates the file. A directory stands where the last append wants its file,
// and it must still be a directory after the refusal.
TEST_F(FileHelpersTest, AppendAddsAtTheEndAndLeavesAnUnreadableFileAlone) {
  ASSERT_TRUE(appendFile("a", "log"));
  ASSERT_TRUE(appendFile("b", "log"));
  EXPECT_EQ(contents("log"), "ab");
  makeUnreadable("folder");
  EXPECT_FALSE(appendFile("c", "folder"));
  EXPECT_TRUE(std::filesystem::is_directory(document("folder")));
}

TEST_F(FileHelpersTest, CopyKeepsAnExistingTargetUnlessAskedToOverwrite) {
  put("source", "new");
  put("target", "old");
  EXPECT_EQ(copyFile("absent", Folder::Documents, "target", Folder::Documents, true), std::nullopt);
  EXPECT_EQ(copyFile("source", Folder::Documents, "target", Folder::Documents, false), std::nullopt);
  // One check for both refusals above: neither a missing source, even with overwriting on, nor an
  // existing target with it off may touch the old contents.
  EXPECT_EQ(contents("target"), "old");
  EXPECT_EQ(copyFile("source", Folder::Documents, "target", Folder::Documents, true), true);
  EXPECT_EQ(contents("target"), "new");
  EXPECT_EQ(copyFile("source", Folder::Documents, "copy", Folder::Support, false), true);
  EXPECT_EQ(readFile("copy", Folder::Support).bytes, "new");
}

TEST_F(FileHelpersTest, FoldersAreMadeLevelByLevelOnce) {
  // Missing levels are created in one call, and the path comes back without the doubled and
  // trailing slashes. A folder that already exists gives no value, so a result means it was made
  // now.
  EXPECT_EQ(newFolder("", "DS_Data//layouts/"), "DS_Data/layouts");
  EXPECT_EQ(newFolder("", "DS_Data/layouts"), std::nullopt);
  EXPECT_EQ(existsFolder("", "DS_Data"), true);
  EXPECT_EQ(existsFolder("DS_Data", "layouts"), true);
  EXPECT_EQ(existsFolder("DS_Data", "other"), false);
  EXPECT_EQ(newFolder("", ""), std::nullopt);
  EXPECT_EQ(consoleLinesWith("folderName is nil!!!"), 1);

  // The ending may stand anywhere in the name: b.png.txt is listed both as a picture and as a
  // text, while png without a dot is not listed. The lists are compared in order, so the order of
  // names counts too.
  for (const char* name : {"a.png", "b.png.txt", "png", "c.json", "notes.txt"}) put(std::string("DS_Data/") + name, "");
  EXPECT_EQ(listFolderPng("DS_Data"), (std::vector<std::string>{"a.png", "b.png.txt"}));
  EXPECT_EQ(listFolderTxt("DS_Data"), (std::vector<std::string>{"b.png.txt", "notes.txt"}));
  EXPECT_EQ(listFolderJson("DS_Data"), std::vector<std::string>{"c.json"});
}

TEST_F(FileHelpersTest, PicturesAreCopiedAsTextsOnTheSimulatorOnly) {
  const std::vector<std::string> pictures = listFolderPng("particle", Folder::Resources);
  ASSERT_FALSE(pictures.empty());
  // Off the simulator the call returns no outcome at all and does not even create the target
  // folder.
  onSimulator = false;
  EXPECT_FALSE(copyResourcesImgToDocumentsImgTxt("particle/", "shots").has_value());
  EXPECT_EQ(existsFolder("", "shots"), false);

  onSimulator = true;
  const int count = static_cast<int>(pictures.size());
  newFolder("", "shots");
  // A copy that already exists under the first picture's name must be kept. With five pictures the
  // first run would copy 4 and keep 1, and a second run would keep all 5.
  put("shots/" + pictures[0] + ".txt", "mine");
  const std::optional<CopyOutcome> first = copyResourcesImgToDocumentsImgTxt("particle/", "shots");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->copied, count - 1);
  EXPECT_EQ(first->kept, 1);
  EXPECT_EQ(contents("shots/" + pictures[0] + ".txt"), "mine");
  EXPECT_EQ(contents("shots/" + pictures[1] + ".txt"), readFile("particle/" + pictures[1], Folder::Resources).bytes);
  EXPECT_EQ(copyResourcesImgToDocumentsImgTxt("particle", "shots")->kept, count);

  // A target outside the folder is answered with an outcome in which each picture has failed, but
  // the console gets one line, not one a picture.
  const std::optional<CopyOutcome> outside = copyResourcesImgToDocumentsImgTxt("particle/", "../shots");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->failed, count);
  EXPECT_EQ(consoleLinesWith("Cannot make the folder ../shots"), 1);
}

}  // namespace
}  // namespace qox
