/*
 * Helps tune the palette in two ways: a circle that steps through given colours by touch, and a
 * converter that turns a tab-separated list into palette source. The two list functions differ in
 * file names, prefix and word joint and share convert, which splits the text, scales the
 * components and formats one definition per accepted line.
 */
#include "qox/globals/var_palette_aids.hpp"

#include <fmt/core.h>

#include <array>
#include <memory>
#include <vector>

#include "qox/globals/fun/number_format.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"

namespace qox {
namespace {

// Empty pieces are kept: two tabs in a row yield an empty field, and empty text yields one. The
// results are views into line, so its text must outlive them.
std::vector<std::string_view> fields(std::string_view line, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The colour's name in capitals, its words joined by `joint`.
std::string upperName(std::string_view name, std::string_view joint) {
  std::string joined;
  for (const std::string_view word : fields(name, ' ')) {
    // Repeated spaces would otherwise put the joint in twice.
    if (word.empty()) continue;
    if (!joined.empty()) joined += joint;
    for (const char letter : word)
      joined += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  return joined;
}

std::optional<std::string> convert(Folder folder, std::string_view listName, std::string_view outputName,
                                   std::string_view prefix, std::string_view joint) {
  const ReadResult list = readFile(listName, folder);
  if (list.status != ReadResult::Status::Ok) {
    printLine(fmt::format("The colour list {} cannot be read.", listName));
    return std::nullopt;
  }
  std::string definitions;
  for (std::string_view line : fields(list.bytes, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::vector<std::string_view> parts = fields(line, '\t');
    std::array<std::optional<double>, 3> rgb;
    // Any count but four skips the loop and leaves rgb empty, so the test below rejects the line.
    for (std::size_t i = 0; i < rgb.size() && parts.size() == 4; ++i) rgb[i] = fun_format_num_2f(parts[i + 1]);
    const std::string name = parts.size() == 4 ? upperName(parts[0], joint) : std::string{};
    if (name.empty() || !rgb[0] || !rgb[1] || !rgb[2]) {
      printLine(fmt::format("Not a colour line: {}", line));
      continue;
    }
    // Doubled braces print as single ones, so "Navy Blue" with prefix "_" and an empty joint
    // begins with inline constexpr Color _NAVYBLUE_{ and its components follow.
    const std::string definition = fmt::format("inline constexpr Color {}{}_{{{}, {}, {}, 1}};", prefix, name,
                                               storedNumber(*rgb[0]), storedNumber(*rgb[1]), storedNumber(*rgb[2]));
    printLine(definition);
    definitions += definition + '\n';
  }
  // A list without a usable line can still give an engaged, empty string; only a failed read or
  // write gives nullopt.
  if (!writeFile(definitions, outputName)) return std::nullopt;
  return definitions;
}

}  // namespace

std::optional<double> fun_format_num_2f(std::string_view value) {
  const std::optional<double> number = readNumber(value);
  if (!number) return std::nullopt;
  return numberFormat(*number / 255, "%.2f");
}

Shape colorTestCircle(std::span<const Color* const> colors) {
  const Shape circle = newCircle(stage(), 200).at(centerX, centerY).tinted(_T_).stroked(20, _WHITE_);
  if (colors.empty()) return circle;
  // Its own copy of the list, and the place it has reached: the caller's list may not outlive the circle.
  auto list = std::make_shared<const std::vector<const Color*>>(colors.begin(), colors.end());
  // The position lives in the handler between touches, hence the mutable lambda. The list holds
  // pointers, so the colours themselves must outlive the circle.
  circle.onTouch([circle, list, next = std::size_t{0}](const TouchEvent& touch) mutable {
    if (!touch.began()) return kConsume;
    const Color& color = *(*list)[next];
    next = (next + 1) % list->size();
    circle.setFillColor(color);
    const std::string_view name = colorName(color).empty() ? more_colorName(color) : colorName(color);
    printLine(fmt::format("{}\t{}\t{}\t{}\t{}", name, color.r, color.g, color.b, color.a));
    return kConsume;
  });
  return circle;
}

std::optional<std::string> convertColorList(Folder list) {
  return convert(list, "color_list_1.txt", "varColorList.txt", "_", "");
}

// Input and output share a name and are kept apart by their folders.
std::optional<std::string> convertColorListMore(Folder list) {
  return convert(list, "color_list_more_2.txt", "color_list_more_2.txt", "_M_", "_");
}

}  // namespace qox
