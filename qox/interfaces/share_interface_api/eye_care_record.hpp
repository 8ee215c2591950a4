#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.hpp"

namespace qox {

// The eye-care settings, the JSON file "eyeCare": how long a child plays before a rest, how long the rest lasts, and
// the calendar seconds at which the running play period and rest end. The settings screen creates it.
inline constexpr std::string_view kEyeCareFile = "eyeCare";

struct EyeCareRecord {
  bool isOn = false;  // Stored as "on" or "off".
  long long playTime = 600;
  long long restTime = 600;
  long long playRecordOsTime = 0;
  long long restRecordOsTime = 0;                // 0 while no rest runs.
  engine::Json others = engine::Json::object();  // Keys of another version, kept as they were.

  // Nothing for a record that lacks a field or holds one of the wrong kind: a damaged record must not start a rest
  // at a time nobody set.
  static std::optional<EyeCareRecord> read(const engine::Json& json);
  engine::Json write() const;
};

// The stored record; nothing when it is missing, unreadable or damaged.
std::optional<EyeCareRecord> loadEyeCareRecord();
bool saveEyeCareRecord(const EyeCareRecord& record);

}  // namespace qox
