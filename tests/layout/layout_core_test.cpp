#include "layout/layout_core.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace layout {
namespace {

using nlohmann::json;

const Box kScreen{0, 0, 960, 640};

json picture(const std::string& path, std::vector<double> box, std::vector<int> takers = {}) {
  json object = {{"image", path}, {"shape", "shape"}, {"box", box}, {"alpha", 1.0}, {"tint", {1, 1, 1, 1}}};
  if (!takers.empty()) object["takers"] = takers;
  return object;
}
json text(const std::string& words, std::vector<double> box, std::vector<double> tint = {1, 1, 1, 1}) {
  return {{"text", words}, {"box", box}, {"alpha", 1.0}, {"tint", tint}, {"lines", 1}};
}

std::vector<std::string> objects(const std::vector<Finding>& findings) {
  std::vector<std::string> names;
  for (const Finding& finding : findings) names.push_back(finding.kind + ": " + finding.object);
  return names;
}

// A carriage (its picture and its frame one button) with a see-through arrow over its lower part, a button beside it
// that only touches the arrow, a label inside its own button, and everything beneath a modal shade.
TEST(LayoutCore, AnObjectOnTopTakesTheTapsOfWhatItCovers) {
  const json look = {
      picture("button_under_shade.png", {0, 0, 100, 100}, {9}), picture("carriage.png", {700, 150, 950, 600}, {1}),
      picture("frame.png", {710, 160, 940, 360}, {1}),          picture("neighbour.png", {600, 150, 700, 600}, {2}),
      picture("arrow.png", {820, 270, 910, 370}, {3}),          text("Go", {620, 300, 680, 340}),
  };
  std::vector<Thing> things = thingsOf(look);
  things[5].takers = {4, 2};  // The label's own listener, inside the neighbour's.
  EXPECT_EQ(objects(stolenTouches(things, kScreen)), std::vector<std::string>{"touch: carriage.png under arrow.png"});

  json shaded = look;
  shaded.push_back({{"shape", "rect"}, {"box", {0, 0, 960, 640}}, {"alpha", 1.0}, {"tint", {0, 0, 0, 0.6}}});
  shaded.push_back(picture("gate.png", {300, 100, 660, 540}, {5}));
  shaded.push_back(picture("gate_key.png", {320, 120, 380, 180}, {6}));
  EXPECT_TRUE(stolenTouches(thingsOf(shaded), kScreen).empty()) << "nothing beneath a shade is meant to be touched";
}

// Balloons drifting past one another are in play: what moved since a moment before is not judged.
TEST(LayoutCore, PiecesInMotionAreNotJudged) {
  const json before = {picture("balloon.png", {100, 100, 200, 200}, {1}),
                       picture("balloon.png", {300, 100, 400, 200}, {2})};
  const json now = {picture("balloon.png", {100, 100, 200, 200}, {1}),
                    picture("balloon.png", {150, 100, 250, 200}, {2})};
  std::vector<Thing> things = thingsOf(now);
  EXPECT_EQ(stolenTouches(things, kScreen).size(), 1u);
  markMoving(things, thingsOf(before));
  EXPECT_FALSE(things[0].isMoving);
  EXPECT_TRUE(things[1].isMoving);
  EXPECT_TRUE(stolenTouches(things, kScreen).empty());
}

// Judged by what is drawn: of two round balloons side by side each tap goes to the balloon seen there, but a square's
// see-through half over a button, and an invisible blocker over a card, take the taps of what a child sees.
TEST(LayoutCore, TouchIsJudgedByWhatIsSeenWhereItIsDrawn) {
  Picture round{.width = 20, .height = 20, .rgba = std::vector<std::uint8_t>(20 * 20 * 4, 255)};
  Picture leftHalf = round;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool isOut = (x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) > 100;
      round.rgba[4 * (y * 20 + x) + 3] = isOut ? 0 : 255;
      leftHalf.rgba[4 * (y * 20 + x) + 3] = x < 10 ? 255 : 0;
    }
  }
  Pictures pictures([&](const std::string& path) -> std::optional<Picture> {
    if (path.starts_with("balloon")) return round;
    if (path == "arrow.png") return leftHalf;
    return std::nullopt;  // Judged by its box.
  });
  json blocker = {{"shape", "rect"}, {"box", {600, 0, 960, 300}}, {"alpha", 0.001}, {"tint", {1, 1, 1, 1}}};
  blocker["takers"] = {6};
  const json look = {
      picture("balloon_a.png", {100, 100, 200, 200}, {1}), picture("balloon_b.png", {185, 100, 285, 200}, {2}),
      picture("button.png", {300, 100, 400, 200}, {4}),    picture("arrow.png", {250, 100, 350, 200}, {5}),
      picture("card.png", {700, 100, 800, 200}, {7}),      blocker};
  const std::vector<Thing> things = thingsOf(look);
  EXPECT_EQ(objects(stolenTouches(things, kScreen, &pictures)),
            (std::vector<std::string>{"touch: button.png under arrow.png", "touch: card.png under rect"}));
  EXPECT_EQ(objects(stolenTouches(things, kScreen)).front(), "touch: balloon_a.png under balloon_b.png")
      << "by boxes, a balloon's corner covers the one beneath";
}

