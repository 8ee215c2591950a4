// Connect-the-pairs played by touches: reached from the hub's train, topics picked before the curtain, a whole board
// cleared with mistakes on the way, the gold and the word record it leaves, the hearts of a hint, and leaving at any
// moment.
#include <map>

#include "play/hub_fixture.hpp"
#include "tests/play/lesson_play.hpp"

namespace {

constexpr const char* kPairs = "src.unit.u_01_05_0108";
constexpr const char* kCard = "images/share/card_5.png";
constexpr const char* kClose = "qox/qox_images/x_.png";

class ConnectPairsPlay : public LessonPlay {
 protected:
  struct Card {
    Json box;
    std::string picture;  // With its tint, which tells the colour words apart.
  };

  // The cards that answer a touch, each with the picture on it.
  std::vector<Card> cards() {
    std::vector<Card> found;
    const Json objects = run("look")["objects"];
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
      if (objects[i].value("image", "") != kCard || !objects[i].value("touch", false)) continue;
      found.push_back({objects[i], objects[i + 1].value("image", "") + objects[i + 1]["tint"].dump()});
    }
    return found;
  }
  // The pairs of cards that show the same picture.
  std::vector<std::pair<Json, Json>> pairs() {
    std::map<std::string, std::vector<Json>> byPicture;
    for (const Card& card : cards()) byPicture[card.picture].push_back(card.box);
    std::vector<std::pair<Json, Json>> found;
    for (const auto& [picture, boxes] : byPicture) {
      if (boxes.size() == 2) found.push_back({boxes[0], boxes[1]});
    }
    return found;
  }

  Json textObject(const std::string& text) {
    const Json objects = run("look")["objects"];
    for (const Json& object : objects) {
      if (object.value("text", "") == text) return object;
    }
    ADD_FAILURE() << "no " << text;
    return Json{{"box", {0, 0, 0, 0}}};
  }
  // A topic's picture card lies above its label.
  void pick(const std::string& topic) {
    const Json label = textObject(topic);
    tapAt(midX(label), midY(label) - 100);
    wait(100);
  }
  void ok() {
    tap(textObject("OK"));
    wait(100);
  }
  // Picks the topics, turns the word card off when asked, and waits until every card has landed.
  void startBoard(const std::vector<std::string>& topics, bool showWord = true, bool fromTheHub = false) {
    if (fromTheHub) {
      fromHub("images/share/icon_u_01_05_0108.png");
      ASSERT_EQ(scene(), kPairs);
    } else {
      enter(kPairs);
    }
    for (const std::string& topic : topics) pick(topic);
    if (!showWord) tap(textObject("Show Word"));
    ok();
    // A fixed time, not a settle: the hearts' countdown is timed from the deal.
    wait(6000);
    ASSERT_EQ(cards().size(), 24u);
  }
  // Taps two cards; true when they connected, which says the word.
  bool connect(const Json& first, const Json& second) {
    takeSounds();
    tap(first);
    tap(second);
    wait(50);
    for (const std::string& sound : takeSounds()) {
      if (sound.starts_with("sounds/os/")) return true;
    }
    settle();  // A miss: the frames go.
    return false;
  }
  // Connects every pair a path joins, closing each word card, until the board is empty.
  int clearBoard() {
    int connected = 0;
    for (int sweep = 0; sweep < 40 && !cards().empty(); ++sweep) {
      bool any = false;
      for (const auto& [first, second] : pairs()) {
        if (!connect(first, second)) continue;
        ++connected;
        any = true;
        if (const auto close = findImage(kClose)) tap(*close);
        settle();  // The picture runs along its path.
        break;
      }
      if (!any) break;
    }
    return connected;
  }
  // The words heard so far, with their counts.
  std::map<std::string, long long> heardWords() {
    std::map<std::string, long long> words;
    const std::string text = document("recordWordEnglish_v1");
    if (text.empty()) return words;
    const Json record = Json::parse(text);
    for (const auto& [word, counts] : record.items()) {
      if (counts.is_object()) words[word] = counts.value("sound", 0LL);
    }
    return words;
  }
  bool shows(const std::string& image) {
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) {
      if (object.value("image", "") == image) return true;
    }
    return false;
  }
  int hearts() {
    int count = 0;
    const Json shown = run("look");
    for (const Json& object : shown["objects"])
      count += object.value("image", "").starts_with("images/share/love_128_");
    return count;
  }
  void slideBack() {
    run("down 99 66");
    for (int x = 110; x <= 480; x += 20) run("move " + std::to_string(x) + " 66"), wait(16);
    run("up 480 66");
  }
};

TEST_F(ConnectPairsPlay, ThePickerWantsATopicAndOffersEveryOne) {
  enter(kPairs);
  takeSounds();
  ok();
  EXPECT_TRUE(std::ranges::count(takeSounds(), "sounds/se/blip04.mp3"));
  EXPECT_TRUE(showsText("Choose at least one."));
  EXPECT_TRUE(showsText("SHAPES")) << "the picker stays";
  EXPECT_TRUE(cards().empty());
}

