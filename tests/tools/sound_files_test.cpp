// The committed effects, notes and music: every file the list names is there, decodes with the app's own decoder
// and sits at a level that cannot drown the voice. A missing file would play as the tap sound without a word.
#include <mpg123.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(FABLEWICK_ASSETS) / "sounds";

struct Entry {
  std::string name;
  std::string kind;
  int line = 0;
};

std::vector<Entry> readList(const fs::path& file) {
  std::vector<Entry> entries;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream words(text);
    Entry entry{.line = line};
    if (!(words >> entry.name) || entry.name.starts_with('#')) continue;
    words >> entry.kind;
    entries.push_back(entry);
  }
  return entries;
}

struct Decoded {
  std::string error;  // Empty when the whole file decoded.
  long rate = 0;
  int channels = 0;
  double seconds = 0;
  double rmsDb = -200;
  double peakDb = -200;
};

double toDb(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

Decoded decode(const fs::path& file) {
  Decoded result;
  int status = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &status);
  if (handle == nullptr) return {.error = mpg123_plain_strerror(status)};
  // Whatever rate and layout the file has, as 16-bit samples, so that the test sees the file and not a conversion.
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
  mpg123_format_none(handle);
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

  if (mpg123_open(handle, file.c_str()) != MPG123_OK) {
    result.error = mpg123_strerror(handle);
    mpg123_delete(handle);
    return result;
  }
  int encoding = 0;
  if (mpg123_getformat(handle, &result.rate, &result.channels, &encoding) != MPG123_OK) {
    result.error = mpg123_strerror(handle);
    mpg123_delete(handle);
    return result;
  }
  std::vector<unsigned char> buffer(1 << 16);
  double sumSquares = 0;
  double peak = 0;
  long long samples = 0;
  for (;;) {
    size_t done = 0;
    status = mpg123_read(handle, buffer.data(), buffer.size(), &done);
    const auto* pcm = reinterpret_cast<const std::int16_t*>(buffer.data());
    for (size_t i = 0; i < done / sizeof(std::int16_t); ++i) {
      const double value = pcm[i] / 32768.0;
      sumSquares += value * value;
      peak = std::max(peak, std::abs(value));
    }
    samples += static_cast<long long>(done / sizeof(std::int16_t));
    if (status == MPG123_DONE) break;
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
      result.error = mpg123_strerror(handle);
      break;
    }
  }
  mpg123_close(handle);
  mpg123_delete(handle);
  if (samples > 0 && result.channels > 0) {
    result.seconds = static_cast<double>(samples) / result.channels / static_cast<double>(result.rate);
    result.rmsDb = toDb(std::sqrt(sumSquares / static_cast<double>(samples)));
    result.peakDb = toDb(peak);
  }
  return result;
}

// What each kind may be. The voice is levelled to about -26 dBFS RMS with peaks under -12.5 dBFS: no effect may be
// louder, and music must stay clearly below it.
struct Limits {
  double minSeconds, maxSeconds;
  double maxRmsDb, maxPeakDb;
};
const std::map<std::string, Limits> kLimits = {
    {"soft", {0.03, 2, -28, -14}},
    {"effect", {0.05, 6, -26, -12.5}},
    {"fanfare", {8, 30, -28, -15}},
    {"music", {60, 120, -32, -18}},
};
constexpr double kSilentDb = -50;  // A take quieter than this overall is a broken render, not a soft sound.

class SoundFiles : public testing::Test {
 protected:
  void SetUp() override {
    mpg123_init();
    entries_ = readList(kSounds / "se.txt");
  }
  std::vector<Entry> entries_;
};

TEST_F(SoundFiles, EveryListedFileIsThereAndEveryFileIsListed) {
  ASSERT_GT(entries_.size(), 100u) << "the list is missing or cut short";
  std::set<std::string> listed;
  for (const auto& entry : entries_) {
    EXPECT_TRUE(listed.insert(entry.name).second) << "se.txt:" << entry.line << " lists " << entry.name << " twice";
    EXPECT_TRUE(kLimits.contains(entry.kind)) << "se.txt:" << entry.line << " has no known kind";
    EXPECT_TRUE(fs::is_regular_file(kSounds / "se" / entry.name)) << entry.name << " is listed but missing";
  }
  for (const auto& file : fs::directory_iterator(kSounds / "se"))
    EXPECT_TRUE(listed.contains(file.path().filename().string())) << file.path().filename() << " is not listed";
}

// The app names piano notes by putting a note between "piano" and the extension: no search for names finds them.
TEST_F(SoundFiles, EveryPianoNoteOfBothSetsIsListed) {
  std::set<std::string> listed;
  for (const auto& entry : entries_) listed.insert(entry.name);
  for (const char* note : {"C", "D", "E", "F", "G", "A", "B", "C2"})
    for (const char* set : {"", "_30"}) {
      const std::string name = std::string("piano") + note + set + ".mp3";
      EXPECT_TRUE(listed.contains(name)) << name;
    }
}

TEST_F(SoundFiles, EveryFileDecodesAsMonoAtItsKindsLevelAndLength) {
  for (const auto& entry : entries_) {
    if (!kLimits.contains(entry.kind)) continue;  // Reported by the test above.
    SCOPED_TRACE(entry.name);
    const Limits& limits = kLimits.at(entry.kind);
    const Decoded sound = decode(kSounds / "se" / entry.name);
    EXPECT_EQ(sound.error, "");
    if (!sound.error.empty()) continue;
    EXPECT_EQ(sound.rate, 44100);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_GE(sound.seconds, limits.minSeconds);
    EXPECT_LE(sound.seconds, limits.maxSeconds);
    EXPECT_GT(sound.rmsDb, kSilentDb);
    EXPECT_LE(sound.rmsDb, limits.maxRmsDb);
    EXPECT_LE(sound.peakDb, limits.maxPeakDb);
  }
}

// "Decodes" must be able to fail: neither a file that is no MP3 nor an absent one passes.
TEST(SoundDecoding, RejectsWhatIsNoSound) {
  mpg123_init();
  const fs::path dir = fs::path(testing::TempDir()) / "sound_files_test";
  fs::create_directories(dir);
  std::ofstream(dir / "text.mp3") << "this is not a sound\n";
  const Decoded text = decode(dir / "text.mp3");
  EXPECT_TRUE(!text.error.empty() || text.seconds == 0);
  EXPECT_NE(decode(dir / "absent.mp3").error, "");
  fs::remove_all(dir);
}

}  // namespace
