/*
 * Checks text built from pictures: words made of letter images, padded numbers, and the reading
 * that lights up a word letter by letter. The picture names and anchors show which image was
 * chosen and how it sits on the line. Readings run on timers under a tag, so the tests move time
 * on and look at the tint of the letters in between. A finished reading also adds to the word's
 * count in the record file.
 */
#include "qox/globals/fun/audio_play.hpp"
#include "qox/interfaces/share_interface_api/glyph_number.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "qox/kit/kit_fixture.hpp"
#include "qox/storage/word_record.hpp"

namespace qox {
namespace {

class GlyphsTest : public KitTest {
 protected:
  static std::vector<std::string> pictureNames(const GlyphWord& word) {
    std::vector<std::string> names;
    for (const GlyphLetter& letter : word.t_g_letter) {
      const std::string path = letter.img_.imagePath();
      // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps to
      // 0, which keeps the whole name.
      names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  }
  static bool isRed(const GlyphLetter& letter) { return letter.img_.fillColor() == _R_; }
};

TEST_F(GlyphsTest, WordsAreDrawnFromLetterPicturesAndSkipWhatHasNone) {
  const GlyphWord title = sia_make_words("FOR GROWN UPS");
  EXPECT_EQ(title.t_g_letter.size(), 13u);
  // Spaces are letters too, with a picture of their own: "FOR" takes indexes 0 to 2 and the space
  // index 3. F is the sixth letter, hence the 6 in the next name.
  EXPECT_EQ(pictureNames(title)[3], "space_1.png");
  EXPECT_EQ(pictureNames(title)[0], "az_u_1_6.png");
  const GlyphWord prompt = sia_make_words("To access, please enter the numbers");
  EXPECT_EQ(prompt.t_g_letter.size(), 34u);  // All but the comma.
  // The word keeps its full text, although the comma has no picture.
  EXPECT_EQ(prompt.words, "To access, please enter the numbers");
  EXPECT_FALSE(sia_make_letter("7"));
  EXPECT_FALSE(sia_make_letter(","));
}

TEST_F(GlyphsTest, LettersStandOnOneBaselineTailsBelowIt) {
  const GlyphWord word = sia_make_words("jump");
  // Each letter stands at y 0 and its anchor sets how much hangs below. The j, 60 high with anchor
  // 0.77, has 13.8 units under the line; u and m rest on it with their bottom edge.
  const std::vector<double> baselines = {0.77, 1, 1, 0.7};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(word.t_g_letter[i].anchor().y, baselines[i]);
  for (const GlyphLetter& letter : word.t_g_letter) EXPECT_DOUBLE_EQ(letter.y(), 0);
  // Neighbours nearly touch: (50 + 50) x 0.54 + 6 apart at scale 1.
  EXPECT_DOUBLE_EQ(word.t_g_letter[1].x() - word.t_g_letter[0].x(), 60);
}

TEST_F(GlyphsTest, NumbersAreClampedAndPaddedToTheirMaximumsDigits) {
  struct Case {
    double value;
    int maximum;
    std::string shown;
  };
  // The value is held between 0 and the maximum, then padded to the maximum's number of digits: 7
  // of 999 gives "007", and 75 of 60 gives "60".
  for (const Case& c : std::vector<Case>{{7, 999, "007"},
                                         {1000, 999, "999"},
                                         {-5, 999, "000"},
                                         {0, 99999, "00000"},
                                         {30, 60, "30"},
                                         {75, 60, "60"}}) {
    const auto number = sia_make_nums({.value = c.value, .maximum = c.maximum});
    EXPECT_EQ(number->shown(), c.shown) << c.value;
    number.remove();
  }
}

TEST_F(GlyphsTest, ANewNumberRoundsHalfUpAndTakesTheLastTint) {
  const auto number = sia_make_nums({.value = 3});
  EXPECT_EQ(number->t_g_num().front().child(0).fillColor(), _W_);
  // Tinted before the number changes, so the digits shown afterwards prove that the tint is
  // carried over.
  number.setFillColor(_G_);
  // A half goes up, so 7.5 becomes 8 both in the pictures and in number().
  number->fun_set_num(7.5);
  EXPECT_EQ(number->shown(), "008");
  EXPECT_EQ(number->number(), 8);
  for (const Group& digit : number->t_g_num()) EXPECT_EQ(digit.child(0).fillColor(), _G_);
}

TEST_F(GlyphsTest, ReadingAWordMarksEachLetterInTurnThenCountsTheWordOnce) {
  fake.audio.soundSeconds[std::string(kTapSound)] = 0.2;
  const GlyphWord word = sia_make_words("cat");
  int each = 0, done = 0;
  sia_playWordLetter({.target = word, .tag = "lesson", .onEach = [&] { ++each; }, .onComplete = [&] { ++done; }});
  for (int letter = 0; letter < 3; ++letter) {
    // Looks at 0.5, 1.5 and 2.5 seconds, and each time exactly one letter may be red.
    wait(letter == 0 ? 500ms : 1000ms);  // Halfway through each letter's second.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(isRed(word.t_g_letter[i]), i == letter) << letter;
  }
  wait(400ms);
  EXPECT_EQ(done, 0);  // The word comes a second after the last letter.
  // Passes from 2.9 to 3.15 seconds, across the moment at 3 seconds when the word itself is
  // played.
  wait(250ms);
  EXPECT_EQ(each, 3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(isRed(word.t_g_letter[2]));
  EXPECT_EQ(fake.audio.voices.size(), 4u);  // Three letters and the word (each the tap sound here, played once).
  EXPECT_NE(contents(kWordRecordFile).value_or("").find(R"("cat":{"sound":1})"), std::string::npos);
}

TEST_F(GlyphsTest, StartingAReadingStopsEverythingElseUnderItsTag) {
  int other = 0;
  // Due at 500 ms under the same tag, so it would run during the reading if starting that did not
  // cancel it.
  stage().after(
      500ms, [&] { ++other; }, "lesson");
  const GlyphWord word = sia_make_words("ab");
  sia_playWordLetter({.target = word, .tag = "lesson"});
  wait(3s);
  EXPECT_EQ(other, 0);
  // The first reading has run to its end, so finishing this one would raise the count to 2.
  sia_playWordLetter({.target = word, .tag = "lesson"});
  word.remove();
  wait(3s);  // A reading dies with its word.
  EXPECT_FALSE(contents(kWordRecordFile).value_or("").find(R"("ab":{"sound":2})") != std::string::npos);
}

}  // namespace
}  // namespace qox
