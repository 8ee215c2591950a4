/*
 * Rewrites SVG text with regular expressions, without parsing the XML. A first pass collects each
 * `<use>` that merely points on, and a second redirects the references to it.
 */
#include "tools/baker/svg_fixes.hpp"

#include <map>
#include <optional>
#include <regex>

namespace baker {
namespace {

// The whitespace before the name keeps "href" from matching inside "xlink:href", so the caller
// asks for both.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(tag, match, std::regex("\\s" + name + "=\"([^\"]*)\""))) return {};
  return match[1].str();
}

bool onlyPointsOn(const std::string& tag) {
  static const std::regex others(R"(\s(x|y|transform|style|width|height)=)");
  return !std::regex_search(tag, others);
}

}  // namespace

std::string pointClipsAtShapes(std::string svg) {
  static const std::regex useTag(R"(<use\b[^>]*>)");
  std::map<std::string, std::string> next;  // Id of a bare <use> to the id it points at.
  for (std::sregex_iterator it(svg.begin(), svg.end(), useTag), end; it != end; ++it) {
    std::string tag = it->str();
    auto id = attribute(tag, "id");
    auto href = attribute(tag, "href");
    if (!href) href = attribute(tag, "xlink:href");
    if (id && href && href->starts_with('#') && onlyPointsOn(tag)) next[*id] = href->substr(1);
  }
  for (const auto& [id, target] : next) {
    std::string end = target;
    // With a pointing at b and b at c, references to a go to c. The hop limit ends ids that point
    // in a circle.
    for (int hop = 0; hop < 16 && next.contains(end); ++hop) end = next.at(end);
    // Catches xlink:href too, which ends in the same text.
    std::string from = "href=\"#" + id + "\"";
    std::string to = "href=\"#" + end + "\"";
    // Searching on behind the new text keeps an unchanged reference from being found for ever.
    for (size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + to.size()))
      svg.replace(at, from.size(), to);
  }
  return svg;
}

}  // namespace baker
