/*
 * Fills the fake graphics' size table from the PNG files on disk; a missing folder, or a file
 * shorter than 24 bytes, adds nothing and raises no error.
 */
#include "support/baked_pictures.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

void declareBakedPictures(FakeGraphics& graphics) {
  namespace fs = std::filesystem;
  const char* folder = std::getenv("FABLEWICK_RESOURCES");
  const fs::path resources = folder ? folder : "resources";
  for (const char* pictures : {"qox/qox_images", "images/share"}) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(resources / pictures, ignored)) {
      std::ifstream png(entry.path(), std::ios::binary);
      // A PNG starts with 8 signature bytes, then the first chunk's length and type at 4 bytes
      // each, so width lies at 16 and height at 20.
      unsigned char header[24] = {};
      if (!png.read(reinterpret_cast<char*>(header), sizeof header)) continue;
      const auto bigEndian = [&](int at) {
        return static_cast<double>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
      };
      graphics.images[std::string(pictures) + "/" + entry.path().filename().string()] = {bigEndian(16), bigEndian(20)};
    }
  }
}

}  // namespace testing_support
