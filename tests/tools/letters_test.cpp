// Looks at the tracing resources as the tracing board reads them: the indexes, the stroke files and the letter
// pictures that give the strokes their frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/json.hpp"
#include "tools/baker/surface.hpp"
#include "tools/letters/layout.hpp"
#include "tools/letters/strokes.hpp"

namespace letters {
namespace {

namespace fs = std::filesystem;

fs::path resources() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? fs::path(folder) : fs::path("resources");
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> characters() {
  std::vector<std::string> texts;
  for (char c = 'A'; c <= 'Z'; ++c) texts.emplace_back(1, c);
  for (char c = 'a'; c <= 'z'; ++c) texts.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) texts.emplace_back(1, c);
  return texts;
}

// The names of a character's strokes, found as the board finds them: the first run of names that begin with it.
std::vector<std::string> strokeNames(const engine::Json& index, const std::string& text) {
  std::vector<std::string> names;
  for (const auto& entry : index) {
    const std::string name = entry.get<std::string>();
    if (name.compare(0, text.size(), text) == 0)
      names.push_back(name);
    else if (!names.empty())
      break;
  }
  return names;
}

TEST(Strokes, EveryFileIsLaidOutAsTheStrokeToolWritesIt) {
  const std::regex pointLine(R"(\t\{"x":-?(0|[1-9]\d*)(\.[1-9])?,\t\t"y":-?(0|[1-9]\d*)(\.[1-9])?\},)");
  int files = 0;
  for (const StrokeClass& strokeClass : strokeClasses()) {
    for (const auto& entry : fs::directory_iterator(resources() / strokeClass.folder)) {
      if (entry.path().filename() == strokeClass.index) continue;
      SCOPED_TRACE(entry.path().string());
      ++files;
      const std::string text = readText(entry.path());
      ASSERT_TRUE(text.starts_with("[\n") && text.ends_with("\n]\n"));
      std::istringstream lines(text.substr(2, text.size() - 4));
      int points = 0;
      for (std::string line; std::getline(lines, line); ++points)
        ASSERT_TRUE(std::regex_match(line, pointLine)) << "line " << points + 2 << ": " << line;
      EXPECT_GE(points, 2);
      auto parsed = engine::parseJson(text);
      ASSERT_TRUE(parsed && parsed->is_array());
      EXPECT_EQ(static_cast<int>(parsed->size()), points);
    }
  }
  EXPECT_GT(files, 62);
}

TEST(Strokes, EachIndexListsEveryCharactersStrokesTogetherAndInOrder) {
  for (const StrokeClass& strokeClass : strokeClasses()) {
    SCOPED_TRACE(strokeClass.folder);
    auto index = engine::parseJson(readText(resources() / strokeClass.folder / strokeClass.index));
    ASSERT_TRUE(index && index->is_array());
    std::set<std::string> listed;
    for (const auto& entry : *index) {
      ASSERT_TRUE(entry.is_string());
      EXPECT_TRUE(listed.insert(entry.get<std::string>()).second) << entry << " twice";
      EXPECT_TRUE(fs::exists(resources() / strokeClass.folder / entry.get<std::string>())) << entry;
    }
    // Every name is found by its character, so none stands apart from the others of its character.
    size_t found = 0;
    for (const std::string& text : characters()) {
      auto placement = placementOf(text);
      if (placement->folder != strokeClass.folder) continue;
      const auto names = strokeNames(*index, text);
      EXPECT_FALSE(names.empty()) << text << " has no strokes";
      for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], text + "_" + std::to_string(i + 1) + ".json");
      found += names.size();
    }
    EXPECT_EQ(found, index->size());
  }
}

TEST(Strokes, EveryPointLiesOnTheInkOfItsLetterPicture) {
  for (const std::string& text : characters()) {
    SCOPED_TRACE(text);
    auto placement = placementOf(text);
    baker::Surface picture(cairo_image_surface_create_from_png((resources() / placement->picture).c_str()));
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(picture.get()),
              height = cairo_image_surface_get_height(picture.get());
    const unsigned char* pixels = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    auto index = engine::parseJson(readText(resources() / placement->folder / placement->index));
    ASSERT_TRUE(index);
    for (const std::string& name : strokeNames(*index, text)) {
      auto points = engine::parseJson(readText(resources() / placement->folder / name));
      ASSERT_TRUE(points);
      for (const auto& point : *points) {
        // The origin is the picture's centre.
        const int x = static_cast<int>(std::floor(point["x"].get<double>() + width / 2.0));
        const int y = static_cast<int>(std::floor(point["y"].get<double>() + height / 2.0));
        ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << name << ": " << point << " is off the picture";
        const auto pixel = reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride)[x];
        ASSERT_EQ(pixel >> 24, 255u) << name << ": " << point << " is off the letter";
      }
    }
  }
}

// A character's strokes as the board reads them from the stroke files, relative to its picture's centre.
std::vector<Path> strokesOf(const std::string& text) {
  std::vector<Path> strokes;
  auto placement = placementOf(text);
  auto index = engine::parseJson(readText(resources() / placement->folder / placement->index));
  if (!index) return strokes;
  for (const std::string& name : strokeNames(*index, text)) {
    Path& stroke = strokes.emplace_back();
    if (auto points = engine::parseJson(readText(resources() / placement->folder / name)))
      for (const auto& point : *points) stroke.push_back({point["x"].get<double>(), point["y"].get<double>()});
  }
  return strokes;
}

