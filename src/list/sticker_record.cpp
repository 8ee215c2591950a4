/*
 * Converts a sticker between its stored form and a record, refusing it whole when the flag or the
 * picture name is unusable.
 */
#include "src/list/sticker_record.hpp"

#include "qox/storage/owned_catalogue.hpp"
#include "src/list/picture_name.hpp"

namespace app {

std::optional<StickerRecord> StickerRecord::read(const Json& json) {
  const auto isBuy = storage::readFlag(json, "isBuy");
  const auto imgName = jsonField<std::string>(json, "imgName");
  if (!isBuy || !imgName || !isPictureFileName(*imgName)) return std::nullopt;
  StickerRecord record{.isBuy = *isBuy, .imgName = *imgName};
  for (const auto& [key, value] : json.items()) {
    if (key != "isBuy" && key != "imgName") record.others[key] = value;
  }
  return record;
}

Json StickerRecord::write() const {
  // Beginning with the unknown keys carries them back into the file, and the two known fields are
  // then set over them.
  Json json = others;
  json["isBuy"] = isBuy;
  json["imgName"] = imgName;
  return json;
}

}  // namespace app
