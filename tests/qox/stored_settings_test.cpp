/*
 * Checks the small settings files: numbers, the language code, gold counters and the parent
 * password, each put in place by hand or written through the library and then read back from disk.
 * Missing, damaged and unreadable files are told apart, because a missing one may be created while
 * an unreadable one must be left alone. One helper class makes writes fail half way to show that
 * old content survives. The password tests go from setting and verifying to older plain files and
 * broken records.
 */
#include <sys/resource.h>

#include <csignal>

#include "qox/extensions/io.hpp"
#include "qox/globals/fun_simple_tool/language_code.hpp"
#include "qox/qox_fixture.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/parent_password.hpp"

namespace qox {
namespace {

using StoredSettingsTest = QoxTest;

TEST_F(StoredSettingsTest, NumbersAreStoredInTheirShortestFormAndReadBackWithSpacesAround) {
  EXPECT_EQ(storedNumber(12), "12");
  EXPECT_EQ(storedNumber(0.5), "0.5");
  EXPECT_EQ(storedNumber(0), "0");
  EXPECT_EQ(storedNumber(99999), "99999");
  EXPECT_EQ(readNumber(" 42\n"), 42);
  EXPECT_EQ(readNumber("-3.5"), -3.5);
  // The whole text must be one finite number: trailing letters, a second number, nan and inf are
  // refused rather than read in part.
  for (const char* text : {"", "gold", "12abc", "nan", "inf", "1 2"}) EXPECT_EQ(readNumber(text), std::nullopt) << text;
}

TEST_F(StoredSettingsTest, LanguageCodeIsCreatedAsEnglishAndKeepsWhatWasSet) {
  // Reading is what creates the file here, as the next check shows.
  EXPECT_EQ(fst_getLanguageCode(), "en");
  EXPECT_EQ(contents("languageCode"), "en");
  EXPECT_EQ(fst_setLanguageCode("tw"), "tw");
  EXPECT_EQ(fst_getLanguageCode(), "tw");
  EXPECT_EQ(contents("languageCode"), "tw");
}

TEST_F(StoredSettingsTest, AnUnknownOrUnreadableLanguageCodeGivesEnglishAndIsLeftAsItIs) {
  put("languageCode", "klingon");
  EXPECT_EQ(fst_getLanguageCode(), "en");
  EXPECT_EQ(contents("languageCode"), "klingon");
  std::filesystem::remove(document("languageCode"));
  makeUnreadable("languageCode");
  EXPECT_EQ(fst_getLanguageCode(), "en");
  EXPECT_TRUE(std::filesystem::is_directory(document("languageCode")));
}

// One row for the counter test: what the file holds, what is added, the bounds and the result.
struct CounterCase {
  const char* name;
  std::optional<std::string> stored;  // Nothing: no file.
  double delta;
  double min, max;
  double expected;
};

class CounterTest : public QoxTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, AddsClampsWritesAndGives) {
  const CounterCase& c = GetParam();
  if (c.stored) put(kGoldInTheGame, *c.stored);
  EXPECT_EQ(fst_addLocalNumData(kGoldInTheGame, c.delta, c.min, c.max), c.expected);
  // The clamped result is what gets stored, not the raw sum.
  EXPECT_EQ(contents(kGoldInTheGame), storedNumber(c.expected));
}

// 99850 + 200 is 100050, cut to 99999. A word or an empty file counts as 0, so adding 7 gives 7.
// With the bounds crossed, 5 + 1 = 6 is raised to 10 and then cut to 8, so the upper bound wins.
INSTANTIATE_TEST_SUITE_P(Cases, CounterTest,
                         ::testing::Values(CounterCase{"Missing", std::nullopt, 5, 0, 99999, 5},
                                           CounterCase{"MissingClampedDelta", std::nullopt, 200000, 0, 99999, 99999},
                                           CounterCase{"NearTheTop", "99850", 200, 0, 99999, 99999},
                                           CounterCase{"BelowTheFloor", "3", -10, 0, 99999, 0},
                                           CounterCase{"Word", "gold", 7, 0, 99999, 7},
                                           CounterCase{"Empty", "", 7, 0, 99999, 7},
                                           CounterCase{"MinAboveMax", "5", 1, 10, 8, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredSettingsTest, CountersReadSetAndCountTwiceInARow) {
  EXPECT_EQ(fst_setLocalNumData(kGoldTotal), 0);
  EXPECT_EQ(contents(kGoldTotal), "0");
  fst_addLocalNumData(kGoldInTheGame, 2);
  fst_addLocalNumData(kGoldInTheGame, 2);
  EXPECT_EQ(fst_getLocalNumData(kGoldInTheGame), 4);

  put(kGoldTotal, "a word");
  // A readable file without a number is reset to 0 on reading, unlike an unknown language code,
  // which stays.
  EXPECT_EQ(fst_getLocalNumData(kGoldTotal), 0);
  EXPECT_EQ(contents(kGoldTotal), "0");
}

TEST_F(StoredSettingsTest, ACounterThatCannotBeReadIsNeverOverwritten) {
  makeUnreadable(kGoldTotal);
  EXPECT_EQ(fst_getLocalNumData(kGoldTotal), 0);
  // The count starts from 0 and the sum is returned, but it is not stored, since the real count
  // may still be in there.
  EXPECT_EQ(fst_addLocalNumData(kGoldTotal, 30), 30);
  EXPECT_TRUE(std::filesystem::is_directory(document(kGoldTotal)));
  // One line for the read and one for the add.
  EXPECT_EQ(consoleLinesWith("cannot be read"), 2);
}

// A write cut off after its first byte, as a full disk or a kill would leave it.
class CutOffWrites {
 public:
  // By default the system ends a process that writes past its file size limit. Ignoring the signal
  // first makes the write fail with an error instead, which the code under test can handle.
  CutOffWrites() {
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit small = previous_;
    // Just the soft limit is lowered, since a process may raise that again up to the hard one
    // without special rights.
    small.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // The limit goes back before the signal handler; in the other order a write in between could end
  // the process.
  ~CutOffWrites() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }
  // A copy would put the limit and the handler back a second time, perhaps too early.
  CutOffWrites(const CutOffWrites&) = delete;
  CutOffWrites& operator=(const CutOffWrites&) = delete;

 private:
  rlimit previous_{};
  void (*handler_)(int) = nullptr;
};

TEST_F(StoredSettingsTest, AFailedWriteKeepsTheOldFileSaysSoAndPrintsOneLine) {
  put(kGoldTotal, "12");
  {
    // The limit holds for the whole process, so the block is kept short and ends before anything
    // is checked on disk.
    const CutOffWrites cutOff;
    EXPECT_FALSE(writeFile("99999", kGoldTotal));
    fst_setLocalNumData(kGoldTotal, 500);
  }
  // Writing straight into the old file would have left it empty or cut to one byte.
  EXPECT_EQ(contents(kGoldTotal), "12");
  // One line for each of the two failed writes.
  EXPECT_EQ(consoleLinesWith("Could not write the file p1_gold_total"), 2);
  EXPECT_EQ(fst_getLocalNumData(kGoldTotal), 12);
}

TEST_F(StoredSettingsTest, APasswordVerifiesOnlyItsOwnDigitsAndIsNeverStoredAsThem) {
  EXPECT_EQ(fst_getParentPassword(), std::nullopt);
  EXPECT_FALSE(fst_verifyParentPassword("1234"));
  // An empty password is refused before anything is written, so no file appears.
  EXPECT_FALSE(fst_setParentPassword(""));
  EXPECT_FALSE(exists(kParentPasswordFile));

  ASSERT_TRUE(fst_setParentPassword("482913"));
  const std::string record = contents(kParentPasswordFile).value();
  EXPECT_EQ(record.find("482913"), std::string::npos);
  // The record names its method and round count in front, so a reader can tell it from plain
  // digits.
  EXPECT_TRUE(record.starts_with("pbkdf2-sha256$180000$"));
  EXPECT_TRUE(fst_getParentPassword().has_value());
  EXPECT_TRUE(fst_verifyParentPassword("482913"));
  // Near misses: empty, last digit changed, one digit short, one digit too many.
  for (const char* wrong : {"", "482914", "48291", "4829130"}) EXPECT_FALSE(fst_verifyParentPassword(wrong)) << wrong;

  ASSERT_TRUE(fst_setParentPassword("482913"));
  EXPECT_NE(contents(kParentPasswordFile), record) << "every password gets a fresh salt";
}

TEST_F(StoredSettingsTest, AnOlderPlainPasswordLetsItsDigitsInAndIsThenHashed) {
  put(kParentPasswordFile, "123456");
  EXPECT_FALSE(fst_verifyParentPassword("654321"));
  // A wrong guess leaves the plain file as it was; the right one below is what replaces it with a
  // hash.
  EXPECT_EQ(contents(kParentPasswordFile), "123456");
  EXPECT_TRUE(fst_verifyParentPassword("123456"));
  EXPECT_TRUE(contents(kParentPasswordFile)->starts_with("pbkdf2-sha256$"));
  EXPECT_TRUE(fst_verifyParentPassword("123456"));
  EXPECT_FALSE(fst_verifyParentPassword("654321"));
}

TEST_F(StoredSettingsTest, BlanksAndLineEndsAroundAStoredPasswordAreNoPartOfIt) {
  ASSERT_TRUE(fst_setParentPassword("2580"));
  const std::string record = contents(kParentPasswordFile).value();
  for (const std::string& text :
       {std::string("1234\n"), std::string(" 1234 "), std::string("\r\n1234\r\n\t"), "\n" + record + "\r\n"}) {
    // A dollar sign marks the hashed record, made from 2580; the plain texts hold 1234.
    const std::string digits = text.find('$') == std::string::npos ? "1234" : "2580";
    put(kParentPasswordFile, text);
    EXPECT_TRUE(fst_getParentPassword().has_value());
    // The wrong digits go first, while the file is still as written: a right answer would replace
    // a plain one with its hash.
    EXPECT_FALSE(fst_verifyParentPassword(digits + "0"));
    EXPECT_TRUE(fst_verifyParentPassword(digits));
    EXPECT_TRUE(fst_verifyParentPassword(digits)) << "still, once hashed";
  }
}

TEST_F(StoredSettingsTest, APasswordFileThatHoldsNoPasswordIsNoneSoTheGrownUpsQuestionGuards) {
  // The shared tail of the record cases. Most rows put their own method and count in front of it,
  // so that the front part is what gets them refused.
  const std::string key = "$c2FsdHNhbHRzYWx0c2FsdA==$a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2U=";
  struct Case {
    std::string text;
    bool isSetAside;  // Blanks alone are left: there is nothing in them to keep.
  };
  // The text with a zero byte gives its length of 5, or it would end after 12, and it is split in
  // two so that the digits 34 are not read as part of the escape. The last row would be a good
  // record after trimming, so it shows that the size is judged with the blanks still there.
  const Case cases[] = {
      {"", false},
      {" \r\n", false},
      {"garbage", true},
      {"12 34", true},
      {std::string("12\0"
                   "34",
                   5),
       true},
      {"pbkdf2-sha256$abc" + key, true},
      {"pbkdf2-sha256$0" + key, true},
      {"pbkdf2-sha256$1000001" + key, true},  // Far beyond the count we write: every OK would freeze.
      {"pbkdf2-sha256$99999999999999999999" + key, true},
      {"pbkdf2-sha256$1000$!!!!$a2V5", true},
      {"md5$1000" + key, true},
      {std::string(kMaxPasswordFileBytes + 1, '7'), true},
      {"pbkdf2-sha256$1000" + key + std::string(kMaxPasswordFileBytes, ' '), true},
  };
  for (const Case& c : cases) {
    // Two of the texts are longer than the size limit, so the trace shows 40 characters at most.
    SCOPED_TRACE(c.text.substr(0, 40));
    put(kParentPasswordFile, c.text);
    EXPECT_EQ(fst_getParentPassword(), std::nullopt);
    for (const char* typed : {"", "0", "1234", "123456"}) EXPECT_FALSE(fst_verifyParentPassword(typed));
    if (c.isSetAside) {
      EXPECT_FALSE(exists(kParentPasswordFile));
      // The damaged text is kept whole under another name, which frees the real name for a new
      // password.
      EXPECT_EQ(contents(std::string(kParentPasswordFile) + ".damaged"), c.text);
      // Clears the copy so that the next case cannot pass on this one's leftovers.
      std::filesystem::remove(document(std::string(kParentPasswordFile) + ".damaged"));
    } else {
      EXPECT_EQ(contents(kParentPasswordFile), c.text);
    }
    ASSERT_TRUE(fst_setParentPassword("75"));  // A parent who then sets one is guarded by it again.
    EXPECT_TRUE(fst_verifyParentPassword("75"));
  }
}

TEST_F(StoredSettingsTest, AnUnreadablePasswordFileGuardsAndLetsNobodyIn) {
  makeUnreadable(kParentPasswordFile);
  // Unlike a damaged file, this one may hold a real password, so it counts as set. Treating it as
  // none would drop the guard whenever reading fails.
  EXPECT_TRUE(fst_getParentPassword().has_value());
  EXPECT_FALSE(fst_verifyParentPassword("123456"));
}

}  // namespace
}  // namespace qox
