// Lays every baked picture out on labelled sheets, on the teal of the app's panels, so that a person can look them
// over: a missing rim, a wrong picture or a cut-off edge shows at a glance.
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/baker/manifest.hpp"
#include "tools/baker/surface.hpp"

namespace {

// A sheet holds 48 cells and measures 8 * 168 = 1344 by 6 * (168 + 26) = 1164 pixels.
constexpr int kColumns = 8, kRows = 6;
// The picture's box is 136 a side, which leaves 16 free on its left and right; the label strip
// adds 26 below the cell.
constexpr int kCell = 168, kPicture = 136, kLabel = 26;

void drawLabel(cairo_t* context, const std::string& text, double centreX, double baseline) {
  cairo_select_font_face(context, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  double size = 13;
  cairo_text_extents_t extents;
  // Long names shrink until they fit their cell.
  for (;; size -= 0.5) {
    cairo_set_font_size(context, size);
    cairo_text_extents(context, text.c_str(), &extents);
    // The text may be up to 162 wide. At size 7 the loop stops even if the name is still too wide,
    // so a very long one runs over its cell instead of shrinking to nothing.
    if (extents.x_advance < kCell - 6 || size <= 7) break;
  }
  cairo_move_to(context, centreX - extents.x_advance / 2, baseline);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_show_text(context, text.c_str());
}

void drawCell(cairo_t* context, const std::filesystem::path& file, const std::string& label, int left, int top) {
  baker::Surface picture(cairo_image_surface_create_from_png(file.c_str()));
  // For a file that is missing or unreadable cairo gives a surface in an error state, not null, so
  // this one check covers both and the red block marks the place.
  if (cairo_surface_status(picture.get()) == CAIRO_STATUS_SUCCESS) {
    double width = cairo_image_surface_get_width(picture.get());
    double height = cairo_image_surface_get_height(picture.get());
    // Only shrinks: a 272 by 136 picture is halved to 136 by 68 and starts 16 from the left and 42
    // from the top, while a 100 by 50 one keeps its size.
    double scale = std::min(1.0, kPicture / std::max(width, height));
    // The context is shared by the whole sheet, so the shift and scale must be undone before the
    // label and the next cell.
    cairo_save(context);
    cairo_translate(context, left + (kCell - width * scale) / 2, top + 8 + (kPicture - height * scale) / 2);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, picture.get(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
  } else {
    cairo_set_source_rgb(context, 0.9, 0.2, 0.2);
    cairo_rectangle(context, left + 16, top + 8, kCell - 32, kPicture);
    cairo_fill(context);
  }
  drawLabel(context, label, left + kCell / 2.0, top + kCell + kLabel - 10);
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::filesystem::path assets, resources, out;
  std::vector<std::string> prefixes;
  CLI::App app("Draws labelled contact sheets of every baked picture.");
  app.add_option("--assets", assets, "The assets folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("--resources", resources, "The baked resources")->required()->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "Where the sheets go")->required();
  app.add_option("--only", prefixes, "Only outputs whose path begins with one of these");
  CLI11_PARSE(app, argc, argv);

  baker::Manifest manifest = baker::readManifestFolder(assets);
  // Errors in the manifest are printed but do not stop the run; the pictures that were read are
  // still laid out.
  for (const auto& error : manifest.errors) fmt::print(stderr, "contact-sheet: {}\n", error);
  // Points into the manifest, whose list must not change while the sheets are drawn.
  std::vector<const baker::Picture*> shown;
  for (const auto& picture : manifest.pictures)
    if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                        [&](const std::string& prefix) { return picture.output.starts_with(prefix); }))
      shown.push_back(&picture);

  std::filesystem::create_directories(out);
  const size_t perSheet = static_cast<size_t>(kColumns) * kRows;
  // With 100 pictures the sheets start at 0, 48 and 96, and the last holds four. With none, no
  // sheet is written.
  for (size_t first = 0, sheet = 1; first < shown.size(); first += perSheet, ++sheet) {
    baker::Surface surface = baker::newSurface(kColumns * kCell, kRows * (kCell + kLabel));
    baker::Context context = baker::drawOn(surface);
    cairo_set_source_rgb(context.get(), 0.10, 0.52, 0.55);  // The panel teal.
    cairo_paint(context.get());
    for (size_t i = first; i < std::min(shown.size(), first + perSheet); ++i) {
      // Counted from the sheet's first picture: place 10 is column 2, row 1, so its cell starts at
      // 336, 194.
      int column = static_cast<int>((i - first) % kColumns), row = static_cast<int>((i - first) / kColumns);
      std::string name = std::filesystem::path(shown[i]->output).stem().string();
      drawCell(context.get(), resources / shown[i]->output, name, column * kCell, row * (kCell + kLabel));
    }
    std::string file = (out / fmt::format("sheet-{:02}.png", sheet)).string();
    // The comma prints the message and then returns 1; sheets already written stay.
    if (!baker::writePng(surface, file)) return fmt::print(stderr, "contact-sheet: cannot write {}\n", file), 1;
    fmt::print("{}\n", file);
  }
  return 0;
}
