// Everything the app can say has its recording, and the recordings are fit to play several at once.
//
// A spoken word whose file is missing silently becomes the tap sound, so nothing but this test notices it.

#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FABLEWICK_SOURCE_DIR;
const fs::path kWords = kSource / "assets/words";
const fs::path kSpoken = kSource / "assets/sounds/os";

// The name part of a spoken word's file: lower case, without hyphens, blanks and underscores.
std::string wordKey(const std::string& word) {
  std::string key;
  for (char c : word) {
    if (c == '-' || c == ' ' || c == '_') continue;
    key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return key;
}

fs::path recording(const std::string& key) { return kSpoken / ("os_p002_" + key + ".mp3"); }

void collect(const nlohmann::json& value, std::set<std::string>& words) {
  if (value.is_string()) {
    if (!value.get<std::string>().empty()) words.insert(value.get<std::string>());
  } else if (value.is_array() || value.is_object()) {
    for (const auto& v : value) collect(v, words);
  }
}

// Every word of the catalogue that the app may speak; a sticker speaks its `say` word, or else its id.
std::set<std::string> spokenWords() {
  std::set<std::string> words;
  for (const auto& entry : fs::directory_iterator(kWords)) {
    // The picture map names files, not words.
    if (entry.path().extension() != ".json" || entry.path().filename() == "pictures.json") continue;
    const auto data = nlohmann::json::parse(std::ifstream(entry.path()));
    if (entry.path().filename() == "stickers.json") {
      for (const auto& sticker : data) words.insert(sticker.value("say", sticker.at("id").get<std::string>()));
    } else {
      collect(data, words);
    }
  }
  return words;
}

struct Decoded {
  bool ok = false;
  double seconds = 0;
  int peak = 0;  // Of 32767.
  double rms = 0;
};

Decoded decode(const fs::path& path) {
  Decoded out;
  mpg123_handle* mh = mpg123_new(nullptr, nullptr);
  if (mh == nullptr) return out;
  mpg123_param(mh, MPG123_FLAGS, MPG123_QUIET, 0);
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  if (mpg123_open(mh, path.c_str()) == MPG123_OK && mpg123_getformat(mh, &rate, &channels, &encoding) == MPG123_OK &&
      encoding == MPG123_ENC_SIGNED_16) {
    std::vector<short> buffer(4096);
    size_t done = 0;
    double sum = 0;
    size_t count = 0;
    int status = MPG123_OK;
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
      status = mpg123_read(mh, reinterpret_cast<unsigned char*>(buffer.data()), buffer.size() * sizeof(short), &done);
      for (size_t i = 0; i < done / sizeof(short); ++i) {
        out.peak = std::max(out.peak, std::abs(static_cast<int>(buffer[i])));
        sum += double(buffer[i]) * buffer[i];
      }
      count += done / sizeof(short);
    }
    out.ok = status == MPG123_DONE && count > 0;
    out.seconds = double(count) / (rate * channels);
    out.rms = count ? std::sqrt(sum / count) / 32768 : 0;
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  return out;
}

class Recordings : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(mpg123_init(), MPG123_OK); }
};

TEST_F(Recordings, KeysAreFormedAsThePlayerFormsThem) {
  EXPECT_EQ(wordKey(" Big-Cat_ "), "bigcat");
  EXPECT_EQ(wordKey("T-shirt"), "tshirt");
  EXPECT_EQ(wordKey("HOUSEHOLD_ITEMS"), "householditems");
  EXPECT_EQ(wordKey("-"), "");
}

TEST_F(Recordings, EveryWordTheAppSpeaksHasOne) {
  const auto words = spokenWords();
  ASSERT_GT(words.size(), 700u) << "the catalogue was not found at " << kWords;
  std::vector<std::string> missing;
  for (const auto& word : words) {
    if (!fs::exists(recording(wordKey(word)))) missing.push_back(word);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " words without a recording, the first: " << missing.front();
}

TEST_F(Recordings, TheWordsTheCodeNamesHaveOne) {
  // Spoken by the start-up, the count-down and the lessons' prompts, and letters and digits passed one by one.
  for (const char* key : {"sorvanta", "find", "go", "ready", "agree", "a", "w", "z", "0", "9", "twenty", "horse",
                          "ladybug", "icecream", "tshirt", "warningsign", "householditems"}) {
    EXPECT_TRUE(fs::exists(recording(key))) << key;
  }
}

TEST_F(Recordings, EachHoldsAVoiceAndCopiesSummedDoNotClip) {
  // Words play three copies at once and the pairs board four; the count-down's "GO" plays five.
  const std::map<std::string, int> copies = {{"go", 5}};
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kSpoken)) {
    if (entry.path().extension() != ".mp3") continue;
    const auto name = entry.path().stem().string();
    const auto found = copies.find(name.substr(std::string("os_p002_").size()));
    const int n = found == copies.end() ? 4 : found->second;
    const Decoded sound = decode(entry.path());
    ASSERT_TRUE(sound.ok) << name << " does not decode";
    EXPECT_GT(sound.seconds, 0.15) << name;
    EXPECT_LT(sound.seconds, 4.0) << name;
    EXPECT_GT(sound.rms, 0.02) << name << " is nearly silent";  // About -34 dBFS; the recipe levels to -26.
    EXPECT_LT(n * sound.peak, 32767) << name << " clips with " << n << " copies";
    ++checked;
  }
  EXPECT_GT(checked, 700);
}

}  // namespace
