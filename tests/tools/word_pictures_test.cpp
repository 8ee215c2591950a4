// Looks at the baked resources, as the app will: every picture the word catalogue names must be there, and every
// word of the catalogue must name one.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

fs::path resources() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? fs::path(folder) : fs::path("resources");
}

nlohmann::json readJson(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

std::string keyOf(std::string word) {
  for (char& c : word)
    if (c == ' ' || c == '-') c = '_';
  return word;
}

TEST(WordPictures, EveryPictureTheCatalogueNamesIsBaked) {
  nlohmann::json map = readJson(resources() / "words/pictures.json");
  ASSERT_GT(map.size(), 400u);
  for (const auto& [key, files] : map.items())
    for (const auto& file : files)
      EXPECT_TRUE(fs::exists(resources() / "images/share" / file.get<std::string>())) << key << ": " << file;
}

TEST(WordPictures, EveryCatalogueWordHasAnEntry) {
  nlohmann::json map = readJson(resources() / "words/pictures.json");
  auto expectEntries = [&](const nlohmann::json& lists, const std::string& file) {
    for (const auto& list : lists)
      for (const auto& word : list) {
        std::string text = word.get<std::string>();
        if (text.size() <= 1) continue;  // A letter, whose picture is the letter's, or an empty template entry.
        EXPECT_TRUE(map.contains(keyOf(text))) << file << ": \"" << text << "\" has no picture";
      }
  };
  for (std::string file : {"letter_lists", "game_lists", "categories", "letter_view"})
    expectEntries(readJson(resources() / "words" / (file + ".json")), file);
}

TEST(WordPictures, BlobsAndPlaceholderAreBaked) {
  // A colour word with no picture becomes one of eleven paint blobs; a word missing from the map, the placeholder.
  for (int blob = 1; blob <= 11; ++blob) {
    fs::path file = resources() / "images/share" / ("oil_paint_" + std::to_string(blob) + ".png");
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  EXPECT_TRUE(fs::exists(resources() / "qox/qox_images/no_dog_1.png"));
}

TEST(WordPictures, EveryStickerPictureIsBaked) {
  nlohmann::json stickers = readJson(resources() / "words/stickers.json");
  ASSERT_EQ(stickers.size(), 109u);
  for (const auto& sticker : stickers) {
    fs::path file = resources() / "images/share" / sticker.at("picture").get<std::string>();
    EXPECT_TRUE(fs::exists(file)) << sticker.at("id") << ": " << file;
  }
}

}  // namespace
