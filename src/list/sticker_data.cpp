#include "src/list/sticker_data.hpp"

#include "qox/extensions/table.hpp"
#include "qox/globals/fun_simple_tool/local_num_data.hpp"
#include "src/list/owned_file.hpp"
#include "src/list/sticker_list.hpp"

namespace app {
namespace {

struct Opened {
  StickerData data;
  bool canWrite = false;
};

Opened openMerged() {
  const OwnedFile file = openOwnedFile(kStickerDataFile);
  return {StickerData::read(file.value, fun_getSticker_initData()), file.canWrite()};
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
  Opened opened = openMerged();
  if (opened.canWrite) table::save(opened.data.write(), kStickerDataFile);
  return std::move(opened.data);
}

StickerPurchase fun_buySticker(std::string_view id) {
  if (fst_getLocalNumData(kGoldTotal) < kStickerPrice) return StickerPurchase::TooLittleGold;
  Opened opened = openMerged();
  const auto sticker = opened.data.stickers.find(id);
  if (!opened.canWrite || sticker == opened.data.stickers.end()) return StickerPurchase::NotSaved;
  if (sticker->second.isBuy) return StickerPurchase::Bought;
  sticker->second.isBuy = true;
  if (!table::save(opened.data.write(), kStickerDataFile)) return StickerPurchase::NotSaved;
  fst_addLocalNumData(kGoldTotal, -kStickerPrice);
  return StickerPurchase::Bought;
}

}  // namespace app
