/*
 * Chooses what to play and leaves the playing to `f_audioPlay`: a random path from the caller's
 * list, or a piano file whose name is built from a note and a set suffix.
 */
#include "qox/globals/fun/audio_random.hpp"

#include <algorithm>
#include <array>

#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"

namespace qox {
namespace {

constexpr std::array<std::string_view, 8> kNotes = {"C", "D", "E", "F", "G", "A", "B", "C2"};

int playNote(std::string_view note, std::string_view set, int extraCopies, PlayOptions options) {
  // Replacing an unlisted name before the path is built keeps the caller's text out of the file
  // name.
  if (std::ranges::find(kNotes, note) == kNotes.end())
    note = *table::getRandom(std::span<const std::string_view>(kNotes));
  const std::string path = std::string(sePath) + "piano" + std::string(note) + std::string(set) + ".mp3";
  return f_audioPlay(path, extraCopies, std::move(options));
}

}  // namespace

int f_audioPlayRandom(std::span<const std::string> paths, int extraCopies, PlayOptions options) {
  const std::string* path = table::getRandom(paths);
  // An empty list yields null here, and the empty path then asks for the tap sound.
  return f_audioPlay(path ? std::string_view(*path) : std::string_view(), extraCopies, std::move(options));
}

int f_audioPlayDoReMi(std::string_view note, int extraCopies, PlayOptions options) {
  return playNote(note, "", extraCopies, std::move(options));
}

int f_audioPlayDoReMi_30(std::string_view note, int extraCopies, PlayOptions options) {
  return playNote(note, "_30", extraCopies, std::move(options));
}

}  // namespace qox
