// Draws every character's strokes over its tracing picture, read back from the baked resources as the tracing board
// reads them: numbered in writing order, with arrows along the way the pen goes, so that a person can check each.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/json.hpp"
#include "tools/baker/surface.hpp"
#include "tools/letters/layout.hpp"

namespace {

namespace fs = std::filesystem;
using letters::Point;

// Sizes are in pixels, and the label strip lies below each cell. A sheet holds 28 characters, so
// the 62 letters and digits fill two sheets and put 6 on a third.
constexpr int kColumns = 7, kRows = 4, kCell = 300, kLabel = 28;

// One colour a stroke, in writing order.
constexpr double kColours[][3] = {{0.94, 0.28, 0.44}, {0.18, 0.62, 0.82}, {0.42, 0.76, 0.29},
                                  {0.61, 0.36, 0.90}, {1.00, 0.62, 0.26}, {0.10, 0.52, 0.55}};

std::optional<engine::Json> readJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return engine::parseJson(text.str());
}

// Finds a character's strokes through the index of its class, which makeLetters writes in drawing
// order. `text` must be a character with a stroke folder, as the letters and digits from main are.
std::vector<std::vector<Point>> strokesOf(const std::string& text, const fs::path& resources) {
  auto placement = letters::placementOf(text);
  std::vector<std::vector<Point>> strokes;
  auto index = readJson(resources / placement->folder / placement->index);
  if (!index) return strokes;
  for (const auto& entry : *index) {
    const std::string name = entry.get<std::string>();
    if (!name.starts_with(text)) {
      // The names of one character stand together in the index, so the first other name after a
      // match ends the search: for "B", "A_1.json" is passed over and "C_1.json" stops the loop.
      if (!strokes.empty()) break;
      continue;
    }
    std::vector<Point>& stroke = strokes.emplace_back();
    if (auto points = readJson(resources / placement->folder / name))
      for (const auto& point : *points) stroke.push_back({point["x"].get<double>(), point["y"].get<double>()});
  }
  return strokes;
}

// Draws a filled triangle in turned coordinates where x runs along the stroke. The tip lies `size`
// ahead of `at` and the two back corners 0.7 of that behind it. The fill uses up the path, so
// nothing is left over for the next drawing call.
void arrowHead(cairo_t* c, Point at, double angle, double size) {
  cairo_save(c);
  cairo_translate(c, at.x, at.y);
  cairo_rotate(c, angle);
  cairo_move_to(c, size, 0);
  cairo_line_to(c, -size * 0.7, size * 0.7);
  cairo_line_to(c, -size * 0.7, -size * 0.7);
  cairo_close_path(c);
  cairo_fill(c);
  cairo_restore(c);
}

