/*
 * Drives the two gates a grown-up passes by tapping the digit pictures on screen: a challenge with
 * a generated code, and a pad that asks for a stored password. showParentGate picks the pad when a
 * password is stored and the challenge when there is none, so a test stores its password before
 * opening the gate. The fixture's counters record which callbacks ran and how many touch events
 * got past a panel.
 */
#include <set>

#include "qox/interfaces/share_interface_api/parent_gate.hpp"
#include "qox/interfaces/share_interface_api/password_pad.hpp"
#include "qox/kit/kit_fixture.hpp"
#include "qox/storage/parent_password.hpp"

namespace qox {
namespace {

class ParentGateTest : public KitTest {
 protected:
  // What lies under a panel, counting every touch that reaches it.
  void coverTheScreen() {
    newRect(stage(), actualW, actualH).at(centerX, centerY).onTouch([this](const TouchEvent&) {
      ++touchesBehind;
      return kConsume;
    });
  }
  // The challenge repeats its digits on the keys after the tenth, so a picture can be shown more
  // than once and the first is tapped. With no such picture shown, at(0) throws and the test
  // fails.
  void typeDigit(int digit) { tap(shownPictures(fmt::format("num_7_{}.png", digit)).at(0)); }
  void type(std::string_view digits) {
    for (const char digit : digits) typeDigit(digit - '0');
  }
  // The challenge as a grown-up reads it: the digits that its words name.
  static std::string readChallenge(const std::string& code) {
    std::string words;
    for (const char digit : code) words += (words.empty() ? "" : " ") + std::string(digitName(digit - '0'));
    return words;
  }

