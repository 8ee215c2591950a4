/*
 * Keeps counts per word in a JSON file by loading the whole record, changing it in memory and
 * saving it back. loadWordRecord decodes the file, or has salvage collect the pieces that still
 * decode, and WordRecord::read turns the result into counts. The flag isExact gathers along the
 * way whether a stored form was altered; it decides between Ok and Mended, and Mended makes
 * fst_setEnglishWordRecord move the file aside before saving. Listing the words uses the same
 * loading but writes nothing.
 */
#include "qox/storage/word_record.hpp"

#include <algorithm>
#include <cmath>

#include "qox/extensions/io.hpp"
#include "qox/extensions/string.hpp"
#include "qox/qox.hpp"
#include "qox/storage/json_text.hpp"
#include "qox/storage/set_aside.hpp"

namespace qox {
namespace {

constexpr std::string_view kVersionKey = "verNum";

std::string lowered(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), string::toLower);
  return result;
}

// Under the first free name beside the file, so that nothing set aside earlier is lost. Says whether it went.
bool setAside(std::string_view fileName) {
  if (const std::optional<std::string> aside = storage::setAside(fileName)) {
    print("The word record {} was not wholly read; it was set aside as {}.", fileName, *aside);
    return true;
  }
  print("The word record {} was not wholly read nor set aside; this count is left out.", fileName);
  return false;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  const std::size_t next = text.find_first_not_of(" \t\r\n", at);
  return next == std::string_view::npos ? text.size() : next;
}

// Just past the string that begins with the quote at `at`, or npos when it does not end.
std::size_t endOfString(std::string_view text, std::size_t at) {
  return storage::endOfJsonString(text, at).value_or(std::string_view::npos);
}

// Just past the brace that closes the one at `at`, strings skipped, or npos when none does.
std::size_t endOfObject(std::string_view text, std::size_t at) {
  // Braces alone are counted, and `at` has to be on an opening one: from elsewhere the first
  // closing brace would take the depth to -1 and be missed as the end.
  int depth = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '"') {
      i = endOfString(text, i);
      if (i == std::string_view::npos) return i;
      --i;
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// The members of a record that does not decode as a whole: each `"word": {...}` and the `"verNum": n` that still
// decode on their own, found by walking the text from one key to the next.
engine::Json salvage(std::string_view text) {
  engine::Json found = engine::Json::object();
  // `at` is where the search for the next quote resumes; it is moved past the key before any
  // continue, so the walk cannot stall.
  for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
    const std::size_t keyEnd = endOfString(text, at);
    if (keyEnd == std::string_view::npos) break;
    const auto key = engine::parseJson(text.substr(at, keyEnd - at));
    std::size_t next = skipBlanks(text, keyEnd);
    at = keyEnd;
    if (!key || !key->is_string() || next >= text.size() || text[next] != ':') continue;
    next = skipBlanks(text, next + 1);
    if (next < text.size() && text[next] == '{') {
      const std::size_t end = endOfObject(text, next);
      // An object that does not close is not skipped; the walk goes on inside it. From
      // {"cat":{"sound":2,"dog":{"sound":1} the entry for cat is lost, but dog is found with its
      // count.
      if (end == std::string_view::npos) continue;
      const auto entry = engine::parseJson(text.substr(next, end - next));
      if (entry && entry->is_object()) found[key->get<std::string>()] = *entry;
      // Past the whole object, decoded or not, so that its inner keys are not taken for words.
      at = end;
    } else if (*key == kVersionKey) {
      const std::size_t end = std::min(text.find_first_of(",}", next), text.size());
      if (const auto number = engine::parseJson(text.substr(next, end - next)); number && number->is_number()) {
        found[kVersionKey] = *number;
      }
    }
  }
  return found;
}

}  // namespace

// `isExact` is only ever turned false here, so one flag can be passed through many calls and
// gather their findings.
std::optional<long long> readWordRecordCount(const engine::Json& value, bool& isExact) {
  std::optional<double> number;
  if (value.is_number_unsigned() || value.is_number_integer()) {
    if (const auto whole = engine::detail::jsonInteger<long long>(value)) {
      if (*whole >= 0 && *whole <= kMostWordRecordCount) return *whole;
    }
    number = value.get<double>();
  } else if (value.is_number_float()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    number = readNumber(value.get<std::string>());
  }
  isExact = false;
  if (!number || !std::isfinite(*number) || *number < 0) return std::nullopt;
  // The cap comes before the cast, since casting a double too large for long long is undefined:
  // 1.5 gives 1, and 5000000000 gives 999999999.
  return static_cast<long long>(std::floor(std::min(*number, static_cast<double>(kMostWordRecordCount))));
}

