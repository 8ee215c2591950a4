#include "tools/baker/glyph.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fmt/format.h>

#include "tools/baker/anchor.hpp"

namespace baker {
namespace {

constexpr double kSoftEdge = 1;
constexpr double kSpaceWidth = 0.28;  // Of the capital height.

// Each picture gets its own FreeType instance over the shared bytes, so that threads never share a face.
struct Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  explicit Face(const std::string& bytes) {
    if (FT_Init_FreeType(&library)) return;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()),
                           0, &face))
      face = nullptr;
  }
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
};

// Lays the glyph outlines into a cairo path: font units scaled by `scale`, y turned downwards, baseline at y 0.
struct PathWriter {
  cairo_t* context;
  double scale, penX;
  FT_Vector last{};
  double x(FT_Pos value) const { return penX + value * scale; }
  double y(FT_Pos value) const { return -value * scale; }
};

int moveTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  cairo_close_path(w->context);
  cairo_move_to(w->context, w->x(to->x), w->y(to->y));
  w->last = *to;
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  cairo_line_to(w->context, w->x(to->x), w->y(to->y));
  w->last = *to;
  return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  // A quadratic curve is the cubic whose controls lie two thirds of the way to its one control.
  const double cx = w->x(control->x), cy = w->y(control->y);
  const double x0 = w->x(w->last.x), y0 = w->y(w->last.y), x1 = w->x(to->x), y1 = w->y(to->y);
  cairo_curve_to(w->context, x0 + 2 * (cx - x0) / 3, y0 + 2 * (cy - y0) / 3, x1 + 2 * (cx - x1) / 3,
                 y1 + 2 * (cy - y1) / 3, x1, y1);
  w->last = *to;
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* w = static_cast<PathWriter*>(user);
  cairo_curve_to(w->context, w->x(c1->x), w->y(c1->y), w->x(c2->x), w->y(c2->y), w->x(to->x), w->y(to->y));
  w->last = *to;
  return 0;
}

// The height of a capital H in font units, by which a style's size is given.
double capitalHeight(FT_Face face) {
  if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE)) return face->units_per_EM * 0.7;
  return static_cast<double>(face->glyph->metrics.horiBearingY);
}

// Adds the text's outlines to the context's path. Gives false when the font lacks a character.
bool addOutlines(cairo_t* context, FT_Face face, const std::string& text, double scale) {
  FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  PathWriter writer{.context = context, .scale = scale, .penX = 0};
  for (unsigned char c : text) {
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP)) return false;
    cairo_new_sub_path(context);
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &writer);
    cairo_close_path(context);
    writer.penX += face->glyph->metrics.horiAdvance * scale;
  }
  return true;
}

bool isNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Which of the look's colours a text takes: a letter by its place in the alphabet, a number by its value.
size_t colourIndex(const std::string& text, size_t count) {
  if (isNumber(text)) return std::stoul(text) % count;
  const unsigned char c = text[0];
  if (c >= 'a' && c <= 'z') return (c - 'a') % count;
  if (c >= 'A' && c <= 'Z') return (c - 'A') % count;
  return 0;
}

void setTone(cairo_t* context, const Tone& tone) { cairo_set_source_rgb(context, tone.red, tone.green, tone.blue); }

}  // namespace

void GlyphFont::load() {
  std::call_once(loaded_, [this] {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    bytes_ = bytes.str();
    if (!in || bytes_.empty()) {
      problem_ = fmt::format("cannot read the font {} (tools/setup installs it)", file_.string());
      return;
    }
    std::uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : bytes_) hash = (hash ^ byte) * 0x100000001b3;
    version_ = fmt::format("{:016x}", hash);
  });
}

const std::string& GlyphFont::version() { return load(), version_; }
const std::string& GlyphFont::bytes() { return load(), bytes_; }
const std::string& GlyphFont::problem() { return load(), problem_; }

Rendering renderGlyph(GlyphFont& font, const GlyphLook& look, const std::string& text, const Size& size, int scale) {
  if (!font.problem().empty()) return {.error = font.problem()};
  Face face(font.bytes());
  if (!face.face) return {.error = "the font cannot be opened"};
  const double capital = size.height;
  const double units = capital / capitalHeight(face.face);
  const bool blank = text == "space";

  // The outlines once, on a scratch surface, to measure them; the picture is drawn from a copy.
  Surface scratch = newSurface(1, 1);
  Context measuring = drawOn(scratch);
  double x1 = 0, y1 = -capital * 0.7, x2 = capital * kSpaceWidth, y2 = 0;
  if (!blank) {
    if (!addOutlines(measuring.get(), face.face, text, units))
      return {.error = fmt::format("the font has no glyph for \"{}\"", text)};
    cairo_fill_extents(measuring.get(), &x1, &y1, &x2, &y2);
  }
  std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> outline(cairo_copy_path(measuring.get()),
                                                                       cairo_path_destroy);

  const double edge = look.outlineWidth * capital,
               drop = look.shade == GlyphLook::Shade::Drop ? look.shadeSize * capital : 0;
  const double rim = look.rim * capital, around = edge + rim + kSoftEdge;
  Span span{y1 - around, y2 + around + drop};
  if (isNumber(text)) {
    // Digits are padded to the height of a round one, so that a row of them lines up.
    Context round = drawOn(scratch);
    double r1, top, r2, bottom;
    addOutlines(round.get(), face.face, "0", units);
    cairo_fill_extents(round.get(), &r1, &top, &r2, &bottom);
    span.top = std::min(span.top, top - around), span.bottom = std::max(span.bottom, bottom + around + drop);
  }
  span = anchoredSpan(span, around + drop, blank ? 1 : baselineFraction(text));
  const double left = std::floor(x1 - around), top = std::floor(span.top);
  const int width = static_cast<int>(std::ceil(x2 + around) - left),
            height = static_cast<int>(std::ceil(span.bottom) - top);

  Surface picture = newSurface(width * scale, height * scale);
  if (!blank) {
    Context context = drawOn(picture);
    cairo_t* c = context.get();
    cairo_scale(c, scale, scale);
    cairo_translate(c, -left, -top);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    auto body = [&](double dy) {
      cairo_save(c);
      cairo_translate(c, 0, dy);
      cairo_new_path(c);
      cairo_append_path(c, outline.get());
      cairo_restore(c);
    };
    const GlyphLook::Colours& colours = look.colours[colourIndex(text, look.colours.size())];
    if (drop > 0) {
      setTone(c, colours.shade);
      body(drop);
      if (look.outline) cairo_set_line_width(c, 2 * edge), cairo_stroke_preserve(c);
      cairo_fill(c);
    }
    if (look.outline) {
      setTone(c, *look.outline);
      body(0);
      cairo_set_line_width(c, 2 * edge);
      cairo_stroke(c);
    }
    setTone(c, colours.body);
    body(0);
    cairo_fill(c);
    if (look.shade == GlyphLook::Shade::Split) {
      body(0);
      cairo_clip(c);
      cairo_rectangle(c, left, -look.shadeSize * capital, width, height);
      setTone(c, colours.shade);
      cairo_fill(c);
    }
  }
  if (rim > 0) picture = withRim(picture, rim * scale);
  cairo_surface_flush(picture.get());
  return {.picture = std::move(picture)};
}

}  // namespace baker