// An invisible oval that takes the touches of a balloon's body: where only the corner of its box lies over the
// letter of a balloon beside it, that letter keeps its taps; a plain box there takes them.
TEST(LayoutCore, AnOvalThatTakesTouchesInsideItsOutlineLeavesItsBoxsCornersBe) {
  Pictures pictures([](const std::string&) { return std::nullopt; });
  json body = {{"shape", "circle"}, {"box", {190, 190, 390, 390}}, {"alpha", 0.0}, {"tint", {1, 1, 1, 1}}};
  body["takers"] = {2};
  body["roundHit"] = true;
  const json look = {picture("az_l_3_1.png", {170, 170, 210, 210}, {1}), body};
  EXPECT_TRUE(stolenTouches(thingsOf(look), kScreen, &pictures).empty());
  json boxed = look;
  boxed[1].erase("roundHit");
  EXPECT_EQ(objects(stolenTouches(thingsOf(boxed), kScreen, &pictures)),
            std::vector<std::string>{"touch: az_l_3_1.png under circle"});
  boxed[1]["turn"] = 30.0;
  boxed[1]["roundHit"] = true;
  EXPECT_EQ(stolenTouches(thingsOf(boxed), kScreen, &pictures).size(), 1u) << "a turned oval is judged by its box";
}

TEST(LayoutCore, ATextIsCutByTheScreenItsBoardOrAClipThroughALine) {
  json cutByBoard = text("SETTINGS", {100, 10, 300, 60});
  cutByBoard["panel"] = {120, 0, 280, 70};
  json insideBoard = text("OK", {130, 10, 270, 60});
  insideBoard["panel"] = {120, 0, 280, 70};
  json page = text("one\ntwo\nthree\nfour", {100, 200, 500, 400});  // Four lines of 50.
  page["lines"] = 4;
  page["clip"] = {100, 100, 500, 325};  // Halfway through the third line.
  json scrolled = page;
  scrolled["text"] = "five\nsix\nseven\neight";
  scrolled["clip"] = {100, 100, 500, 300};  // Between the second and the third.
  json gone = text("far", {100, 600, 200, 640});
  gone["clip"] = {100, 100, 500, 325};
  const json look = {text("Off the edge", {900, 10, 1000, 50}), cutByBoard, insideBoard, page, scrolled, gone};
  EXPECT_EQ(objects(cutTexts(thingsOf(look), kScreen)),
            (std::vector<std::string>{"cut: \"Off the edge\"", "cut: \"SETTINGS\"", "cut: \"one\""}));
}

// A word of letter pictures on a card, its last letters beyond the clip of the scroll view; and one whole.
TEST(LayoutCore, AWordOfLetterPicturesIsCutWhenOneOfItsLettersIs) {
  json look = json::array();
  const std::pair<int, double> shapes[] = {{19, 880}, {8, 910}, {1, 940}, {16, 970}};  // S H A P, 30 apart.
  for (const auto& [number, left] : shapes) {
    json letter = picture(fmt::format("qox/qox_images/az_u_1_{}.png", number), {left, 460, left + 28, 500});
    letter["clip"] = {0, 0, 960, 560};
    look.push_back(letter);
  }
  for (const auto& [number, left] : shapes) {
    look.push_back(picture(fmt::format("qox/qox_images/az_l_1_{}.png", number), {left - 500, 460, left - 472, 500}));
  }
  const std::vector<Finding> found = cutTexts(thingsOf(look), kScreen);
  EXPECT_EQ(objects(found), std::vector<std::string>{"cut: \"SHAP\""});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].figures.find("A its clip cuts it"), std::string::npos) << found[0].figures;
}

