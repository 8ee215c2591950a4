#include "qox/globals/fun/audio_words.hpp"

#include "qox/extensions/string.hpp"
#include "qox/globals/var.hpp"

namespace qox {

std::string wordKey(std::string_view word) {
  std::string key;
  for (const char letter : word) {
    if (letter != '-' && letter != ' ' && letter != '_') key += string::toLower(letter);
  }
  return key;
}

int f_audioPlayWords(std::string_view word, std::string_view voice, int extraCopies, PlayOptions options,
                     std::optional<double> pitch) {
  if (word.empty()) return 0;
  // A word of separators alone, such as the gap of "ice cream" read letter by letter, has no voice: the tap sound
  // plays in its place, and no file named by an empty key is asked for.
  const std::string key = wordKey(word);
  if (key.empty()) return f_audioPlay({}, 0, std::move(options), pitch.value_or(gV.OS_PITCH));
  const std::string path = std::string(osPath) + "os_" + std::string(voice) + '_' + key + ".mp3";
  return f_audioPlay(path, extraCopies, std::move(options), pitch.value_or(gV.OS_PITCH));
}

int f_audioPlayLetter(std::string_view letter, std::string_view voice, int extraCopies, PlayOptions options,
                      std::optional<double> pitch) {
  return f_audioPlayWords(letter, voice, extraCopies, std::move(options), pitch);
}

int f_audioPlayLetter(int letter, std::string_view voice, int extraCopies, PlayOptions options,
                      std::optional<double> pitch) {
  const char text = letter >= 1 && letter <= 26 ? static_cast<char>('a' + letter - 1) : static_cast<char>(letter);
  return f_audioPlayWords(std::string_view(&text, 1), voice, extraCopies, std::move(options), pitch);
}

}  // namespace qox
