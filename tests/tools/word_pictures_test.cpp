// Looks at the baked resources, as the app will: every picture the word catalogue names must be there.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

fs::path resources() {
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  return folder ? fs::path(folder) : fs::path("resources");
}

TEST(WordPictures, EveryPictureTheCatalogueNamesIsBaked) {
  std::ifstream in(resources() / "words/pictures.json");
  ASSERT_TRUE(in) << "no words/pictures.json under " << resources();
  nlohmann::json map = nlohmann::json::parse(in);
  ASSERT_GT(map.size(), 400u);
  for (const auto& [key, files] : map.items())
    for (const auto& file : files)
      EXPECT_TRUE(fs::exists(resources() / "images/share" / file.get<std::string>())) << key << ": " << file;
}

}  // namespace
