#include "qox/globals/fun_simple_tool/dirty_word_filter.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace qox {
namespace {

// Mild words a children's app keeps out of what it shows; Latin ones in lower case, one with its trailing space.
constexpr std::array<std::string_view, 24> kWords = {
    "stupid", "idiot", "dumb ", "moron", "loser", "shut up", "dummy", "jerk", "crap", "damn", "suck",   "fart",
    "butt",   "poop",  "nerd",  "twit",  "笨蛋",  "傻瓜",    "白痴",  "蠢货", "滚开", "闭嘴", "讨厌鬼", "笨蛋蛋"};

}  // namespace

std::optional<std::string> fst_dirtyWordFilter(const DirtyWordFilterOptions& options) {
  if (options.str.empty()) return std::nullopt;
  std::string text = options.str;
  for (const std::string_view word : kWords) {
    std::string lower = text;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Masks grow the text, so each hit is found in the lower-cased copy and replaced from the end backwards.
    std::vector<std::size_t> hits;
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + word.size()))
      hits.push_back(at);
    std::string mask;
    for (std::size_t byte = 0; byte < word.size(); ++byte) mask += options.replaceStr;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) text.replace(*hit, word.size(), mask);
  }
  return text;
}

}  // namespace qox
