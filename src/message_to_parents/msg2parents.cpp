/*
 * Finds a message's text by number and language code, and works out which two messages belong to a
 * day. The lookup turns the code into a column of Message::texts and the number into a position in
 * the loaded list. That list is filled on the first lookup and kept for the run, so after a failed
 * read it stays empty and each lookup gives nothing.
 */
#include "src/message_to_parents/msg2parents.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"
#include "src/names.hpp"

namespace app {
namespace {

constexpr std::string_view kMessagesFile = "texts/messages_to_parents.json";
constexpr std::string_view kClosing = "\n\t\t";
// The order here is the column order of Message::texts, for reading and lookup alike.
constexpr std::array<std::string_view, 3> kLanguages = {"en", "cn", "tw"};

struct Message {
  std::array<std::string, kLanguages.size()> texts;
};

// The lines ["a", "", "b"] give "a\n\nb" plus the closing. Items that are not strings are skipped,
// and a value that is not an array gives an empty text without the closing.
std::string joinedLines(const Json& lines) {
  std::string text;
  if (!lines.is_array()) return text;
  for (const Json& line : lines) {
    if (!line.is_string()) continue;
    if (!text.empty()) text += '\n';
    text += line.get<std::string>();
  }
  return text + std::string(kClosing);
}

std::vector<Message> readMessages() {
  const table::JsonFile file = table::load(kMessagesFile, Folder::Resources);
  if (!file.ok() || !file.value.is_array()) {
    print("The messages to parents {} cannot be read.", kMessagesFile);
    return {};
  }
  std::vector<Message> messages;
  for (const Json& entry : file.value) {
    // Added even when the entry is no object, so that later messages keep their numbers.
    Message& message = messages.emplace_back();
    for (std::size_t language = 0; language < kLanguages.size(); ++language) {
      const auto lines = entry.is_object() ? entry.find(kLanguages[language]) : entry.end();
      message.texts[language] = joinedLines(lines != entry.end() ? *lines : Json());
    }
  }
  return messages;
}

// Read at the first ask; nothing changes them afterwards.
const std::vector<Message>& messages() {
  static const std::vector<Message> loaded = readMessages();
  return loaded;
}

}  // namespace

std::optional<std::string> fun_getMsg2Parents(const Msg2ParentsOptions& options) {
  const std::string code = options.languageCode.value_or(gV.languageCode.empty() ? "en" : gV.languageCode);
  const auto language = static_cast<std::size_t>(std::ranges::find(kLanguages, code) - kLanguages.begin());
  const auto& all = messages();
  // An unknown code leaves `language` at the array's size. The upper bound for the index is the
  // count really loaded, not kMsg2ParentsCount.
  if (language == kLanguages.size() || options.index < 1 || options.index > static_cast<int>(all.size())) {
    return std::nullopt;
  }
  return all[static_cast<std::size_t>(options.index - 1)].texts[language];
}

std::array<int, 2> msg2ParentsOfDay(int dayOfMonth) {
  constexpr int kHalf = kMsg2ParentsCount / 2;
  // Day 16 gives 15 % 15 + 1 = 1, so messages 1 and 16, and day 31 gives the same pair. Adding
  // kHalf before the second remainder keeps the result in 1 to 15 even for a day below 1.
  const int first = ((dayOfMonth - 1) % kHalf + kHalf) % kHalf + 1;
  return {first, first + kHalf};
}

}  // namespace app
