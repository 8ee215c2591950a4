/*
 * Brings the stored monster collection and the catalogue together and counts captures in it.
 * Loading and reading both hand readEntry to the shared merge, and its result is moved into a
 * MonsterData. A capture changes that data in memory first, then saves all of it.
 */
#include "src/list/monster_data.hpp"

#include <algorithm>

#include "qox/extensions/table.hpp"
#include "qox/storage/owned_catalogue.hpp"
#include "src/list/monster_list.hpp"

namespace app {
namespace {

using Owned = storage::OwnedCatalogue<MonsterRecord>;

// A record stored under another key than its own is no record of that key.
std::optional<MonsterRecord> readEntry(std::string_view key, const Json& entry) {
  std::optional<MonsterRecord> record = MonsterRecord::read(entry);
  if (!record || record->key != key) return std::nullopt;
  return record;
}

MonsterData fromOwned(Owned owned) {
  return {.monsters = std::move(owned.records), .others = std::move(owned.others), .canWrite = owned.canWrite};
}

}  // namespace

MonsterData MonsterData::read(const Json& json, const MonsterMap& catalogue) {
  return fromOwned(Owned::merged(json, catalogue, readEntry));
}

Json MonsterData::write() const { return storage::writeOwned(monsters, others); }

MonsterData fun_loadMonsterData() {
  return fromOwned(Owned::load(kMonsterDataFile, fun_getMonster_initData(), readEntry));
}

bool fun_addMonsterCapture(MonsterData& data, std::string_view key) {
  const auto monster = data.monsters.find(key);
  if (!data.canWrite || monster == data.monsters.end()) return false;
  long long& count = monster->second.captureQuantity;
  const long long before = count;
  // At 99999 the count stays where it is, yet the collection is still saved and the call can
  // return true.
  count = std::min(count + 1, kMaxCaptures);
  if (table::save(data.write(), kMonsterDataFile)) return true;
  // The kept value is put back instead of subtracting one, because at the limit nothing was added.
  count = before;
  return false;
}

}  // namespace app
