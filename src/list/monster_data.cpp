#include "src/list/monster_data.hpp"

#include <algorithm>

#include "qox/extensions/table.hpp"
#include "src/list/monster_list.hpp"
#include "src/list/owned_file.hpp"

namespace app {

MonsterData MonsterData::read(const Json& json, const MonsterMap& catalogue) {
  MonsterData data{.monsters = catalogue};
  for (const auto& [key, value] : json.items()) {
    if (auto record = MonsterRecord::read(value); record && record->key == key) {
      data.monsters[key] = std::move(*record);
    } else if (!catalogue.contains(key)) {
      data.others[key] = value;
    }
  }
  return data;
}

Json MonsterData::write() const {
  Json json = others;
  for (const auto& [key, record] : monsters) json[key] = record.write();
  return json;
}

MonsterData fun_loadMonsterData() {
  const OwnedFile file = openOwnedFile(kMonsterDataFile);
  MonsterData data = MonsterData::read(file.value, fun_getMonster_initData());
  data.canWrite = file.canWrite();
  if (data.canWrite) table::save(data.write(), kMonsterDataFile);
  return data;
}

bool fun_addMonsterCapture(MonsterData& data, std::string_view key) {
  const auto monster = data.monsters.find(key);
  if (!data.canWrite || monster == data.monsters.end()) return false;
  long long& count = monster->second.captureQuantity;
  const long long before = count;
  count = std::min(count + 1, kMaxCaptures);
  if (table::save(data.write(), kMonsterDataFile)) return true;
  count = before;
  return false;
}

}  // namespace app
