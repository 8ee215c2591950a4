#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.hpp"

namespace qox {

// The eye-care settings, the JSON file "eyeCare": how long a child plays before a rest, how long the rest lasts, and
// the calendar seconds at which the running play period and rest end. The settings screen creates it.
inline constexpr std::string_view kEyeCareFile = "eyeCare";

// The settings screen offers periods of half an hour at most; a longer one than a day is no setting but damage.
inline constexpr long long kLongestEyeCarePeriod = 24 * 60 * 60;
// The last second of the year 9999. Stored times are held within 0 and this before anything is added to them.
inline constexpr long long kLatestCalendarSecond = 253'402'300'799;

struct EyeCareRecord {
  bool isOn = false;  // Stored as "on" or "off".
  long long playTime = 600;
  long long restTime = 600;
  long long playRecordOsTime = 0;
  long long restRecordOsTime = 0;                // 0 while no rest runs.
  engine::Json others = engine::Json::object();  // Keys of another version, kept as they were.

  // Nothing for a record that lacks a field, holds one of the wrong kind or a period beyond a day: a damaged record
  // must not start a rest at a time nobody set. A stored time before 1970 reads as 0, one after the year 9999 as
  // that year's end, so that no sum with it can overflow.
  static std::optional<EyeCareRecord> read(const engine::Json& json);
  engine::Json write() const;
};

// The stored record; nothing when it is missing, unreadable or damaged.
std::optional<EyeCareRecord> loadEyeCareRecord();
[[nodiscard]] bool saveEyeCareRecord(const EyeCareRecord& record);

}  // namespace qox
