/*
 * Turns manifest text into one Manifest, gathering faults as messages instead of stopping at the
 * first. Each line is split into words, and the first word sends it to the copy reader or the
 * picture reader, which appends one entry or returns the reason for refusing it.
 * readManifestFolder passes its files through that path into the same Manifest and runs checkWhole
 * last, since duplicates can span files.
 */
#include "tools/baker/manifest.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "tools/baker/glyph_looks.hpp"

namespace baker {
namespace {

// Bounds the side as written, before any doubling for @2x. The bad-size message in readPicture
// spells this number out as text, so change both together.
constexpr int kLargestSide = 4096;

// A '#' starts a comment even inside a word, so "a#b" gives "a". There is no quoting, so names and
// paths cannot hold spaces.
std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole text has to be the number: "12px" is refused because parsing stops at the p, and a
// number too large for int comes back as an error.
std::optional<int> sideOf(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kLargestSide) return {};
  return value;
}

// A path that stays inside its folder: relative, no "..", no empty part.
bool isInside(std::string_view path) {
  // The trailing slash needs its own test, because getline yields no empty last part: "a/" would
  // split into just "a".
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::istringstream parts{std::string(path)};
  for (std::string part; std::getline(parts, part, '/');)
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

std::optional<Source> parseSource(const std::string& text) {
  if (text.starts_with("glyph:")) {
    const std::string name = text.substr(6);
    const size_t colon = name.find(':');
    // The split is at the first colon, so the text may itself contain colons: "glyph:candy::" is
    // the look "candy" with the text ":". The look is checked here so that an unknown one is
    // reported with its line.
    if (colon == std::string::npos || colon + 1 == name.size() || !glyphLook(name.substr(0, colon))) return {};
    return Source{.kind = Source::Kind::Glyph, .name = name};
  }
  if (text.starts_with("noto:")) {
    if (text.size() == 5) return {};
    return Source{.kind = Source::Kind::Emoji, .name = text.substr(5)};
  }
  // Without a known prefix the word is a drawing's path. Whether the file exists is left to
  // checkWhole.
  if (!text.ends_with(".svg") || !isInside(text)) return {};
  return Source{.kind = Source::Kind::Drawing, .name = text};
}

// Gives the reason when a treatment word is unknown.
std::optional<std::string> applyTreatment(Treatment& treatment, const std::string& word) {
  if (word == "trim") {
    treatment.trim = true;
  } else if (word == "rim") {
    treatment.rim = true;
  } else if (word == "@2x") {
    treatment.retina = true;
  } else {
    return fmt::format("unknown treatment \"{}\" (trim, rim, @2x)", word);
  }
  return {};
}

// Needs at least one word. Returns the message for a wrong entry and nothing on success; the
// picture is appended after the last check, so a refused line leaves no trace in the list.
std::optional<std::string> readPicture(Manifest& into, const std::vector<std::string>& words,
                                       const std::string& where) {
  const std::string& output = words[0];
  auto fail = [&](const std::string& reason) { return fmt::format("{}: {}: {}", where, output, reason); };
  if (!output.ends_with(".png") || !isInside(output)) return fail("the output must be a relative path ending in .png");
  if (output.find("@2x") != std::string::npos) return fail("name the 1x file; the treatment @2x adds the other");
  if (words.size() < 3) return fail("expected: output source size [treatment...]");
  auto source = parseSource(words[1]);
  if (!source)
    return fail(
        fmt::format("bad source \"{}\" (noto:NAME, a path ending in .svg, or glyph:LOOK:TEXT with a look of {})",
                    words[1], fmt::join(glyphLookNames(), ", ")));
  auto size = parseSize(words[2]);
  if (!size) return fail(fmt::format("bad size \"{}\" (256, w840, h440 or 128x96; 1 to 4096)", words[2]));
  const bool glyph = source->kind == Source::Kind::Glyph;
  // A plain "120" parses as Longest and is refused here too; a glyph has to say "h120".
  if (glyph && size->rule != Size::Rule::Height) return fail("a glyph's size is the height of its capitals, as h120");
  Picture picture{.output = output, .source = *source, .size = *size, .where = where};
  for (size_t i = 3; i < words.size(); ++i)
    if (auto reason = applyTreatment(picture.treatment, words[i])) return fail(*reason);
  // Tested after all treatments are read, so their order on the line does not matter.
  if (glyph && (picture.treatment.trim || picture.treatment.rim))
    return fail("a glyph is cropped by its look and takes only @2x");
  into.pictures.push_back(std::move(picture));
  return {};
}

std::optional<std::string> readCopy(Manifest& into, const std::vector<std::string>& words, const std::string& where) {
  if (words.size() < 2 || words.size() > 3) return fmt::format("{}: copy: expected: copy source [destination]", where);
  const std::string& from = words[1];
  const std::string& to = words.size() == 3 ? words[2] : from;
  // An installed source needs a written destination: without one, `to` is the same absolute path,
  // which isInside refuses.
  bool installed = from.starts_with("/usr/share/");
  if (!(installed || isInside(from)) || !isInside(to))
    return fmt::format("{}: copy {}: paths stay inside assets/ and resources/ (or come from /usr/share/)", where, from);
  into.copies.push_back({.from = from, .to = to, .where = where});
  return {};
}

}  // namespace

// The side that a rule does not use stays 0: "w840" gives width 840 and height 0. The letter is
// tested before the 'x', so "w12x5" goes to sideOf as "12x5" and is refused.
std::optional<Size> parseSize(const std::string& text) {
  if (text.empty()) return {};
  if (text[0] == 'w' || text[0] == 'h') {
    auto side = sideOf(std::string_view(text).substr(1));
    if (!side) return {};
    return text[0] == 'w' ? Size{.rule = Size::Rule::Width, .width = *side}
                          : Size{.rule = Size::Rule::Height, .height = *side};
  }
  if (auto x = text.find('x'); x != std::string::npos) {
    auto width = sideOf(std::string_view(text).substr(0, x));
    auto height = sideOf(std::string_view(text).substr(x + 1));
    if (!width || !height) return {};
    return Size{.rule = Size::Rule::Canvas, .width = *width, .height = *height};
  }
  auto side = sideOf(text);
  if (!side) return {};
  // Both sides hold the number, yet "256" and "256x256" compare as different sizes because the
  // rule is part of the comparison.
  return Size{.rule = Size::Rule::Longest, .width = *side, .height = *side};
}

void readManifest(Manifest& into, const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank and comment lines count as well, so that the number in a message matches the line in
    // an editor.
    ++number;
    auto words = wordsOf(line);
    if (words.empty()) continue;
    std::string where = fmt::format("{}:{}", name, number);
    // "copy" can be reserved as a first word because no valid output is called that: outputs end
    // in ".png".
    auto error = words[0] == "copy" ? readCopy(into, words, where) : readPicture(into, words, where);
    if (error) into.errors.push_back(std::move(*error));
  }
}