TEST_F(ConnectPairsPlay, AWholeBoardWithMistakesPaysFortyTwoGoldAndCountsEveryWordOnce) {
  startBoard({"SHAPES"}, true, true);

  // Two different pictures: both shake and nothing is paid or counted.
  const std::vector<Card> all = cards();
  const auto stranger = std::ranges::find_if(all, [&](const Card& card) { return card.picture != all[0].picture; });
  ASSERT_NE(stranger, all.end());
  EXPECT_FALSE(connect(all[0].box, stranger->box));
  EXPECT_EQ(gold(), 0);
  EXPECT_TRUE(heardWords().empty());

  // The first pair opens the word card; its gold follows the run the picture makes once the card is closed.
  std::optional<std::pair<Json, Json>> joined;
  for (const auto& pair : pairs()) {
    if (connect(pair.first, pair.second)) {
      joined = pair;
      break;
    }
  }
  ASSERT_TRUE(joined);
  settle();
  const auto close = findImage(kClose);
  ASSERT_TRUE(close) << "the word card is open";
  EXPECT_EQ(gold(), 0);
  tap(*close);
  settle();  // The picture runs along its path, and only then pays.
  EXPECT_EQ(gold(), 2);

  EXPECT_EQ(clearBoard(), 11);
  settle();
  EXPECT_EQ(gold(), 42) << "two a pair and eighteen for the board, each once";
  const auto words = heardWords();
  EXPECT_EQ(words.size(), 12u);
  for (const auto& [word, count] : words) EXPECT_EQ(count, 1) << word;
  EXPECT_TRUE(shows("images/share/nice_1.png")) << "the celebration";

  // After the celebration the next board is dealt from the same topics.
  for (int tries = 0; tries < 30 && cards().size() < 24; ++tries) wait(1000);
  EXPECT_EQ(cards().size(), 24u);
  EXPECT_EQ(gold(), 42);
}

TEST_F(ConnectPairsPlay, AfterFifteenSecondsWithoutAPairHeartsMarkOne) {
  startBoard({"NUMBERS"});
  wait(8400);  // 14.5 s after the deal, with which the countdown started.
  EXPECT_EQ(hearts(), 0);
  wait(1000);
  EXPECT_GT(hearts(), 0);

  // A connected pair starts the fifteen seconds again.
  wait(4000);
  for (const auto& [first, second] : pairs()) {
    if (connect(first, second)) break;
  }
  if (const auto close = findImage(kClose)) tap(*close);
  wait(12000);
  EXPECT_EQ(hearts(), 0);
}

// Back while the picker shows and while the cards fall; a jump away while a picture runs along its path, while the
// word card is open and during the celebration: the screen it came from is as it was, and a pair whose run was cut
// short pays nothing.
TEST_F(ConnectPairsPlay, LeavingAtAnyMomentLeavesNothingRunning) {
  enter(kAside);
  const Json before = running();
  auto leave = [&](bool slide) {
    if (slide) {
      slideBack();
    } else {
      run(std::string("goto ") + kAside);
    }
    settleAll();  // What was set off on the stage may run out, but nothing of it may stay.
    EXPECT_EQ(scene(), kAside);
    EXPECT_EQ(running(), before);
  };

  enter(kPairs);
  leave(true);

  enter(kPairs);
  pick("SHAPES");
  ok();
  wait(1500);
  leave(true);

  startBoard({"SHAPES"}, false);
  for (const auto& [first, second] : pairs()) {
    takeSounds();
    tap(first);
    tap(second);
    wait(17);  // The word is heard as the next frame starts.
    if (std::ranges::any_of(takeSounds(), [](const std::string& s) { return s.starts_with("sounds/os/"); })) break;
    settle();
  }
  leave(false);
  EXPECT_EQ(gold(), 0) << "the run was cut short";

  startBoard({"SHAPES"});
  for (const auto& [first, second] : pairs()) {
    if (connect(first, second)) break;
  }
  ASSERT_TRUE(findImage(kClose));
  leave(false);

  startBoard({"SHAPES"});
  clearBoard();
  settle();  // The last picture's run and the board's end.
  leave(false);
  EXPECT_EQ(gold(), 42);
}

}  // namespace

namespace hub_play {
namespace {

TEST_F(HubPlay, TheLastCarOfTheTrainOpensConnectThePairs) {
  open();
  const std::string_view car = "images/share/icon_u_01_05_0108.png";
  for (int presses = 0; presses < 12 && !findImage(car); ++presses) pushTrain();
  ASSERT_TRUE(findImage(car));
  tapImage(car, kSettle, 0.5, 0.25);
  closeAdvert();
  EXPECT_EQ(settle()["scene"], kPairs);
  EXPECT_TRUE(shows("Show Word"));
}

}  // namespace
}  // namespace hub_play
