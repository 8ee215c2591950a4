#pragma once

#include <array>
#include <optional>
#include <string>

// Thirty messages to parents, each in English ("en"), simplified Chinese ("cn") and traditional Chinese ("tw"),
// read once from the resource "texts/messages_to_parents.json". The screen does not wrap them: every text carries its
// own line breaks and ends with "\n\t\t", so that an empty line stands under it.
namespace app {

inline constexpr int kMsg2ParentsCount = 30;

struct Msg2ParentsOptions {
  int index = 1;                            // 1 to 30.
  std::optional<std::string> languageCode;  // Absent: the interface language, or "en" when none is set.
};

// The text of message `index` in that language; nothing for another code or for an index outside 1 to 30.
std::optional<std::string> fun_getMsg2Parents(const Msg2ParentsOptions& options = {});

// The two messages of a day of the month (1 to 31): message k of the first fifteen always shows with k + 15.
std::array<int, 2> msg2ParentsOfDay(int dayOfMonth);

}  // namespace app
