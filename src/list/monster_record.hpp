#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "src/names.hpp"

namespace app {

enum class Element { Earth, Water, Fire, Wind };

// How strong a monster is in each element, 0 to 10; stored as {"earth": n, "water": n, "fire": n, "wind": n}.
struct ElementStrengths {
  long long earth = 0, water = 0, fire = 0, wind = 0;
  Json others = Json::object();  // Elements of a later version, kept as they were.

  long long of(Element element) const;
  bool operator==(const ElementStrengths&) const = default;
};

// One monster of the gallery as stored: {"key", "imagesPathName", "price", "captureQuantity", "t_property"}, and
// whatever keys a later version adds, kept as they were.
struct MonsterRecord {
  std::string key;             // "monster_<series>_<number>", as the map's key.
  std::string imagesPathName;  // "images/share/<key>.png", the folder stored with the name.
  long long price = 200;       // Spendable gold a capture attempt costs.
  long long captureQuantity = 0;
  ElementStrengths t_property;
  Json others = Json::object();

  // Nothing when the value has not this shape, its picture lies outside the picture folder, or a number is out of
  // range: a price outside 0 to 99999, a strength outside 0 to 10, a count below 0 (one above `kMaxCaptures` reads
  // as that). Whole numbers stored as 5.0 or "5" read as 5.
  static std::optional<MonsterRecord> read(const Json& json);
  Json write() const;

  // The strongest element, the earlier of the order earth, water, fire, wind on a tie: the one its look shows.
  Element element() const;

  bool operator==(const MonsterRecord&) const = default;
};

using MonsterMap = std::map<std::string, MonsterRecord, std::less<>>;

}  // namespace app
