#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"

namespace qox {

// How often each word or letter was heard and written, for the record book: the JSON file "recordWordEnglish_v1",
// {"verNum": updates so far, "<word as given>": {"sound": n, "write": n}}. A count is there once it has counted.
inline constexpr std::string_view kWordRecordFile = "recordWordEnglish_v1";

enum class RecordKind { Sound, Write };

// No child hears a word a billion times, nor does the record reach a megabyte: a count or an update number beyond this
// reads as this and counts no further, and a longer file is damage, refused before it is decoded.
inline constexpr long long kMostWordRecordCount = 999'999'999;
inline constexpr std::size_t kMaxWordRecordBytes = 1 << 20;

// A stored count as the number it plainly means: a whole number, a fraction rounded down (1.5 is once), a number
// written as text ("3"); at most `kMostWordRecordCount`. Nothing for what is no count (a negative number, a word).
// `isExact` turns false when the stored form was not already that number.
std::optional<long long> readWordRecordCount(const engine::Json& value, bool& isExact);

struct WordRecord {
  struct Counts {
    std::optional<long long> sound;
    std::optional<long long> write;
    engine::Json others = engine::Json::object();  // Keys of a later version, kept as they were.
  };

  long long verNum = 0;
  std::map<std::string, Counts> words;
  bool isExact = true;  // Read without changing or leaving out anything of what was stored.

  static WordRecord read(const engine::Json& json);  // Anything that is no count counts as absent.
  engine::Json write() const;
};

// The stored record as far as it can be read. A file that does not decode has every entry that still does salvaged
// from it; one longer than `kMaxWordRecordBytes` is not decoded at all.
struct WordRecordFile {
  enum class Status {
    Missing,     // An empty record.
    Unreadable,  // Something is there that cannot be read: write nothing.
    Ok,          // `record` is all that is stored.
    Mended,      // `record` is what could be read; something stored was changed or left out.
  };
  Status status = Status::Missing;
  WordRecord record;
};
WordRecordFile loadWordRecord(std::string_view fileName = kWordRecordFile);

// Adds one count of `kind` to the word. A record that cannot be read is left alone. One that is not wholly read (a
// damaged file, a count in another shape) is first set aside as "<file>.damaged" (or ".damaged2" and on), and what
// could be read of it goes on, with this count added.
void fst_setEnglishWordRecord(std::string_view fileName = kWordRecordFile, std::string_view word = "nil",
                              RecordKind kind = RecordKind::Sound);

// The recorded words in the record book's order: by their lower-case forms, and a word before its lower-case twin.
std::vector<std::string> fst_getEnglishWordRecordKey(std::string_view fileName = kWordRecordFile);
bool isRecordWordBefore(const std::string& a, const std::string& b);

}  // namespace qox