void checkWhole(Manifest& manifest, const std::filesystem::path& assets) {
  namespace fs = std::filesystem;
  // Both maps point into manifest.pictures, so nothing may be added to that vector while they are
  // in use. Complaints go to the separate errors vector.
  std::map<std::string, const Picture*> byOutput;
  std::map<std::string, const Picture*> bySource;
  for (const Picture& picture : manifest.pictures) {
    auto complain = [&](const std::string& reason) {
      manifest.errors.push_back(fmt::format("{}: {}: {}", picture.where, picture.output, reason));
    };
    // emplace keeps the first picture under a name, so each later one is reported against that
    // first place.
    if (auto [at, fresh] = byOutput.emplace(picture.output, &picture); !fresh)
      complain(fmt::format("named before, at {}", at->second->where));
    // One drawing may be baked at two sizes, but two names for one picture would let two words look alike.
    const char* kinds[] = {"noto:", "", "glyph:"};
    // Indexed by Source::Kind, so the prefixes must stay in the order of the enum. They keep an
    // icon and a drawing with equal names apart.
    std::string source = kinds[static_cast<int>(picture.source.kind)] + picture.source.name;
    // Treatments are not compared: one source at one size, once plain and once with a rim, still
    // counts as the same picture.
    if (auto [at, fresh] = bySource.emplace(source, &picture); !fresh && at->second->size == picture.size)
      complain(fmt::format("the same picture as {} ({})", at->second->output, at->second->where));
    if (picture.source.kind == Source::Kind::Drawing && !fs::is_regular_file(assets / picture.source.name))
      complain(fmt::format("no drawing {}", picture.source.name));
  }
  for (const Copy& copy : manifest.copies) {
    fs::path from = copy.from.starts_with('/') ? fs::path(copy.from) : assets / copy.from;
    // Tests for existence rather than for a regular file, because a copy may name a whole folder.
    if (!fs::exists(from))
      manifest.errors.push_back(fmt::format("{}: copy {}: no such file or folder", copy.where, copy.from));
  }
}

Manifest readManifestFolder(const std::filesystem::path& assets) {
  namespace fs = std::filesystem;
  Manifest manifest;
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a missing folder gives an empty loop and one message below instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(assets / "manifest", error))
    if (entry.path().extension() == ".manifest") files.push_back(entry.path());
  if (error) manifest.errors.push_back(fmt::format("{}: {}", (assets / "manifest").string(), error.message()));
  // Directory order is unspecified. Sorting keeps the order of entries steady, and with it which
  // of two duplicates is called the earlier one.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    readManifest(manifest, text.str(), "manifest/" + file.filename().string());
  }
  checkWhole(manifest, assets);
  return manifest;
}

}  // namespace baker
