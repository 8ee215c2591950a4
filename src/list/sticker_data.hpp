#pragma once

#include <string_view>

#include "src/list/sticker_record.hpp"

namespace app {

// The documents file "p1_sticker_data": every sticker id mapped to its StickerRecord.
inline constexpr std::string_view kStickerDataFile = "p1_sticker_data";

struct StickerData {
  StickerMap stickers;           // What the album shows.
  Json others = Json::object();  // Entries of no shape we know under ids the catalogue lacks: kept, not shown.
  bool canWrite = true;          // False when the file could not be read: nothing is written over it.

  // The file's map brought up to the catalogue: an id it lacks, or holds in a shape we do not know, gets the
  // catalogue's record; every other record stays exactly as stored.
  static StickerData read(const Json& json, const StickerMap& catalogue);
  Json write() const;
};

// The album's stickers, the file merged with the catalogue and saved back (or begun from the catalogue). A file that
// cannot be read is left alone, and the catalogue shown with `canWrite` false.
StickerData fun_loadStickerData();

enum class StickerPurchase { Bought, TooLittleGold, NotSaved };

// Buys the sticker for `kStickerPrice` spendable gold. The sticker is saved first and the gold taken only once it is:
// a save that fails, or a file that cannot be read, costs nothing. One already bought costs nothing again.
[[nodiscard]] StickerPurchase fun_buySticker(std::string_view id);

}  // namespace app