double apart(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// How much of `stroke` runs within a few units of `other`: where two strokes only meet this is a pen's touch, where
// one goes back along the other it is the length of the part traced twice.
double lengthAlong(const Path& stroke, const Path& other) {
  constexpr double kOnTop = 12;
  auto onOther = [&](Point p) { return std::ranges::any_of(other, [&](Point q) { return apart(p, q) < kOnTop; }); };
  double length = 0;
  for (size_t i = 1; i < stroke.size(); ++i)
    if (onOther(stroke[i - 1]) && onOther(stroke[i])) length += apart(stroke[i - 1], stroke[i]);
  return length;
}

// The widest stretch of a stroke that runs along the letter's foot, its lowest line.
double widestAlongFoot(const std::vector<Path>& strokes) {
  double foot = -INFINITY;
  for (const Path& stroke : strokes)
    for (const Point& p : stroke) foot = std::max(foot, p.y);
  double widest = 0;
  for (const Path& stroke : strokes) {
    double left = INFINITY, right = -INFINITY;
    for (const Point& p : stroke) {
      if (foot - p.y > 3) {
        left = INFINITY, right = -INFINITY;
        continue;
      }
      left = std::min(left, p.x), right = std::max(right, p.x);
      widest = std::max(widest, right - left);
    }
  }
  return widest;
}

// Round letters start at about 2 o'clock and go anticlockwise all the way round to their start; 1 is its flag and
// stem with no bar under it; B's bowls each go round once, the lower from where they meet. No stroke of these goes
// back over another.
TEST(Strokes, LettersAreWrittenAsSchoolPrintTeaches) {
  struct Case {
    const char* text;
    size_t strokes;
    int bowl;      // The stroke that goes round, or -1.
    bool footBar;  // Whether a stroke runs along the foot.
  };
  const Case cases[] = {
      {"O", 1, 0, false}, {"Q", 2, 0, false},  {"o", 1, 0, false},
      {"0", 1, 0, false}, {"1", 1, -1, false}, {"B", 3, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<Path> strokes = strokesOf(c.text);
    EXPECT_EQ(strokes.size(), c.strokes);
    ASSERT_GT(strokes.size(), static_cast<size_t>(std::max(c.bowl, 0)));
    for (size_t later = 1; later < strokes.size(); ++later)
      for (size_t earlier = 0; earlier < later; ++earlier)
        EXPECT_LT(lengthAlong(strokes[later], strokes[earlier]), 40)
            << "stroke " << later + 1 << " goes back along stroke " << earlier + 1;
    EXPECT_EQ(widestAlongFoot(strokes) > 100, c.footBar) << widestAlongFoot(strokes) << " along the foot";
    if (c.bowl < 0) continue;

    const Path& bowl = strokes[static_cast<size_t>(c.bowl)];
    const auto [left, right] = std::ranges::minmax(bowl | std::views::transform(&Point::x));
    const auto [top, bottom] = std::ranges::minmax(bowl | std::views::transform(&Point::y));
    const Point centre{(left + right) / 2, (top + bottom) / 2};
    // Angles as a clock face shows them: y grows downwards on screen, so it is turned over, and a rising angle
    // goes anticlockwise.
    auto angle = [&](Point p) { return std::atan2(centre.y - p.y, p.x - centre.x) * 180 / std::numbers::pi; };
    const double start = angle(bowl.front());
    EXPECT_TRUE(start > 15 && start < 75) << "starts at " << start << " degrees";
    EXPECT_TRUE(bowl.front().x > 0 && bowl.front().y < 0) << "starts left of or below the picture's centre";
    double turned = 0;
    for (size_t i = 1; i < bowl.size(); ++i) {
      const double step = std::remainder(angle(bowl[i]) - angle(bowl[i - 1]), 360);
      ASSERT_GE(step, -0.01) << "turns clockwise at point " << i;
      turned += step;
    }
    EXPECT_NEAR(turned, 360, 5);
    EXPECT_LT(apart(bowl.front(), bowl.back()), 6) << "does not close at its start";
  }
}

TEST(Strokes, NumbersHaveOneDecimalAndNoTrailingZeros) {
  struct Case {
    double value;
    const char* text;
  };
  for (const auto& [value, text] : std::initializer_list<Case>{
           {12, "12"}, {-3.25, "-3.3"}, {0.04, "0"}, {-0.04, "0"}, {-0.5, "-0.5"}, {2.96, "3"}, {-270, "-270"}})
    EXPECT_EQ(oneDecimal(value), text) << value;
}

TEST(Strokes, WrongSourceLinesAreNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"A\n  L 1 2\n", "s:2: a stroke begins with M or E"},
      {"A\n  M 0 0 Q 1 1\n", "s:2: unknown command \"Q\""},
      {"A\n  M 0 0 C 1 1 2\n", "s:2: C needs 6 numbers"},
      {"A\n  M 0 0\n", "s:2: a stroke needs somewhere to go"},
      {"A\n", "s:1: no strokes"},
      {"A\n  M 0 0 L 1 1\nA\n  M 0 0 L 1 1\n", "s:3: \"A\" again"},
      {"  M 0 0 L 1 1\n", "s:1: a stroke before any character"},
  };
  for (const Case& c : cases) {
    const StrokeSource source = readStrokeSource(c.text, "s");
    ASSERT_FALSE(source.errors.empty()) << c.text;
    EXPECT_TRUE(source.errors[0].starts_with(c.message)) << source.errors[0];
  }
}

}  // namespace
}  // namespace letters
