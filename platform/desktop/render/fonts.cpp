/*
 * Finds three font files by name under the system's and the user's font folders, opens them with
 * FreeType, and answers which glyph draws a letter and how wide it is. The constructor is private,
 * so load() either hands out an object with all three faces open or returns a message. GlyphId
 * ties the calls together: glyphFor() picks the face and index, and advance() looks up and
 * remembers the width.
 */
#include "platform/desktop/render/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::render {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> fontFolders() {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  // An empty variable counts as unset; otherwise the result would be the relative path "fonts",
  // searched from the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(fs::path(data) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home)
    folders.emplace_back(fs::path(home) / ".local/share/fonts");
  return folders;
}

std::optional<fs::path> findFont(const std::string& name) {
  for (const auto& folder : fontFolders()) {
    std::error_code error;
    // A folder that is missing or can't be opened sets `error` and is skipped; an error partway
    // through ends the search of that folder only.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      if (entry->path().filename() == name) return entry->path();
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<std::unique_ptr<Fonts>, std::string> Fonts::load() {
  struct Wanted {
    const char* file;
    const char* package;
  };
  const Wanted wanted[3] = {{"Andika-Regular.ttf", "fonts-sil-andika"},
                            {"Andika-Bold.ttf", "fonts-sil-andika"},
                            {"wqy-microhei.ttc", "fonts-wqy-microhei"}};
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return std::string("FreeType could not be started");
  FT_Face faces[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto path = findFont(wanted[i].file);
    if (!path || FT_New_Face(library, path->c_str(), 0, &faces[i]) != 0) {
      // Only the faces before `i` are open here, so the loop stops short of the one that failed.
      for (int made = 0; made < i; ++made) FT_Done_Face(faces[made]);
      FT_Done_FreeType(library);
      return std::string("The font ") + wanted[i].file + " was not found under the system's font folders; install " +
             wanted[i].package;
    }
  }
  return std::unique_ptr<Fonts>(new Fonts(library, faces[0], faces[1], faces[2]));
}

Fonts::Fonts(FT_LibraryRec_* library, FT_FaceRec_* regular, FT_FaceRec_* bold, FT_FaceRec_* chinese)
    : library_(library), faces_{regular, bold, chinese} {
  // Both weights share the regular face's line metrics. With 1000 units to the em, an ascender of
  // 900 becomes 0.9 of the text size.
  const double em = regular->units_per_EM;
  ascent_ = regular->ascender / em;
  lineHeight_ = regular->height / em;
}

Fonts::~Fonts() {
  for (FT_Face face : faces_) FT_Done_Face(face);
  FT_Done_FreeType(library_);
}

GlyphId Fonts::glyphFor(Font font, char32_t letter) const {
  const int own = font == Font::Bold ? 1 : 0;
  // FreeType returns index 0 when a face lacks the letter, which makes the condition false and
  // lets the next face be tried.
  if (const unsigned index = FT_Get_Char_Index(faces_[own], letter)) return {own, index};
  if (const unsigned index = FT_Get_Char_Index(faces_[2], letter)) return {2, index};
  return {own, 0};  // The face's own mark for a missing letter.
}

double Fonts::advance(GlyphId glyph) {
  // The face sits above the 32 bits of the index, so equal indices in different faces keep
  // separate entries.
  const std::uint64_t key = std::uint64_t(glyph.face) << 32 | glyph.index;
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  FT_Face face = faces_[glyph.face];
  double advance = 0;
  // Unscaled loading gives the advance in font units, whatever pixel size GlyphAtlas last set on
  // this shared face. A glyph that fails to load is remembered with width 0.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
    advance = double(face->glyph->advance.x) / face->units_per_EM;
  return advances_[key] = advance;
}

}  // namespace platform::render
