/*
 * Exercises platform::Files against real files on disk, one fresh temporary tree for each test.
 * The fixture makes the tree, hands its three folders to a Files object and deletes it all at the
 * end. Tests act through that object and check the outcome behind its back with plain streams and
 * std::filesystem, so a wrong answer from Files cannot hide a wrong change on disk. The last two
 * tests inject faults, which stay in the object and the copies made after, so they build or copy
 * objects at chosen moments.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::Folder;
using Status = platform::ReadResult::Status;

// The three folders in a fresh temporary folder, with a file beside them that no path may reach.
class FilesTest : public testing::Test {
 public:
  ~FilesTest() override { fs::remove_all(root_); }

 protected:
  // The Files object gets its paths before the folders exist; the body makes them, and only then
  // can files be put inside.
  FilesTest() : root_(makeRoot()), files_(root_ / "documents", root_ / "support", root_ / "resources") {
    for (const char* folder : {"documents", "support", "resources"}) fs::create_directory(root_ / folder);
    put(root_ / "outside", "outside");
    put(root_ / "resources" / "shipped", "shipped");
  }

  // mkdtemp overwrites the six X in place, so it needs the string's own writable buffer. Aborting
  // is the way out because an ASSERT cannot be used in a function that returns a value.
  static fs::path makeRoot() {
    std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }
  static void put(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // A file that is missing gives an empty string, just as an empty one does; tests that care must
  // check existence separately.
  static std::string contents(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }
  fs::path documents() const { return root_ / "documents"; }

  // Must stay declared before files_: members are initialised in this order, and the paths given
  // to files_ are built from it.
  fs::path root_;
  platform::Files files_;
};

TEST_F(FilesTest, WrittenBytesReadBackWholeAndEmptyIsNotMissing) {
  // The explicit length of 4 keeps the zero byte and what follows; without it the string would end
  // after "a".
  ASSERT_TRUE(files_.write(Folder::Documents, "record", std::string("a\0b\n", 4)));
  EXPECT_EQ(files_.read(Folder::Documents, "record").bytes, std::string("a\0b\n", 4));

  ASSERT_TRUE(files_.write(Folder::Support, "empty", ""));
  const auto empty = files_.read(Folder::Support, "empty");
  EXPECT_EQ(empty.status, Status::Ok);
  EXPECT_EQ(empty.bytes, "");
  EXPECT_EQ(files_.read(Folder::Resources, "shipped").bytes, "shipped");
}

TEST_F(FilesTest, MissingIsToldFromUnreadable) {
  EXPECT_EQ(files_.read(Folder::Documents, "never").status, Status::Missing);
  EXPECT_FALSE(fs::exists(documents() / "never"));
  put(documents() / "plain", "x");
  // A path that runs through a regular file counts as missing, not as a failure, since nothing can
  // exist there.
  EXPECT_EQ(files_.read(Folder::Documents, "plain/inner").status, Status::Missing);

  // Root reads anything it may open, so the unreadable things here are ones no permission makes readable.
  fs::create_directory(documents() / "folder");
  // A plain blocking open of a pipe for reading waits until a writer comes, and here none does, so
  // such a read would hang the test.
  ASSERT_EQ(::mkfifo((documents() / "pipe").c_str(), 0644), 0);
  EXPECT_EQ(files_.read(Folder::Documents, "folder").status, Status::Failed);
  EXPECT_EQ(files_.read(Folder::Documents, "pipe").status, Status::Failed);  // And does not wait for a writer.
}

TEST_F(FilesTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  put(documents() / "album", "old");
  // A limit on file size fails the write after its first bytes, as a full disk does, and binds root too.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  // Copying the old limits keeps the hard limit as it was. Only the soft one is lowered, so a
  // process without privileges can raise it again afterwards.
  rlimit small = previous;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 100000 bytes run well past the limit of 4096. The result is kept and checked only after limit
  // and handler are restored, so the test's own output is not cut short. With SIGXFSZ not ignored,
  // passing the limit would by default end the process.
  const bool isWritten = files_.write(Folder::Documents, "album", std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(isWritten);
  EXPECT_EQ(contents(documents() / "album"), "old");
  EXPECT_EQ(files_.list(Folder::Documents, ""), std::vector<std::string>{"album"});
  // Counts the raw directory entries, because list leaves temporaries out and would not show one
  // left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(documents()), fs::directory_iterator()), 1) << "a temporary was left";
}

TEST_F(FilesTest, AWriteWhereNoFileCanBeFailsAndChangesNothing) {
  put(documents() / "plain", "plain");
  fs::create_directories(documents() / "folder" / "inside");
  EXPECT_FALSE(files_.write(Folder::Documents, "plain/inner", "x"));  // The parent is a regular file.
  // Write does not make missing parent folders; the listing below shows that "absent" did not
  // appear.
  EXPECT_FALSE(files_.write(Folder::Documents, "absent/inner", "x"));
  EXPECT_FALSE(files_.write(Folder::Documents, "folder", "x"));
  EXPECT_EQ(contents(documents() / "plain"), "plain");
  EXPECT_TRUE(fs::is_directory(documents() / "folder" / "inside"));
  EXPECT_EQ(files_.list(Folder::Documents, ""), (std::vector<std::string>{"folder", "plain"}));
}

TEST_F(FilesTest, AWriteReplacesALeftoverTemporaryAndNeverWritesThroughALink) {
  put(documents() / "gold.writing", "cut off by a crash");
  // The link sits at the name a temporary for "coins" would have. Were it opened and followed, the
  // "3" written below would land in the file outside.
  fs::create_symlink(root_ / "outside", documents() / "coins.writing");
  EXPECT_EQ(files_.list(Folder::Documents, ""), std::vector<std::string>{}) << "temporaries are not the app's files";

  ASSERT_TRUE(files_.write(Folder::Documents, "gold", "12"));
  ASSERT_TRUE(files_.write(Folder::Documents, "coins", "3"));
  EXPECT_EQ(contents(documents() / "gold"), "12");
  EXPECT_EQ(contents(root_ / "outside"), "outside");
  EXPECT_EQ(files_.list(Folder::Documents, ""), (std::vector<std::string>{"coins", "gold"}));
}

TEST_F(FilesTest, PathsThatLeaveTheirFolderReachNothing) {
  // Each path leaves in its own way. In "a/../../outside" the first ".." only undoes "a" and the
  // second climbs out. The last holds a zero byte, 4 + 1 + 14 = 19 characters: read as a C string
  // it is just "gold", so a check and a system call could disagree about it.
  const std::vector<std::string> climbing = {"../outside",
                                             "a/../../outside",
                                             "./../outside",
                                             (root_ / "outside").string(),
                                             "",
                                             std::string("gold\0/../../outside", 19)};
  for (const std::string& path : climbing) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files_.locate(Folder::Documents, path));
    EXPECT_EQ(files_.read(Folder::Documents, path).status, Status::Failed);
    EXPECT_FALSE(files_.exists(Folder::Documents, path));
    EXPECT_FALSE(files_.write(Folder::Documents, path, "overwritten"));
    EXPECT_FALSE(files_.rename(Folder::Documents, path, "taken"));
    EXPECT_FALSE(files_.remove(Folder::Documents, path));
    EXPECT_FALSE(files_.makeFolder(Folder::Documents, path));
  }
  EXPECT_EQ(contents(root_ / "outside"), "outside");
  EXPECT_TRUE(files_.list(Folder::Documents, "..").empty());
  // For list the empty path means the folder itself, though the other calls refuse it. Finding
  // nothing shows that no attempt created "taken" or anything else.
  EXPECT_TRUE(files_.list(Folder::Documents, "").empty());
}

TEST_F(FilesTest, ResourcesAreReadOnly) {
  // The folder on disk is writable by the test, so these refusals must come from Files and not
  // from permissions.
  EXPECT_FALSE(files_.write(Folder::Resources, "shipped", "changed"));
  EXPECT_FALSE(files_.write(Folder::Resources, "new", "x"));
  EXPECT_FALSE(files_.rename(Folder::Resources, "shipped", "moved"));
  EXPECT_FALSE(files_.remove(Folder::Resources, "shipped"));
  EXPECT_FALSE(files_.makeFolder(Folder::Resources, "made"));
  EXPECT_EQ(files_.list(Folder::Resources, ""), std::vector<std::string>{"shipped"});
  EXPECT_EQ(contents(root_ / "resources" / "shipped"), "shipped");
}

TEST_F(FilesTest, FoldersAreMadeListedRenamedAndRemoved) {
  ASSERT_TRUE(files_.makeFolder(Folder::Documents, "strokes/letters"));
  EXPECT_TRUE(files_.makeFolder(Folder::Documents, "strokes/letters")) << "an existing folder is made already";
  ASSERT_TRUE(files_.write(Folder::Documents, "strokes/letters/b.json", "{}"));
  ASSERT_TRUE(files_.write(Folder::Documents, "strokes/letters/a.json", "[]"));
  // Written b first, then a: the names come back sorted, and the listing of the top folder below
  // shows only one level.
  EXPECT_EQ(files_.list(Folder::Documents, "strokes/letters"), (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_EQ(files_.list(Folder::Documents, ""), std::vector<std::string>{"strokes"});
  EXPECT_TRUE(files_.list(Folder::Documents, "strokes/none").empty());

  put(documents() / "plain", "x");
  EXPECT_FALSE(files_.makeFolder(Folder::Documents, "plain")) << "a file is not a folder";
  EXPECT_FALSE(files_.makeFolder(Folder::Documents, "plain/below"));

  ASSERT_TRUE(files_.rename(Folder::Documents, "strokes/letters/a.json", "strokes/letters/b.json"));
  EXPECT_EQ(files_.read(Folder::Documents, "strokes/letters/b.json").bytes, "[]") << "a rename replaces the target";
  // The earlier rename moved a.json away, so its source is now missing.
  EXPECT_FALSE(files_.rename(Folder::Documents, "strokes/letters/a.json", "c.json"));
  ASSERT_TRUE(files_.rename(Folder::Documents, "strokes", "moved"));
  EXPECT_TRUE(files_.exists(Folder::Documents, "moved/letters/b.json"));

  EXPECT_TRUE(files_.remove(Folder::Documents, "moved/letters/b.json"));
  EXPECT_FALSE(files_.remove(Folder::Documents, "moved/letters/b.json"));
  EXPECT_FALSE(files_.exists(Folder::Documents, "moved/letters/b.json"));
}

}  // namespace

// The test hook that stands in for a full disk or a read-only folder: only the writes it names fail, each leaving the
// old file whole and no temporary behind, and a folder refusing writes refuses every other change too.
TEST_F(FilesTest, AnInjectedFaultFailsTheWritesItNamesAndNoOthers) {
  struct Case {
    const char* spec;
    std::vector<bool> written;  // For writes 1 to 4.
    bool isReadOnly;
  };
  // A number names one write, counted from 1, and a "+" extends it to all later ones: "2+:full"
  // fails writes 2, 3 and 4. After "3:refused" rename and makeFolder still work; after
  // "1+:refused" they do not.
  const Case cases[] = {
      {"2", {true, false, true, true}, false},
      {"3:refused", {true, true, false, true}, false},
      {"2+:full", {true, false, false, false}, false},
      {"1+:refused", {false, false, false, false}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.spec);
    // A new object for each case, so that its writes count from 1 again and no earlier fault
    // lingers.
    platform::Files files(root_ / "documents", root_ / "support", root_ / "resources");
    const auto fault = platform::parseWriteFault(test.spec);
    ASSERT_TRUE(fault);
    put(documents() / "gold", "old");
    const platform::Files copy = files;  // Made before the fault: it shares nothing, and writes as it always did.
    files.injectFault(*fault);
    long failed = 0;
    for (std::size_t write = 0; write < test.written.size(); ++write) {
      const std::string bytes = "new" + std::to_string(write);
      // A failed write must leave whatever the last good one wrote. With "2", write 1 leaves
      // "new0", write 2 fails and leaves it, and write 3 leaves "new2".
      const std::string before = contents(documents() / "gold");
      EXPECT_EQ(files.write(Folder::Documents, "gold", bytes), test.written[write]) << "write " << write + 1;
      EXPECT_EQ(contents(documents() / "gold"), test.written[write] ? bytes : before);
      failed += test.written[write] ? 0 : 1;
    }
    EXPECT_EQ(files.faultsInjected(), failed);
    EXPECT_EQ(files.list(Folder::Documents, "").size(), 1U) << "a temporary was left";
    EXPECT_EQ(files.rename(Folder::Documents, "gold", "gold.damaged"), !test.isReadOnly);
    EXPECT_EQ(files.makeFolder(Folder::Documents, "inside"), !test.isReadOnly);
    EXPECT_TRUE(copy.write(Folder::Support, "other", "bytes"));
    // Clears "gold.damaged" and "inside", which would otherwise spoil the next case's count of one
    // file.
    fs::remove_all(documents());
    fs::create_directory(documents());
  }
  // "2+" is the one valid entry, showing that the kind may be left out; a colon with nothing after
  // it is still refused.
  for (const char* bad : {"", "0", "-1", "x", "2:slow", "2+", "+:full", "3:"}) {
    EXPECT_EQ(platform::parseWriteFault(bad).has_value(), std::string_view(bad) == "2+") << bad;
  }
}

// The test hook for a file that is there and cannot be read: only reads of that file fail, in either folder the app
// writes, by any spelling of its path, and a copy made afterwards shares the fault.
TEST_F(FilesTest, AnInjectedReadFaultFailsOnlyThatFile) {
  put(documents() / "gold", "4260");
  put(documents() / "gold2", "7");
  fs::create_directory(root_ / "support" / "inner");
  put(root_ / "support" / "inner" / "gold", "1");
  files_.injectReadFault("gold");
  // Copied after the fault is set, unlike in the test above, so the copy must fail as well.
  const platform::Files copy = files_;
  EXPECT_EQ(files_.read(Folder::Documents, "gold").status, Status::Failed);
  EXPECT_EQ(copy.read(Folder::Documents, "./gold").status, Status::Failed);
  // The whole path has to match: neither a longer name that begins with "gold" nor a "gold" inside
  // another folder is affected.
  EXPECT_EQ(files_.read(Folder::Documents, "gold2").bytes, "7");
  EXPECT_EQ(files_.read(Folder::Support, "inner/gold").bytes, "1");
  // One failed read came from files_ and one from the copy, so the two share a single count.
  EXPECT_EQ(files_.readFaultsInjected(), 2);
  EXPECT_TRUE(files_.write(Folder::Documents, "gold", "1")) << "writes go on as ever";
  EXPECT_EQ(contents(documents() / "gold"), "1");
}
