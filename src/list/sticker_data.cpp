/*
 * Merges the stored stickers with the catalogue and sells them for gold. A purchase does not take
 * a collection from its caller: it opens the file itself, marks the sticker, saves everything and
 * then lowers the gold counter.
 */
#include "src/list/sticker_data.hpp"

#include "qox/extensions/table.hpp"
#include "qox/storage/counter.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/owned_catalogue.hpp"
#include "src/list/sticker_list.hpp"

namespace app {
namespace {

using Owned = storage::OwnedCatalogue<StickerRecord>;

// The id goes unchecked because a sticker's record, unlike a monster's, does not hold its own key.
std::optional<StickerRecord> readEntry(std::string_view /*id*/, const Json& entry) {
  return StickerRecord::read(entry);
}

StickerData fromOwned(Owned owned) {
  return {.stickers = std::move(owned.records), .others = std::move(owned.others), .canWrite = owned.canWrite};
}

StickerData openMerged() { return fromOwned(Owned::open(kStickerDataFile, fun_getSticker_initData(), readEntry)); }

}  // namespace

StickerData StickerData::read(const Json& json, const StickerMap& catalogue) {
  return fromOwned(Owned::merged(json, catalogue, readEntry));
}

Json StickerData::write() const { return storage::writeOwned(stickers, others); }

StickerData fun_loadStickerData() {
  return fromOwned(Owned::load(kStickerDataFile, fun_getSticker_initData(), readEntry));
}

StickerPurchase fun_buySticker(std::string_view id) {
  if (fst_getLocalNumData(kGoldTotal) < kStickerPrice) return StickerPurchase::TooLittleGold;
  StickerData data = openMerged();
  const auto sticker = data.stickers.find(id);
  if (!data.canWrite || sticker == data.stickers.end()) return StickerPurchase::NotSaved;
  // Returning here skips both the save and the counter, so a repeated purchase takes no gold.
  if (sticker->second.isBuy) return StickerPurchase::Bought;
  sticker->second.isBuy = true;
  if (!table::save(data.write(), kStickerDataFile)) return StickerPurchase::NotSaved;
  // The sticker is already saved at this point, so a failure here is only printed and the answer
  // stays Bought.
  if (!storage::addToCounter(kGoldTotal, -kStickerPrice, 0, kGoldMax)) {
    print("The sticker {} is bought; its price could not be taken from the gold.", id);
  }
  return StickerPurchase::Bought;
}

}  // namespace app
