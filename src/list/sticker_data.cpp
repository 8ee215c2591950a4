#include "src/list/sticker_data.hpp"

#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/local_num_data.hpp"
#include "src/list/owned_file.hpp"
#include "src/list/sticker_list.hpp"

namespace app {
namespace {

StickerData openMerged() {
  const OwnedFile file = openOwnedFile(kStickerDataFile);
  StickerData data = StickerData::read(file.value, fun_getSticker_initData());
  data.canWrite = file.canWrite();
  return data;
}

}  // namespace

StickerData StickerData::read(const Json& json, const StickerMap& catalogue) {
  StickerData data{.stickers = catalogue};
  for (const auto& [id, value] : json.items()) {
    if (auto record = StickerRecord::read(value)) {
      data.stickers[id] = std::move(*record);
    } else if (!catalogue.contains(id)) {
      data.others[id] = value;
    }
  }
  return data;
}

Json StickerData::write() const {
  Json json = others;
  for (const auto& [id, record] : stickers) json[id] = record.write();
  return json;
}

StickerData fun_loadStickerData() {
  StickerData data = openMerged();
  if (data.canWrite) table::save(data.write(), kStickerDataFile);
  return data;
}

StickerPurchase fun_buySticker(std::string_view id) {
  if (fst_getLocalNumData(kGoldTotal) < kStickerPrice) return StickerPurchase::TooLittleGold;
  StickerData data = openMerged();
  const auto sticker = data.stickers.find(id);
  if (!data.canWrite || sticker == data.stickers.end()) return StickerPurchase::NotSaved;
  if (sticker->second.isBuy) return StickerPurchase::Bought;
  sticker->second.isBuy = true;
  if (!table::save(data.write(), kStickerDataFile)) return StickerPurchase::NotSaved;
  fst_addLocalNumData(kGoldTotal, -kStickerPrice);
  return StickerPurchase::Bought;
}

}  // namespace app
