#pragma once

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

struct WordRecord {
  struct Counts {
    std::optional<long long> sound;
    std::optional<long long> write;
    engine::Json others = engine::Json::object();  // Keys of a later version, kept as they were.
  };

  long long verNum = 0;
  std::map<std::string, Counts> words;

  static WordRecord read(const engine::Json& json);  // Anything that is no count counts as absent.
  engine::Json write() const;
};

// Adds one count of `kind` to the word. A record that cannot be read is left alone; one that cannot be decoded is
// set aside as "<file>.damaged" (or ".damaged2" and on) and a new one begun.
void fst_setEnglishWordRecord(std::string_view fileName = kWordRecordFile, std::string_view word = "nil",
                              RecordKind kind = RecordKind::Sound);

// The recorded words in the record book's order: by their lower-case forms, and a word before its lower-case twin.
std::vector<std::string> fst_getEnglishWordRecordKey(std::string_view fileName = kWordRecordFile);
bool isRecordWordBefore(const std::string& a, const std::string& b);

}  // namespace qox