WordRecord WordRecord::read(const engine::Json& json) {
  WordRecord record;
  bool& isExact = record.isExact;
  if (!json.is_object()) return record;
  if (json.contains(kVersionKey)) record.verNum = readWordRecordCount(json[kVersionKey], isExact).value_or(0);
  for (const auto& [key, value] : json.items()) {
    if (key == kVersionKey) continue;
    // The word is entered before its value is looked at, so "cat": 3 still lists cat, with no
    // counts.
    Counts& counts = record.words[key];
    if (!value.is_object()) {
      isExact = false;
      continue;
    }
    if (value.contains("sound")) counts.sound = readWordRecordCount(value["sound"], isExact);
    if (value.contains("write")) counts.write = readWordRecordCount(value["write"], isExact);
    for (const auto& [name, other] : value.items()) {
      if (name != "sound" && name != "write") counts.others[name] = other;
    }
  }
  return record;
}

engine::Json WordRecord::write() const {
  engine::Json json = engine::Json::object();
  json[kVersionKey] = verNum;
  for (const auto& [word, counts] : words) {
    // The unknown keys go in first and the counts on top; an absent count writes no key, so absent
    // and 0 stay distinct.
    engine::Json& entry = json[word] = counts.others;
    if (counts.sound) entry["sound"] = *counts.sound;
    if (counts.write) entry["write"] = *counts.write;
  }
  return json;
}

WordRecordFile loadWordRecord(std::string_view fileName) {
  const ReadResult read = readFile(fileName);
  if (read.status == ReadResult::Status::Missing) return {};
  if (!read.ok()) return {.status = WordRecordFile::Status::Unreadable};
  // The record stays empty here, so the next count has the long file set aside before it begins
  // afresh.
  if (read.bytes.size() > kMaxWordRecordBytes) return {.status = WordRecordFile::Status::Mended};
  if (const auto json = engine::parseJson(read.bytes); json && json->is_object()) {
    WordRecord record = WordRecord::read(*json);
    const auto status = record.isExact ? WordRecordFile::Status::Ok : WordRecordFile::Status::Mended;
    return {.status = status, .record = std::move(record)};
  }
  return {.status = WordRecordFile::Status::Mended, .record = WordRecord::read(salvage(read.bytes))};
}

void fst_setEnglishWordRecord(std::string_view fileName, std::string_view word, RecordKind kind) {
  WordRecordFile file = loadWordRecord(fileName);
  if (file.status == WordRecordFile::Status::Unreadable) {
    print("The word record {} cannot be read; this count is left out.", fileName);
    return;
  }
  // Moving the file has to come before the save, which goes to the same name; if the move fails
  // nothing is written.
  if (file.status == WordRecordFile::Status::Mended && !setAside(fileName)) return;

  WordRecord& record = file.record;
  record.verNum = std::min(record.verNum + 1, kMostWordRecordCount);
  std::optional<long long>& count =
      kind == RecordKind::Sound ? record.words[std::string(word)].sound : record.words[std::string(word)].write;
  count = std::min(count.value_or(0) + 1, kMostWordRecordCount);
  (void)storage::saveJson(record.write(), fileName);  // Unstored, this one count is left out, and the file is whole.
}

std::vector<std::string> fst_getEnglishWordRecordKey(std::string_view fileName) {
  std::vector<std::string> keys;
  for (const auto& [word, counts] : loadWordRecord(fileName).record.words) keys.push_back(word);
  std::ranges::sort(keys, isRecordWordBefore);
  return keys;
}

// The exact spelling breaks ties, so two different words are never equivalent and the order is
// fixed: Cat and cat agree in lower case, and C sorts before c. apple comes before Bat, which the
// map's own order would reverse.
bool isRecordWordBefore(const std::string& a, const std::string& b) {
  const std::string lowerA = lowered(a), lowerB = lowered(b);
  return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace qox
