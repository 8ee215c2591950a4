/*
 * Checks a stored monster field by field and writes a record back in the same shape. Reading is
 * all or nothing: one unusable field, or one unusable strength from readStrengths, refuses the
 * whole record. Unknown keys are gathered both in the record and in its strengths, and writing
 * starts from them, so they survive a read followed by a write.
 */
#include "src/list/monster_record.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "qox/globals/var.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/owned_catalogue.hpp"
#include "src/list/monster_data.hpp"
#include "src/list/picture_name.hpp"

namespace app {
namespace {

constexpr std::array<std::string_view, 4> kElementNames = {"earth", "water", "fire", "wind"};
constexpr long long kMaxStrength = 10;

std::optional<ElementStrengths> readStrengths(const Json& json) {
  ElementStrengths strengths;
  // Must stay in the order of kElementNames, since the loop pairs the two arrays by index.
  long long* fields[] = {&strengths.earth, &strengths.water, &strengths.fire, &strengths.wind};
  for (std::size_t element = 0; element < kElementNames.size(); ++element) {
    const auto strength = storage::readWholeIn(json, kElementNames[element], 0, kMaxStrength);
    if (!strength) return std::nullopt;
    *fields[element] = *strength;
  }
  for (const auto& [key, value] : json.items()) {
    if (std::ranges::find(kElementNames, key) == kElementNames.end()) strengths.others[key] = value;
  }
  return strengths;
}

// The rest after the folder must itself be a plain file name, so a path into a subfolder fails at
// its slash.
bool isInPictureFolder(std::string_view path) {
  return path.starts_with(imagesPath) && isPictureFileName(path.substr(imagesPath.size()));
}

}  // namespace

long long ElementStrengths::of(Element element) const {
  switch (element) {
    case Element::Earth: return earth;
    case Element::Water: return water;
    case Element::Fire: return fire;
    case Element::Wind: return wind;
  }
  // Reached only by a value that is none of the four enumerators.
  return 0;
}

std::optional<MonsterRecord> MonsterRecord::read(const Json& json) {
  auto key = jsonField<std::string>(json, "key");
  auto picture = jsonField<std::string>(json, "imagesPathName");
  // Every number is range-checked before any arithmetic: a price below 0 would pay the child at every throw, and one
  // above what gold can reach is no price. A count beyond the most kept is still a caught monster.
  const auto price = storage::readWholeIn(json, "price", 0, static_cast<long long>(kGoldMax));
  const auto stored = storage::readWhole(json, "captureQuantity");
  std::optional<long long> captures;
  // The limit is applied while the number is still a double, because converting one too large for
  // long long is undefined. A stored 250000 becomes 99999; a stored -1 leaves captures empty, and
  // the record is refused below.
  if (stored && *stored >= 0) captures = static_cast<long long>(std::min(*stored, static_cast<double>(kMaxCaptures)));
  const auto found = json.is_object() ? json.find("t_property") : json.end();
  auto strengths = found != json.end() ? readStrengths(*found) : std::nullopt;
  // The key, picture and strengths are moved from only after this check, when each is known to
  // hold a value.
  if (!key || !picture || !isInPictureFolder(*picture) || !price || !captures || !strengths) return std::nullopt;
  MonsterRecord record{.key = std::move(*key),
                       .imagesPathName = std::move(*picture),
                       .price = *price,
                       .captureQuantity = *captures,
                       .t_property = std::move(*strengths)};
  for (const auto& [name, value] : json.items()) {
    if (name != "key" && name != "imagesPathName" && name != "price" && name != "captureQuantity" &&
        name != "t_property") {
      record.others[name] = value;
    }
  }
  return record;
}

Json MonsterRecord::write() const {
  // The known fields are set after the unknown ones, so a record's own values win over a
  // like-named entry in others.
  Json json = others;
  json["key"] = key;
  json["imagesPathName"] = imagesPathName;
  json["price"] = price;
  json["captureQuantity"] = captureQuantity;
  // The reference points into json, so the four strengths below are written straight into the
  // result, over a copy of the unknown elements.
  Json& strengths = json["t_property"] = t_property.others;
  strengths["earth"] = t_property.earth;
  strengths["water"] = t_property.water;
  strengths["fire"] = t_property.fire;
  strengths["wind"] = t_property.wind;
  return json;
}

Element MonsterRecord::element() const {
  Element strongest = Element::Earth;
  for (Element element : {Element::Water, Element::Fire, Element::Wind}) {
    // The strict comparison settles ties. With earth 3, water 7, fire 7 and wind 2, water replaces
    // earth and fire does not replace water; four equal strengths give earth.
    if (t_property.of(element) > t_property.of(strongest)) strongest = element;
  }
  return strongest;
}

}  // namespace app
