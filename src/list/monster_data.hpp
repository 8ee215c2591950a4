#pragma once

#include <string_view>

#include "src/list/monster_record.hpp"

namespace app {

// The documents file "p1_monster_data": every monster key mapped to its MonsterRecord.
inline constexpr std::string_view kMonsterDataFile = "p1_monster_data";
inline constexpr long long kMaxCaptures = 99999;

struct MonsterData {
  MonsterMap monsters;           // What the gallery shows.
  Json others = Json::object();  // Entries of no shape we know under keys the catalogue lacks: kept, not shown.
  bool canWrite = true;          // False when the file could not be read: nothing is written over it.

  // The file's map brought up to the catalogue: a key it lacks, or holds in a shape we do not know, gets the
  // catalogue's record; every other record stays exactly as stored, its count included.
  static MonsterData read(const Json& json, const MonsterMap& catalogue);
  Json write() const;
};

// The gallery's monsters, the file merged with the catalogue and saved back (or begun from the catalogue). A file
// that cannot be read is left alone, and the catalogue shown with `canWrite` false.
MonsterData fun_loadMonsterData();

// One more capture of the monster, at most `kMaxCaptures`, saved with the whole collection. The count rises only when
// the save works; says whether it did.
[[nodiscard]] bool fun_addMonsterCapture(MonsterData& data, std::string_view key);

}  // namespace app
