/*
 * Turns the eye-care settings into JSON and back, and loads and saves them through the table
 * functions. Reading checks the fields first and then keeps a copy of the object without them;
 * writing lays the current fields over that copy. Loading ends in nothing both when the file fails
 * and when its content does.
 */
#include "qox/interfaces/share_interface_api/eye_care_record.hpp"

#include <algorithm>

#include "qox/extensions/table.hpp"

namespace qox {
namespace {

constexpr const char* kFields[] = {"isOnOrOff", "playTime", "restTime", "playRecordOsTime", "restRecordOsTime"};

// Both ends count as valid: 0 and 86400 pass, while 86401 makes the whole record unreadable.
bool isPeriod(long long seconds) { return seconds >= 0 && seconds <= kLongestEyeCarePeriod; }
long long calendar(long long seconds) { return std::clamp(seconds, 0LL, kLatestCalendarSecond); }

}  // namespace

std::optional<EyeCareRecord> EyeCareRecord::read(const engine::Json& json) {
  const auto onOrOff = engine::jsonField<std::string>(json, "isOnOrOff");
  const auto playTime = engine::jsonField<long long>(json, "playTime");
  const auto restTime = engine::jsonField<long long>(json, "restTime");
  const auto playEnd = engine::jsonField<long long>(json, "playRecordOsTime");
  const auto restEnd = engine::jsonField<long long>(json, "restRecordOsTime");
  // Each value is tested for presence before it is dereferenced further along, so the order of
  // these conditions matters.
  if (!onOrOff || (*onOrOff != "on" && *onOrOff != "off") || !playTime || !restTime || !playEnd || !restEnd ||
      !isPeriod(*playTime) || !isPeriod(*restTime)) {
    return std::nullopt;
  }
  EyeCareRecord record{*onOrOff == "on", *playTime, *restTime, calendar(*playEnd), calendar(*restEnd), json};
  // The copy began as the whole object; left in, the five fields would stand there a second time
  // and go stale when the record changes.
  for (const char* field : kFields) record.others.erase(field);
  return record;
}

engine::Json EyeCareRecord::write() const {
  engine::Json json = others;
  json["isOnOrOff"] = isOn ? "on" : "off";
  json["playTime"] = playTime;
  json["restTime"] = restTime;
  json["playRecordOsTime"] = playRecordOsTime;
  json["restRecordOsTime"] = restRecordOsTime;
  return json;
}

std::optional<EyeCareRecord> loadEyeCareRecord() {
  const table::JsonFile file = table::load(kEyeCareFile);
  if (!file.ok()) return std::nullopt;
  return EyeCareRecord::read(file.value);
}

bool saveEyeCareRecord(const EyeCareRecord& record) { return table::save(record.write(), kEyeCareFile); }

}  // namespace qox