// A wooden board of 60 by 40 pixels drawn at ten times that: a frame 4 pixels wide and a divider across it at rows 14
// and 15, which part its face into a narrow shelf above and a deep one below. Whatever stands on it is judged against
// the shelf under its middle.
TEST(LayoutCore, WhatStandsOnAFramedBoardStaysOnItsFaceClearOfTheWood) {
  Picture board{.width = 60, .height = 40, .rgba = std::vector<std::uint8_t>(60 * 40 * 4, 255)};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      std::uint8_t* pixel = &board.rgba[4 * (y * 60 + x)];
      const bool isWood = x < 4 || x >= 56 || y < 4 || y >= 36;
      const bool isDivider = y == 14 || y == 15;
      const std::uint8_t face[] = {240, 200, 140}, wood[] = {150, 90, 40}, divider[] = {205, 160, 100};
      std::copy_n(isWood ? wood : isDivider ? divider : face, 3, pixel);
    }
  }
  const auto on = [](json object, const std::string& boardName) {
    object["panel"] = {100, 100, 700, 500};
    object["panelImage"] = "images/share/" + boardName;
    return object;
  };
  const auto look = [&](const std::string& boardName) {
    return json{on(text("Inside", {150, 150, 400, 190}), boardName),
                on(text("Over the frame", {110, 160, 400, 200}), boardName),
                on(text("Over the shelf", {150, 210, 400, 260}), boardName),
                on(text("Lower shelf", {150, 320, 400, 380}), boardName),
                on(picture("qox/qox_images/num_7_1.png", {600, 150, 655, 230}), boardName),
                on(picture("qox/qox_images/num_7_2.png", {600, 330, 680, 450}), boardName)};
  };
  int loads = 0;
  Pictures faces([&](const std::string& path) -> std::optional<Picture> {
    ++loads;
    EXPECT_EQ(path, "images/share/bg_simple_wood_8.png");
    return board;
  });
  std::vector<Thing> framed = thingsOf(look("bg_simple_wood_8.png"));
  faces.findFaces(framed);
  EXPECT_EQ(loads, 1);
  ASSERT_TRUE(framed[0].face);
  EXPECT_NEAR(framed[0].face->xMin, 140, 1e-9);
  EXPECT_NEAR(framed[0].face->yMax, 240, 1e-9);
  EXPECT_EQ(objects(cutTexts(framed, kScreen)),
            (std::vector<std::string>{"cut: \"Over the frame\"", "cut: \"Over the shelf\"", "cut: \"2\""}));

  // A board that is not framed stands on its whole box, and the face is found in a mirrored board's own pixels.
  std::vector<Thing> plain = thingsOf(look("btn_wood_4.png"));
  faces.findFaces(plain);
  EXPECT_TRUE(cutTexts(plain, kScreen).empty());
  std::vector<Thing> mirrored =
      thingsOf(json::array({on(text("Right", {600, 150, 650, 200}), "bg_simple_wood_8.png")}));
  mirrored[0].isPanelMirroredAcross = mirrored[0].isPanelMirroredDown = true;
  faces.findFaces(mirrored);
  ASSERT_TRUE(mirrored[0].face);
  EXPECT_NEAR(mirrored[0].face->yMax, 340, 1e-9);  // Drawn upside down, the deep shelf is the upper one.
}

TEST(LayoutCore, ContrastIsTheStandardRatioOfRelativeLuminances) {
  EXPECT_NEAR(contrast({1, 1, 1}, {0, 0, 0}), 21, 1e-9);
  EXPECT_NEAR(contrast({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}), 1, 1e-9);
  EXPECT_NEAR(contrast({1, 1, 1}, {118 / 255.0, 118 / 255.0, 118 / 255.0}), 4.54, 0.01);  // #767676 on white.
  EXPECT_NEAR(luminance({1, 0, 0}), 0.2126, 1e-9);
}

// White on a light grey backdrop is faint, and white at half alpha on black is read as the grey it is drawn as.
TEST(LayoutCore, AFaintTextIsFoundFromTheBackdropUnderIt) {
  Picture backdrop{.width = 96, .height = 64, .rgba = std::vector<std::uint8_t>(96 * 64 * 4, 255)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 48; ++x) {
      std::uint8_t* pixel = &backdrop.rgba[4 * (y * 96 + x)];
      pixel[0] = pixel[1] = pixel[2] = 0;  // A black left half.
    }
    for (int x = 48; x < 96; ++x) backdrop.rgba[4 * (y * 96 + x) + 0] = 200;  // A pale pink right half.
  }
  const Box screen{0, 0, 960, 640};
  json half = text("half", {0, 0, 400, 300});
  half["alpha"] = 0.5;
  const json look = {text("bold", {0, 320, 400, 600}), half, text("pale", {500, 0, 900, 600}),
                     text("dark", {500, 320, 900, 600}, {0, 0, 0, 1})};
  const std::vector<Thing> things = thingsOf(look);
  EXPECT_NEAR(*textContrast(things[0], backdrop, screen), 21, 1e-6);
  EXPECT_NEAR(*textContrast(things[1], backdrop, screen), contrast({0.5, 0.5, 0.5}, {0, 0, 0}), 1e-6);
  EXPECT_EQ(objects(faintTexts(things, backdrop, screen)), std::vector<std::string>{"contrast: \"pale\""});
}

TEST(LayoutCore, TheListHasOneFindingALineAndSaysWhichLinesItCannotRead) {
  std::vector<std::string> complaints;
  const std::vector<Listed> listed = parseList(
      "# screen | shape | kind | object | reason\n"
      "\n"
      "hub | 960x640 | touch | train_3.png under arrow_30.png | open\n"
      "hub | 960x640 | cut | \"SHAPES\"\n"
      "  consent | 1386x640 | cut | \"1. What the app keeps\" | open  \n",
      complaints);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].key(), "hub | 960x640 | touch | train_3.png under arrow_30.png");
  EXPECT_EQ(listed[1].object, "\"1. What the app keeps\"");
  EXPECT_EQ(listed[1].reason, "open");
  EXPECT_EQ(listed[1].line, 5);
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_NE(complaints[0].find("line 4"), std::string::npos);
}

}  // namespace
}  // namespace layout
