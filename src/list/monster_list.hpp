#pragma once

#include <string>
#include <vector>

#include "src/list/monster_record.hpp"

// The gallery's monsters, read once from the resource "shop/monsters.json": each key with its price and its four
// element strengths. A monster's picture is named after its key.
namespace app {

// A new map of every monster, never caught, on every call, so that callers may change and store it.
MonsterMap fun_getMonster_initData();

// The gallery's order: by the two numbers of "monster_<a>_<b>", read as numbers, so "monster_1_9" comes before
// "monster_1_10". Keys of another form follow, in byte order.
bool isMonsterKeyBefore(std::string_view a, std::string_view b);
std::vector<std::string> monsterOrder(const MonsterMap& monsters);

}  // namespace app
