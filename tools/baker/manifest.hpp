#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace baker {

// Where a picture comes from: an icon of the emoji set by its name, one of our drawings under assets/, or a letter or
// number of the installed font drawn in one of the glyph looks.
struct Source {
  enum class Kind { Emoji, Drawing, Glyph };
  Kind kind = Kind::Drawing;
  std::string name;  // The icon's name, the drawing's path relative to assets/, or "LOOK:TEXT" for a glyph.

  friend bool operator==(const Source&, const Source&) = default;
};

// The natural size in points. "256" is the longest side, "w840" a width, "h440" a height and "128x96" an exact canvas
// that the picture is fitted and centred in. A glyph takes a height: that of its style's capitals.
struct Size {
  enum class Rule { Longest, Width, Height, Canvas };
  Rule rule = Rule::Longest;
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

struct Treatment {
  bool trim = false;    // Cut the transparent margins before sizing, since callers scale by the diagonal.
  bool rim = false;     // A thin white outline, so that dark pictures keep their edge on any panel.
  bool retina = false;  // Also bake "name@2x.png" at twice the size for large screens.

  friend bool operator==(const Treatment&, const Treatment&) = default;
};

struct Picture {
  std::string output;  // Path under resources/, ending in ".png".
  Source source;
  Size size;
  Treatment treatment;
  std::string where;  // "file:line", for messages.
};

// A file or a whole folder taken over as it is: data, sounds, particles, licence texts.
struct Copy {
  std::string from;  // Relative to assets/, or an absolute path into an installed package.
  std::string to;    // Relative to resources/.
  std::string where;
};

struct Manifest {
  std::vector<Picture> pictures;
  std::vector<Copy> copies;
  std::vector<std::string> errors;  // "file:line: output: reason", one for each entry that is wrong.
};

// Reads one manifest text; `name` is how messages call it. Entries are checked one by one: every wrong entry gives
// an error, and the right ones are kept.
void readManifest(Manifest& into, const std::string& text, const std::string& name);

// Checks what relates entries to each other and to the files under `assets`: outputs named twice, two outputs drawn
// from one source, drawings and copies whose source is missing.
void checkWhole(Manifest& manifest, const std::filesystem::path& assets);

// Reads every "*.manifest" file of assets/manifest/ in name order, then checks the whole.
Manifest readManifestFolder(const std::filesystem::path& assets);

std::optional<Size> parseSize(const std::string& text);

}  // namespace baker
