#include "qox/globals/fun_simple_tool/word_record.hpp"

#include <algorithm>

#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/storage/set_aside.hpp"

namespace qox {
namespace {

constexpr std::string_view kVersionKey = "verNum";

std::string lowered(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), string::toLower);
  return result;
}

}  // namespace

WordRecord WordRecord::read(const engine::Json& json) {
  WordRecord record;
  record.verNum = engine::jsonField<long long>(json, kVersionKey).value_or(0);
  for (const auto& [key, value] : json.items()) {
    if (key == kVersionKey) continue;
    Counts& counts = record.words[key];
    if (!value.is_object()) continue;
    counts.sound = engine::jsonField<long long>(value, "sound");
    counts.write = engine::jsonField<long long>(value, "write");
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
    engine::Json& entry = json[word] = counts.others;
    if (counts.sound) entry["sound"] = *counts.sound;
    if (counts.write) entry["write"] = *counts.write;
  }
  return json;
}

void fst_setEnglishWordRecord(std::string_view fileName, std::string_view word, RecordKind kind) {
  const table::JsonFile file = table::load(fileName);
  if (file.status == table::JsonFile::Status::Unreadable) {
    print("The word record {} cannot be read; this count is left out.", fileName);
    return;
  }
  const bool isRecord = file.ok() && file.value.is_object();
  if (file.status != table::JsonFile::Status::Missing && !isRecord && !storage::setAside(fileName)) {
    print("The word record {} is left as it is; this count is left out.", fileName);
    return;
  }

  WordRecord record = isRecord ? WordRecord::read(file.value) : WordRecord{};
  ++record.verNum;
  std::optional<long long>& count =
      kind == RecordKind::Sound ? record.words[std::string(word)].sound : record.words[std::string(word)].write;
  count = count.value_or(0) + 1;
  table::save(record.write(), fileName);
}

std::vector<std::string> fst_getEnglishWordRecordKey(std::string_view fileName) {
  const table::JsonFile file = table::load(fileName);
  if (!file.ok() || !file.value.is_object()) return {};
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.value.items()) {
    if (key != kVersionKey) keys.push_back(key);
  }
  std::ranges::sort(keys, isRecordWordBefore);
  return keys;
}

bool isRecordWordBefore(const std::string& a, const std::string& b) {
  const std::string lowerA = lowered(a), lowerB = lowered(b);
  return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace qox