  // Counts events, not taps: a press and its lift are two.
  int touchesBehind = 0;
  int completed = 0;
  int closed = 0;
};

TEST_F(ParentGateTest, TheChallengePassesOnTheSixthDigitOfItsCodeAndNothingBehindHearsATouch) {
  coverTheScreen();
  const auto gate = sia_show_for_grown_ups({.onComplete = [this] { ++completed; }});
  EXPECT_TRUE(shownPictures("x.png").empty());  // Without a close key it can only be passed.
  // A set drops repeats, so a size of six means the code holds six different digits.
  std::set<char> digits(gate->code().begin(), gate->code().end());
  EXPECT_EQ(digits.size(), 6u);
  tapAt({screenLeft + 5, screenTop + 5});
  tapAt({screenRight - 5, screenBottom - 5});
  // Five of the six digits must not complete anything; the sixth does so by itself, with no
  // confirming key.
  type(gate->code().substr(0, 5));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(touchesBehind, 0);
  type(gate->code().substr(5));  // The finger lifts from what lies behind, once the gate has gone.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(gate);
}

TEST_F(ParentGateTest, AWrongDigitFirstKeepsItShutUntilTheEntryIsMended) {
  const auto gate = sia_show_for_grown_ups({.onComplete = [this] { ++completed; }});
  const std::string code = gate->code();
  EXPECT_TRUE(shownPictures("arrow_1.png").empty()) << "hidden while nothing is typed";
  // Finds the lowest digit that the code lacks, for instance 6 for 012345. The loop needs no upper
  // bound because six digits leave at least four unused.
  const int wrong = [&] {
    for (int digit = 0;; ++digit) {
      if (code.find(static_cast<char>('0' + digit)) == std::string::npos) return digit;
    }
  }();
  typeDigit(wrong);
  // Seven digits are now typed and the last six are the code, which shows that the whole entry is
  // compared and not its tail.
  type(code);
  EXPECT_EQ(completed, 0);
  // The entry grows from seven to eight, and the 2 is dropped.
  type("12");  // Nine would be one too many.
  EXPECT_EQ(gate->entry().size(), GrownUpsGate::kMaxEntry);
  // One press takes off one digit, so kMaxEntry presses empty a full entry and the key hides
  // again.
  for (std::size_t i = 0; i < GrownUpsGate::kMaxEntry; ++i) tap(picture("arrow_1.png"));
  EXPECT_TRUE(shownPictures("arrow_1.png").empty());
  type(code);
  EXPECT_EQ(completed, 1);
}

TEST_F(ParentGateTest, ThePadIsShuffledApartFromTheCodeAndHoldsEveryDigit) {
  int answersInKeyOrder = 0;
  for (int round = 0; round < 20; ++round) {
    const auto gate = sia_show_for_grown_ups();
    std::string firstSix;
    std::set<int> onKeys;
    for (int key = 1; key <= GrownUpsGate::kKeys; ++key) {
      if (key <= 6) firstSix += static_cast<char>('0' + gate->keyDigit(key));
      if (key <= 10) onKeys.insert(gate->keyDigit(key));
      // The keys after the tenth repeat the first ten in order: key 11 carries the digit of key 1.
      if (key > 10) {
        EXPECT_EQ(gate->keyDigit(key), gate->keyDigit(key - 10));
      }
    }
    EXPECT_EQ(onKeys.size(), 10u);
    // Adds one when the first six keys happen to spell the code. One such match in twenty rounds
    // is put down to chance; two would suggest that the pad gives the answer away.
    answersInKeyOrder += firstSix == gate->code();
    gate.remove();
  }
  EXPECT_LT(answersInKeyOrder, 2);
}

TEST_F(ParentGateTest, WithNoPasswordTheGateIsTheChallengeWithACloseKey) {
  const Group gate = showParentGate([this] { ++completed; }, [this] { ++closed; });
  EXPECT_TRUE(widgetOf<GrownUpsGate>(gate));
  tap(picture("x.png"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(gate);
}

TEST_F(ParentGateTest, ThePasswordPadOpensOnTheRightDigitsAndKeepsThemToItself) {
  ASSERT_TRUE(fst_setParentPassword("2468"));
  coverTheScreen();
  const Group pad = showParentGate([this] {
    // Checked inside the callback, because after the tap it would be too late to tell whether the
    // pad went before or after the call.
    EXPECT_TRUE(shownPictures("btn_48.png").empty()) << "the pad goes before the way opens";
    ++completed;
  });
  ASSERT_TRUE(widgetOf<PasswordPad>(pad));
  // The last digit is wrong, and the pad shows one star for each digit typed. The delete key then
  // leaves "246" to be refused.
  type("2461");
  EXPECT_TRUE(text("****"));
  tap(picture("arrow_1.png"));
  tap(picture("btn_48.png"));  // "246" is refused, and stays typed.
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(text("***"));
  // Completes "246" to "2468", which works only if the refused entry was kept.
  typeDigit(8);
  tapAt({screenLeft + 5, centerY});
  EXPECT_EQ(touchesBehind, 0);
  tap(picture("btn_48.png"));
  EXPECT_EQ(completed, 1);

  for (const std::string& line : fake.console) EXPECT_EQ(line.find("2468"), std::string::npos) << line;
  for (const auto& file : std::filesystem::recursive_directory_iterator(fake.folder)) {  // Every folder the app has.
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path(), std::ios::binary);
    // Reads the whole file as raw bytes, so the digits would be found in a file of whatever
    // format.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.find("2468"), std::string::npos) << file.path();
  }
}

TEST_F(ParentGateTest, ThePadTakesSixDigitsAndAnEmptyEntryNeverOpensIt) {
  ASSERT_TRUE(fst_setParentPassword("1"));
  const auto pad = sia_show_inputNumPassword({.onComplete = [this] { ++completed; }});
  // With nothing typed, the confirming key must not count as a match.
  tap(picture("btn_48.png"));
  EXPECT_EQ(completed, 0);
  // Seven digits are typed and the seventh is ignored, leaving six stars.
  type("1111111");
  EXPECT_EQ(pad->typedCount(), PasswordPad::kMaxDigits);
  EXPECT_TRUE(text("******"));
}

TEST_F(ParentGateTest, ThePromptFollowsTheLanguageAndFallsBackToEnglish) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en", "Please enter password."}, {"cn", "请输入密码"}, {"tw", "請輸入密碼"}, {"fr", "Please enter password."}};
  for (const auto& [code, prompt] : cases) {
    // The language is set before the pad is built; "fr" has no prompt of its own here and gets the
    // English one.
    gV.languageCode = code;
    const auto pad = sia_show_inputNumPassword();
    EXPECT_TRUE(text(prompt)) << code;
    // Removed so that the next lookup cannot find the prompt of this round, as "en" and "fr" share
    // theirs.
    pad.remove();
  }
}

}  // namespace
}  // namespace qox