void drawCell(cairo_t* c, const std::string& text, const fs::path& resources, int left, int top) {
  auto placement = letters::placementOf(text);
  baker::Surface picture(cairo_image_surface_create_from_png((resources / placement->picture).c_str()));
  const double width = cairo_image_surface_get_width(picture.get());
  const double height = cairo_image_surface_get_height(picture.get());
  // Pictures are only ever shrunk, never enlarged, and keep at least 12 pixels free on each side:
  // one 552 wide gets 276 / 552 = 0.5.
  const double scale = std::min(1.0, (kCell - 24) / std::max(width, height));
  cairo_save(c);
  // Puts the origin in the middle of the cell, where the picture is centred. The stroke files are
  // measured from the picture's centre as well, so their points can be drawn as they are.
  cairo_translate(c, left + kCell / 2.0, top + kCell / 2.0);
  cairo_scale(c, scale, scale);
  cairo_set_source_rgb(c, 0.06, 0.36, 0.39);
  cairo_rectangle(c, -width / 2, -height / 2, width, height);  // The picture's frame.
  cairo_fill(c);
  cairo_set_source_surface(c, picture.get(), -width / 2, -height / 2);
  cairo_paint(c);

  const auto strokes = strokesOf(text, resources);
  for (size_t s = 0; s < strokes.size(); ++s) {
    const auto& points = strokes[s];
    const auto& colour = kColours[s % std::size(kColours)];
    cairo_set_source_rgb(c, colour[0], colour[1], colour[2]);
    // Dividing by the scale cancels the shrinking, so lines, arrows and numbers look equally big
    // in every cell: at 0.5 the width is 14 units, which is 7 pixels.
    cairo_set_line_width(c, 7 / scale);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(c);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    for (const Point& p : points) cairo_line_to(c, p.x, p.y);
    cairo_stroke(c);
    // An arrow every so often, and one at the end.
    double travelled = 0;
    for (size_t i = 1; i < points.size(); ++i) {
      const double piece = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
      travelled += piece;
      const bool last = i + 1 == points.size();
      // The distance is in the picture's own units; with points about 3 apart, an arrow comes at
      // roughly every 37th. A piece of no length has no direction, so it gets no arrow.
      if ((travelled >= 110 || last) && piece > 0) {
        const double angle = std::atan2(points[i].y - points[i - 1].y, points[i].x - points[i - 1].x);
        arrowHead(c, points[i], angle, 11 / scale);
        travelled = 0;
      }
    }
    // The number stands just behind the start, so that strokes starting at one place keep theirs apart.
    const Point toward = points[std::min<size_t>(4, points.size() - 1)];
    // The direction runs from the fifth point, or the last of a shorter stroke, back to the first.
    // For a single point both differences are 0 and so is the angle, which puts the number to the
    // right.
    const double back = std::atan2(points.front().y - toward.y, points.front().x - toward.x);
    const Point label{points.front().x + 20 / scale * std::cos(back), points.front().y + 20 / scale * std::sin(back)};
    cairo_arc(c, label.x, label.y, 17 / scale, 0, 2 * std::numbers::pi);
    cairo_fill(c);
    const std::string number = std::to_string(s + 1);
    cairo_select_font_face(c, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, 22 / scale);
    cairo_text_extents_t extents;
    cairo_text_extents(c, number.c_str(), &extents);
    cairo_set_source_rgb(c, 1, 1, 1);
    // cairo_move_to sets the left end of the baseline, so the number goes half its advance to the
    // left and half its height down to sit in the middle of the disc.
    cairo_move_to(c, label.x - extents.x_advance / 2, label.y + extents.height / 2);
    cairo_show_text(c, number.c_str());
  }
  // Back to the sheet's own pixels, so that the label's size does not follow the picture's scale.
  cairo_restore(c);

  cairo_select_font_face(c, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(c, 15);
  const std::string label = fmt::format("{}  {} strokes  {}x{}", text, strokes.size(), width, height);
  cairo_text_extents_t extents;
  cairo_text_extents(c, label.c_str(), &extents);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_move_to(c, left + (kCell - extents.x_advance) / 2, top + kCell + kLabel - 9);
  cairo_show_text(c, label.c_str());
}

}  // namespace

// A tool run by hand: a failure to read or make a file ends it with the library's own message.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  fs::path resources, out;
  CLI::App app("Draws every stroke over its letter, numbered and with arrows.");
  app.add_option("--resources", resources, "The baked resources")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "Where the sheets go")->required();
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> texts;
  for (char c = 'A'; c <= 'Z'; ++c) texts.emplace_back(1, c);
  for (char c = 'a'; c <= 'z'; ++c) texts.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) texts.emplace_back(1, c);

  // This form throws when the folder cannot be made, which ends the tool before anything is drawn.
  fs::create_directories(out);
  const size_t perSheet = std::size_t{kColumns} * kRows;
  for (size_t first = 0, sheet = 1; first < texts.size(); first += perSheet, ++sheet) {
    baker::Surface surface = baker::newSurface(kColumns * kCell, kRows * (kCell + kLabel));
    baker::Context context = baker::drawOn(surface);
    cairo_set_source_rgb(context.get(), 0.10, 0.52, 0.55);  // The panel teal.
    cairo_paint(context.get());
    for (size_t i = first; i < std::min(texts.size(), first + perSheet); ++i) {
      // The tenth character of a sheet has offset 9, so it goes in column 2 of row 1, with its
      // corner at 600, 328.
      const int column = static_cast<int>((i - first) % kColumns), row = static_cast<int>((i - first) / kColumns);
      drawCell(context.get(), texts[i], resources, column * kCell, row * (kCell + kLabel));
    }
    const std::string file = (out / fmt::format("strokes-{:02}.png", sheet)).string();
    // The comma prints the message first and then makes 1 the exit status. Sheets already written
    // stay.
    if (!baker::writePng(surface, file)) return fmt::print(stderr, "stroke-sheet: cannot write {}\n", file), 1;
    fmt::print("{}\n", file);
  }
  return 0;
}
