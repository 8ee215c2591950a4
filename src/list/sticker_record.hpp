#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "src/names.hpp"

namespace app {

// One sticker of the album as stored: {"isBuy": bool, "imgName": "<file in images/share/>"}, and whatever keys a
// later version adds, kept as they were.
struct StickerRecord {
  bool isBuy = false;
  std::string imgName;
  Json others = Json::object();

  // Nothing when the value has not this shape, or names a picture outside the picture folder. A flag stored as 1 or 0,
  // or as the text of either or of true or false, reads as what it says.
  static std::optional<StickerRecord> read(const Json& json);
  Json write() const;

  bool operator==(const StickerRecord&) const = default;
};

// By sticker id: a lower-case word, or two joined by "_".
using StickerMap = std::map<std::string, StickerRecord, std::less<>>;

}  // namespace app
