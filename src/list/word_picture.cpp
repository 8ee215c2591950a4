// How a word becomes a picture.
#include "qox/extensions/string.hpp"
#include "qox/extensions/table.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace app::words {
namespace {

constexpr std::string_view kPlaceholder = "no_dog_1.png";

// The path is used for loading first and moved into imgPathName afterwards; the other way round,
// newImage would get an emptied string.
WordPicture pictureOf(std::string folder, std::string_view file, bool isNoImg = false) {
  std::string path = folder + std::string(file);
  WordPicture picture{newImage(stage(), path)};
  picture.imgPathName = std::move(path);
  picture.isNoImg = isNoImg;
  return picture;
}

}  // namespace

// "ice-cream van" becomes "ice_cream_van", so spellings that differ just in spaces and hyphens
// share one entry of the map.
std::string pictureKey(std::string_view word) { return string::replace(string::replace(word, " ", "_"), "-", "_"); }

WordPicture EnglishWordList::fun_getWordImageFromList(const WordPictureMap& map, std::optional<std::string_view> word,
                                                      std::string_view kind) const {
  // An absent word gets the placeholder with isNoImg still false; a word missing from the map gets
  // the same picture with it true.
  if (!word) return pictureOf(std::string(qoxImgPath), kPlaceholder);
  const std::string key = pictureKey(*word);
  const auto entry = map.find(key);
  if (entry == map.end()) {
    print("not have image file in the tt_wordsImgName >>> \"{}\"", key);
    return pictureOf(std::string(qoxImgPath), kPlaceholder, true);
  }

  const std::string* pick = table::getRandom(entry->second);
  // Clearing the pick sends a colour word to the paint blob below, even when the map holds a
  // picture for it.
  if (kind.starts_with("COLOR") && std::ranges::find(colors_, key) != colors_.end()) pick = nullptr;
  const std::string folder(string::isAlphabet(key) ? qoxImgPath : imagesPath);
  if (pick) return pictureOf(folder, *pick);

  WordPicture blob = pictureOf(folder, fmt::format("oil_paint_{}.png", randomInt(1, 11)));
  // A key that names no colour leaves the blob untinted and its fillColor as it was.
  if (const Color* tint = colorOfWord(key)) {
    blob.setFillColor(*tint);
    blob.fillColor = tint;
  }
  return blob;
}

}  // namespace app::words
