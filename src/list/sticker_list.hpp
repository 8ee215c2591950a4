#pragma once

#include <string>
#include <string_view>

#include "src/list/sticker_record.hpp"

// The album's stickers, read once from the resource "words/stickers.json": each id with its picture and, where the
// id is not the word to say, that word.
namespace app {

inline constexpr int kStickerPrice = 100;  // Spendable gold, the same for every sticker.

// A new map of every sticker, none bought, on every call, so that callers may change and store it.
StickerMap fun_getSticker_initData();

// What the sticker shows and says. Two stored ids are kept for the files that hold them, but read otherwise: "house"
// is a horse and "laddybug" a ladybug. Any other id, known or not, is its own word.
std::string stickerWord(std::string_view id);

}  // namespace app
