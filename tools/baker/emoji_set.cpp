/*
 * Gives icons of the installed emoji set as SVG documents, alone or set into a drawing. The
 * constructor reads only the version; the first call of document() loads the icons, and compose()
 * goes through document() for each piece. A set that cannot be read leaves its reason in problem_,
 * and from then on both give nothing.
 */
#include "tools/baker/emoji_set.hpp"

#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "tools/baker/svg_fixes.hpp"

namespace baker {
namespace {

// A missing file gives null and malformed JSON a discarded value instead of an exception; neither
// is an object, which is what the callers test.
nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

EmojiSet::EmojiSet(std::filesystem::path package) : package_(std::move(package)) {
  auto info = readJson(package_ / "package.json");
  if (info.is_object() && info.contains("version")) version_ = info["version"].get<std::string>();
  if (version_.empty()) problem_ = fmt::format("no emoji set at {} (tools/setup installs it)", package_.string());
}

void EmojiSet::load() {
  if (!problem_.empty()) return;
  icons_ = readJson(package_ / "icons.json");
  if (!icons_.is_object() || !icons_.contains("icons"))
    problem_ = fmt::format("cannot read {}/icons.json", package_.string());
}

std::optional<std::string> EmojiSet::compose(const std::string& svg, std::string& missing) {
  // Group 1 is the icon's name, group 2 the attributes after it. data-noto must come first and the
  // tag must close itself.
  static const std::regex piece(R"re(<svg\s+data-noto="([^"]+)"([^>]*?)/>)re");
  // Definitions and references change together: in the first piece id="a" becomes id="p1a" and
  // url(#a) becomes url(#p1a). Otherwise two icons using the same id would clash in one drawing.
  static const std::regex ids(R"re((id="|url\(#|href="#))re");
  std::string out;
  auto from = svg.cbegin();
  int count = 0;
  for (std::sregex_iterator it(svg.begin(), svg.end(), piece), end; it != end; ++it) {
    auto document = this->document((*it)[1].str());
    if (!document) {
      missing = (*it)[1].str();
      return {};
    }
    // The icon's own document, opened at the box the drawing gives, its ids prefixed with the piece's number.
    std::string prefixed = std::regex_replace(*document, ids, fmt::format("$1p{}", ++count));
    // Relies on document() writing width, height and viewBox in that order: the first two give way
    // to the drawing's box, and the viewBox stays to scale the icon into it.
    size_t open = prefixed.find(" width=");
    size_t close = prefixed.find(" viewBox=");
    prefixed.replace(open, close - open, (*it)[2].str());
    out.append(from, (*it)[0].first);
    out += prefixed;
    from = (*it)[0].second;
  }
  out.append(from, svg.cend());
  return out;
}

std::optional<std::string> EmojiSet::document(const std::string& name) {
  // Threads that arrive during the load wait for it to finish.
  std::call_once(loaded_, [this] { load(); });
  if (!problem_.empty()) return {};
  const nlohmann::json& set = icons_;  // Read only from here on, so threads may share it.
  const auto& icons = set.at("icons");
  const auto aliases = set.value("aliases", nlohmann::json::object());
  std::string key = name;
  // An alias names its parent; a few hops at most, and a loop must not hang the build.
  for (int hop = 0; hop < 8 && !icons.contains(key); ++hop) {
    if (!aliases.contains(key)) return {};
    key = aliases.at(key).at("parent").get<std::string>();
  }
  if (!icons.contains(key)) return {};
  const auto& icon = icons.at(key);
  // The icon's own size comes first, then the set's, then 16.
  int width = icon.value("width", set.value("width", 16));
  int height = icon.value("height", set.value("height", 16));
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
      height, pointClipsAtShapes(icon.at("body").get<std::string>()));
}

}  // namespace baker
