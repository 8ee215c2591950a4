/*
 * Reads the sticker catalogue and answers from the loaded list. One function turns it into
 * unbought records by id, the other looks up the word for an id. The word is kept only in this
 * list and is not part of the records handed out.
 */
#include "src/list/sticker_list.hpp"

#include <vector>

#include "qox/extensions/table.hpp"
#include "src/list/picture_name.hpp"

namespace app {
namespace {

constexpr std::string_view kStickersFile = "words/stickers.json";

struct Sticker {
  std::string id, picture, say;
};

std::vector<Sticker> readStickers() {
  const table::JsonFile file = table::load(kStickersFile, Folder::Resources);
  if (!file.ok() || !file.value.is_array()) {
    print("The sticker catalogue {} cannot be read.", kStickersFile);
    return {};
  }
  std::vector<Sticker> stickers;
  for (const Json& entry : file.value) {
    auto id = jsonField<std::string>(entry, "id");
    auto picture = jsonField<std::string>(entry, "picture");
    // An entry with no id or no plain picture name is dropped whole. A missing "say" is no reason
    // to drop it: it becomes empty, which stickerWord takes to mean the id is the word.
    if (!id || !picture || !isPictureFileName(*picture)) continue;
    stickers.push_back({std::move(*id), std::move(*picture), jsonField<std::string>(entry, "say").value_or("")});
  }
  return stickers;
}

// Read at the first ask; nothing changes it afterwards.
const std::vector<Sticker>& stickers() {
  static const std::vector<Sticker> loaded = readStickers();
  return loaded;
}

}  // namespace

StickerMap fun_getSticker_initData() {
  StickerMap map;
  // When an id occurs twice, the later entry's picture stands.
  for (const Sticker& sticker : stickers()) map[sticker.id] = {.isBuy = false, .imgName = sticker.picture};
  return map;
}

std::string stickerWord(std::string_view id) {
  for (const Sticker& sticker : stickers()) {
    if (sticker.id == id && !sticker.say.empty()) return sticker.say;
  }
  return std::string(id);
}

}  // namespace app
